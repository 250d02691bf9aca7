#!/bin/bash
# Real-kernel test of dummy.ko on the newest kernel Debian offers: builds the
# module (warning-free, also with W=1) against that kernel's amd64 headers in
# a small Debian trixie tree, boots the kernel under qemu-system-x86_64 with
# software emulation and the same ./init and ktest helper as the ARM test,
# and reads their results from the serial console.
#
# The kernel is the pinned DUMMY_KTEST_KERNEL (default below) when the
# archive still serves it, else the newest amd64 kernel it lists.  The trixie
# tree is made once with debootstrap and kept in the cache (lib.sh); the
# module and the helper are built inside it (its headers want trixie's gcc).
# Run as root; installs debootstrap and qemu on this machine when missing.
# Exits 0 only when every check passed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
cache=$cache_root/trixie-amd64
tree=$cache/tree
pinned=${DUMMY_KTEST_KERNEL:-7.3.11+deb13-amd64}
mirror=${DUMMY_KTEST_MIRROR:-http://deb.debian.org/debian}

# Runs a command inside the tree with /proc (and /dev/pts, for dpkg's log)
# bound in a private mount namespace, so nothing stays mounted when it
# ends, however it ends.
in_tree() {
	unshare --mount --propagation private sh -c '
		mount --bind /proc "$0/proc" &&
		{ [ ! -d /dev/pts ] || [ ! -d "$0/dev/pts" ] || mount --bind /dev/pts "$0/dev/pts"; } &&
		exec chroot "$0" "$@"' "$tree" "$@"
}

tree_apt() {
	in_tree env DEBIAN_FRONTEND=noninteractive timeout "$apt_timeout" \
		apt-get -q -o DPkg::Lock::Timeout=300 "$@"
}

ensure_tools() {
	local missing=()
	command -v debootstrap >/dev/null || missing+=(debootstrap)
	command -v qemu-system-x86_64 >/dev/null || missing+=(qemu-system-x86)
	command -v gzip >/dev/null || missing+=(gzip)
	command -v unshare >/dev/null || missing+=(util-linux)
	if [ ${#missing[@]} -gt 0 ]; then
		say "installing ${missing[*]}"
		apt_get install -y --no-install-recommends "${missing[@]}" >/dev/null ||
			{ apt_get update >/dev/null && apt_get install -y --no-install-recommends "${missing[@]}" >/dev/null; }
	fi
}

make_tree() {
	if [ ! -e "$tree/.complete" ]; then
		local try
		for try in 1 2; do
			say "making the trixie tree in $tree (try $try)"
			rm -rf "$tree"
			mkdir -p "$cache"
			if timeout "$apt_timeout" debootstrap --variant=minbase trixie "$tree" "$mirror" \
				>"$work/debootstrap.log" 2>&1; then
				break
			fi
			tail -5 "$work/debootstrap.log"
			[ "$try" -eq 1 ] || die "debootstrap of trixie failed"
		done
		echo "deb $mirror trixie-backports main" > "$tree/etc/apt/sources.list.d/backports.list"
		touch "$tree/.complete"
	fi
	cp -L /etc/resolv.conf "$tree/etc/resolv.conf" 2>/dev/null || true
	say "refreshing the tree's package lists"
	tree_apt update >/dev/null || { sleep 5; tree_apt update >/dev/null; } ||
		die "apt-get update in the tree failed"
}

# The package that holds the kernel file of a version, by the names Debian
# has used: linux-binary[-unsigned]-V from 7.x on, linux-image-V[-unsigned]
# before.  Prints nothing when the archive serves none of them.
image_package() { # version
	local name
	for name in "linux-binary-$1" "linux-binary-unsigned-$1" "linux-image-$1-unsigned" "linux-image-$1"; do
		if in_tree apt-cache show "$name" >/dev/null 2>&1; then
			echo "$name"
			return
		fi
	done
}

served() { # version
	in_tree apt-cache show "linux-headers-$1" >/dev/null 2>&1 && [ -n "$(image_package "$1")" ]
}

pick_version() {
	if served "$pinned"; then
		echo "$pinned"
		return
	fi
	say "kernel $pinned is not served; taking the newest amd64 kernel" >&2
	local version
	for version in $(in_tree apt-cache pkgnames linux-headers- |
		sed -n 's/^linux-headers-\([0-9][0-9.]*+deb[0-9]*-amd64\)$/\1/p' | sort -rV); do
		if served "$version"; then
			echo "$version"
			return
		fi
	done
	die "no amd64 kernel with headers in the package lists"
}

fetch_kernel() { # version
	local kernel="$cache/boot/vmlinuz-$1"
	[ -s "$kernel" ] && return
	local package debs="$work/debs"
	package=$(image_package "$1")
	say "fetching $package"
	mkdir -p "$debs" "$tree/tmp/debs" "$cache/boot"
	rm -f "$tree"/tmp/debs/*.deb
	in_tree sh -c "cd /tmp/debs && apt-get -q download '$package'" >/dev/null ||
		die "download of $package failed"
	# boot/vmlinuz-V in older packages, usr/lib/modules/V/vmlinuz[.unsigned] in newer.
	local deb member
	deb=$(ls "$tree"/tmp/debs/*.deb)
	member=$(dpkg-deb -c "$deb" | awk -v v="$1" '$1 ~ /^-/ && !found &&
		($6 == "./boot/vmlinuz-" v || $6 == "./usr/lib/modules/" v "/vmlinuz" ||
		 $6 == "./usr/lib/modules/" v "/vmlinuz.unsigned") { print $6; found = 1 }')
	[ -n "$member" ] || die "$package holds no kernel file"
	dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$debs" "$member"
	mv "$debs/$member" "$kernel"
	rm -f "$tree"/tmp/debs/*.deb
}

build_module() { # version
	say "installing gcc and the headers of $1 in the tree"
	tree_apt install -y --no-install-recommends gcc make libc6-dev busybox-static \
		"linux-headers-$1" >/dev/null || die "installing the build tools in the tree failed"
	local build=/tmp/dummy-build
	copy_module_sources "$tree$build"
	cp "$here/ktest.c" "$tree$build/"
	say "building dummy.ko against $1 ($(in_tree gcc -dumpfullversion))"
	build_module_in in_tree make -C "$build" KDIR="/usr/src/linux-headers-$1" W=1
	in_tree gcc -static -O2 -std=gnu11 -Wall -Wextra -Werror \
		-o "$build/ktest" "$build/ktest.c"
	cp "$tree$build/dummy.ko" "$tree$build/ktest" "$work/"
}

boot() { # version
	make_initramfs "$tree/bin/busybox" "$work/ktest" "$work/dummy.ko" "$tree/bin/busybox"
	# An emulated CPU's time-stamp counter is no steady clock: the kernel
	# is told so at boot instead of finding out (and logging it) later.
	boot_and_report qemu-system-x86_64 -accel tcg -M pc -cpu max -smp 2 \
		-m 512 -nographic -no-reboot -nic none -monitor none \
		-kernel "$cache/boot/vmlinuz-$1" -initrd "$work/initramfs.gz" \
		-append "console=ttyS0 rdinit=/init panic=-1 loglevel=3 tsc=unstable"
}

[ "$(id -u)" -eq 0 ] || die "run as root"
ensure_tools
make_tree
version=$(pick_version)
say "kernel $version"
fetch_kernel "$version"
build_module "$version"
boot "$version"
