#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-only
# Real-kernel test of dummy.ko on the newest kernel Debian offers: builds the
# module (warning-free, also with W=1) against that kernel's amd64 headers in
# a small Debian trixie tree, boots the kernel under qemu-system-x86_64 with
# software emulation and the same ./init and ktest helper as the ARM test,
# and reads their results from the serial console.
#
# The kernel is the pinned DUMMY_KTEST_KERNEL (default set below) when the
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
	in_tree sh -c "cd /tmp/debs && apt-get -q -o APT::Sandbox::User=root download '$package'" >/dev/null ||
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
	tree_apt install -y --no-install-recommends gcc make libc6-dev busybox-static xz-utils \
		"linux-headers-$1" >/dev/null || die "installing the build tools in the tree failed"
	local build=/tmp/dummy-build
	copy_module_sources "$tree$build"
	cp "$here/ktest.c" "$tree$build/"
	say "building dummy.ko against $1 ($(in_tree gcc -dumpfullversion))"
	build_module_in build-warning-free in_tree make -C "$build" KDIR="/usr/src/linux-headers-$1" W=1
	in_tree gcc -static -O2 -std=gnu11 -Wall -Wextra -Werror \
		-o "$build/ktest" "$build/ktest.c"
	cp "$tree$build/dummy.ko" "$tree$build/ktest" "$work/"
}

# The two ways of installing the module on a running system: the
# modules_install target into a staging root, and DKMS with dkms.conf.
install_checks() { # version
	local build=/tmp/dummy-build stage=/tmp/dummy-stage
	rm -rf "$tree$stage"
	in_tree make -C "$build" KDIR="/usr/src/linux-headers-$1" INSTALL_MOD_PATH="$stage" \
		modules_install >"$work/install.log" 2>&1 || { cat "$work/install.log"; die "modules_install failed"; }
	ls "$tree$stage/lib/modules/$1/updates/"dummy.ko* >/dev/null 2>&1 ||
		die "modules_install put no dummy.ko under lib/modules/$1/updates"
	host_check_ok modules-install

	local dkms_version
	dkms_version=$(sed -n 's/^PACKAGE_VERSION="\(.*\)"$/\1/p' "$driver/dkms.conf")
	tree_apt install -y --no-install-recommends dkms kmod >/dev/null || die "installing dkms in the tree failed"
	in_tree dkms remove "dummy/$dkms_version" --all >/dev/null 2>&1 || true
	copy_module_sources "$tree/usr/src/dummy-$dkms_version"
	cp "$driver/dkms.conf" "$tree/usr/src/dummy-$dkms_version/"
	in_tree dkms install -k "$1" "dummy/$dkms_version" >"$work/dkms.log" 2>&1 ||
		{ cat "$work/dkms.log"; die "dkms install failed"; }
	ls "$tree/lib/modules/$1/updates/dkms/"dummy.ko* >/dev/null 2>&1 ||
		{ cat "$work/dkms.log"; die "dkms installed no dummy.ko for $1"; }
	in_tree dkms remove "dummy/$dkms_version" --all >/dev/null 2>&1 || true
	host_check_ok dkms-install
}

# Debian serves no armhf headers of the newest kernels, so the module is
# compiled for 32-bit ARM against that kernel's source, prepared for the
# generic ARMv7 configuration (multi_v7_defconfig) with trixie's cross
# compiler.  The prepared source is kept in the tree.  An archive without
# the source package skips this step; a module that does not compile
# warning-free fails it.
arm_compile() { # version
	local series
	series=$(echo "$1" | cut -d. -f1,2)
	local package=linux-source-$series src=/usr/src/linux-arm
	if ! in_tree apt-cache show "$package" >/dev/null 2>&1; then
		say "no $package in the archive: the 32-bit ARM compile is skipped"
		return
	fi
	say "installing $package and the ARM cross compiler in the tree"
	tree_apt install -y --no-install-recommends "$package" gcc-arm-linux-gnueabihf \
		flex bison bc xz-utils >/dev/null || die "installing $package failed"
	local source_version
	source_version=$(in_tree dpkg-query -W -f '${Version}' "$package")
	if [ "$(cat "$tree$src/.prepared" 2>/dev/null)" != "$source_version" ]; then
		say "preparing $package $source_version for ARMv7"
		rm -rf "$tree$src" "$tree/usr/src/linux-source-$series"
		in_tree tar -xf "/usr/src/linux-source-$series.tar.xz" -C /usr/src \
			--exclude='*/drivers/*.c' --exclude='*/sound/*.c' --exclude='*.rst' \
			--exclude='*/tools/testing' || die "unpacking $package failed"
		mv "$tree/usr/src/linux-source-$series" "$tree$src"
		local arm="ARCH=arm CROSS_COMPILE=arm-linux-gnueabihf-"
		if ! in_tree sh -c "cd $src && make -s $arm multi_v7_defconfig &&
			scripts/config -d MODULE_SIG -d DEBUG_INFO_BTF &&
			make -s $arm olddefconfig && make -s -j$(nproc) $arm modules_prepare" \
			>"$work/prepare.log" 2>&1; then
			tail -20 "$work/prepare.log"
			die "preparing $package for ARMv7 failed"
		fi
		echo "$source_version" > "$tree$src/.prepared"
	fi
	local build=/tmp/dummy-build-arm
	copy_module_sources "$tree$build"
	say "compiling dummy.o for ARMv7 against $package $source_version"
	# Only the object: without the kernel's symbol list the final link
	# step would report every kernel service as unknown.
	build_module_in arm-build-warning-free in_tree make -C "$src" M="$build" ARCH=arm \
		CROSS_COMPILE=arm-linux-gnueabihf- W=1 dummy.o
	in_tree arm-linux-gnueabihf-readelf -h "$build/dummy.o" > "$work/arm-header.txt"
	grep -qE 'Class: *ELF32$' "$work/arm-header.txt" && grep -qE 'Machine: *ARM$' "$work/arm-header.txt" ||
		die "dummy.o is not a 32-bit ARM object"
	host_check_ok "arm-object ($package $source_version)"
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
install_checks "$version"
arm_compile "$version"
boot "$version"
