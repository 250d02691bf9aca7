#!/bin/bash
# Real-kernel test of dummy.ko on 32-bit ARM: cross-builds the module against
# Debian's 6.12 ARMv7 (armmp) headers, boots that kernel under
# qemu-system-arm with a busybox initramfs made here, runs the checks of
# ./init inside and reads their results from the serial console.
#
# Run as root (it installs the cross compiler and qemu when missing).
# Packages are fetched with apt-get download into a cache, never installed:
#   DUMMY_KTEST_CACHE   cache directory (default /var/cache/dummy-kernel-test)
#   DUMMY_KTEST_TIMEOUT seconds the booted machine may take (default 240)
# Exits 0 only when every check passed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
driver=$(dirname "$here")
cache=${DUMMY_KTEST_CACHE:-/var/cache/dummy-kernel-test}
boot_timeout=${DUMMY_KTEST_TIMEOUT:-240}
apt_timeout=600
started=$(date +%s)

say() { echo "kernel-test: $*"; }
die() { echo "kernel-test: error: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

apt_get() {
	DEBIAN_FRONTEND=noninteractive timeout "$apt_timeout" \
		apt-get -q -o DPkg::Lock::Timeout=300 "$@"
}

ensure_tools() {
	local missing=() updated=no
	if ! dpkg --print-foreign-architectures | grep -qx armhf; then
		dpkg --add-architecture armhf
		apt_get update >/dev/null
		updated=yes
	fi
	command -v arm-linux-gnueabihf-gcc >/dev/null || missing+=(gcc-arm-linux-gnueabihf libc6-dev-armhf-cross)
	command -v qemu-system-arm >/dev/null || missing+=(qemu-system-arm)
	command -v make >/dev/null || missing+=(make)
	command -v gzip >/dev/null || missing+=(gzip)
	if [ ${#missing[@]} -gt 0 ]; then
		[ "$updated" = yes ] || apt_get update >/dev/null
		say "installing ${missing[*]}"
		apt_get install -y --no-install-recommends "${missing[@]}" >/dev/null
	fi
	if ! apt-cache show busybox-static:armhf >/dev/null 2>&1; then
		apt_get update >/dev/null
	fi
}

# The armmp release the metapackage points at, else the newest 6.12 armmp.
pick_version() {
	local version
	version=$(apt-cache depends linux-image-6.12-armmp:armhf 2>/dev/null |
		sed -n 's/^ *Depends: linux-image-\(6\.12\.[0-9]*+deb[0-9]*-armmp\)\(:armhf\)\{0,1\}$/\1/p' | head -1)
	if [ -z "$version" ]; then
		version=$(apt-cache pkgnames linux-image-6.12. |
			sed -n 's/^linux-image-\(6\.12\.[0-9]*+deb[0-9]*-armmp\)$/\1/p' | sort -V | tail -1)
	fi
	[ -n "$version" ] || die "no 6.12 armmp kernel in the package lists"
	echo "$version"
}

download() { # version
	local base=${1%-armmp}
	apt_get download "linux-image-$1:armhf" "linux-headers-$1:armhf" \
		"linux-headers-$base-common" "linux-kbuild-$base:amd64" \
		busybox-static:armhf busybox-static:amd64 2>&1 |
		grep -v '^W: Download is performed unsandboxed' || true
}

fetch() { # version
	local debs="$cache/debs/$1"
	mkdir -p "$debs"
	[ -e "$debs/.complete" ] && return
	say "fetching packages for $1"
	(cd "$debs" && download "$1")
	if [ "$(ls "$debs"/*.deb 2>/dev/null | wc -l)" -ne 6 ]; then
		say "download incomplete; refreshing the package lists once"
		apt_get update >/dev/null
		(cd "$debs" && download "$1")
	fi
	[ "$(ls "$debs"/*.deb 2>/dev/null | wc -l)" -eq 6 ] || die "download of the packages for $1 failed"
	touch "$debs/.complete"
}

unpack() { # version
	local version=$1 debs="$cache/debs/$1" root="$cache/root/$1"
	if [ ! -e "$root/.complete" ]; then
		say "unpacking into $root"
		rm -rf "$root" && mkdir -p "$root" "$root/bb-armhf" "$root/bb-amd64"
		local deb
		for deb in "$debs"/linux-headers-*.deb "$debs"/linux-kbuild-*.deb; do
			dpkg-deb -x "$deb" "$root"
		done
		# Only the kernel file of the image package, never its modules.
		dpkg-deb --fsys-tarfile "$debs"/linux-image-*.deb | tar -x -C "$root" "./boot/vmlinuz-$version"
		dpkg-deb -x "$debs"/busybox-static_*_armhf.deb "$root/bb-armhf"
		dpkg-deb -x "$debs"/busybox-static_*_amd64.deb "$root/bb-amd64"
		# The headers' Makefile names the common tree by its installed path.
		local common
		common=$(ls -d "$root"/usr/src/linux-headers-*-common)
		echo "include $common/Makefile" > "$root/usr/src/linux-headers-$version/Makefile"
		touch "$root/.complete"
	fi
}

build_module() { # version
	local root="$cache/root/$1" log="$work/build.log"
	mkdir -p "$work/module"
	cp "$driver/dummy.c" "$driver/Kbuild" "$driver/Makefile" "$work/module/"
	say "cross-building dummy.ko"
	if ! make -C "$work/module" KDIR="$root/usr/src/linux-headers-$1" \
		ARCH=arm CROSS_COMPILE=arm-linux-gnueabihf- >"$log" 2>&1; then
		cat "$log"
		die "module build failed"
	fi
	if grep -qiE 'warning|error' "$log"; then
		cat "$log"
		die "module build is not warning-free"
	fi
	arm-linux-gnueabihf-gcc -static -O2 -std=gnu11 -Wall -Wextra -Werror \
		-o "$work/ktest" "$here/ktest.c"
}

make_initramfs() { # version
	local root="$cache/root/$1" tree="$work/initramfs"
	mkdir -p "$tree/bin" "$tree/proc" "$tree/sys" "$tree/dev" "$tree/tmp"
	cp "$root/bb-armhf/bin/busybox" "$tree/bin/busybox"
	cp "$work/ktest" "$tree/bin/ktest"
	cp "$work/module/dummy.ko" "$tree/dummy.ko"
	cp "$here/init" "$tree/init"
	chmod 755 "$tree/init" "$tree/bin/busybox" "$tree/bin/ktest"
	(cd "$tree" && find . | "$root/bb-amd64/bin/busybox" cpio -o -H newc -R 0:0 2>/dev/null) |
		gzip -9 > "$work/initramfs.gz"
}

boot() { # version
	local root="$cache/root/$1" console="$work/console.log" status=0
	say "booting $1 under qemu-system-arm (at most ${boot_timeout}s)"
	timeout -k 10 "$boot_timeout" qemu-system-arm -M virt -cpu cortex-a15 -accel tcg \
		-m 512 -nographic -no-reboot -nic none -monitor none \
		-kernel "$root/boot/vmlinuz-$1" -initrd "$work/initramfs.gz" \
		-append "console=ttyAMA0 rdinit=/init panic=-1 loglevel=3" \
		</dev/null >"$console" 2>&1 || status=$?
	tr -d '\r' < "$console" | grep -E '^(KTEST|KLOG)' || true
	[ "$status" -ne 124 ] && [ "$status" -ne 137 ] || die "the machine did not finish within ${boot_timeout}s"
	local done_line passed failed
	done_line=$(tr -d '\r' < "$console" | grep -E '^KTEST DONE ' | tail -1)
	if [ -z "$done_line" ]; then
		tr -d '\r' < "$console" | tail -40
		die "no result from the machine (qemu status $status)"
	fi
	passed=$(echo "$done_line" | sed -n 's/.*pass=\([0-9]*\).*/\1/p')
	failed=$(echo "$done_line" | sed -n 's/.*fail=\([0-9]*\).*/\1/p')
	say "$(( $(date +%s) - started ))s in all"
	echo "kernel-test: $passed passed, $failed failed"
	[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
}

[ "$(id -u)" -eq 0 ] || die "run as root"
ensure_tools
version=$(pick_version)
say "kernel $version"
fetch "$version"
unpack "$version"
build_module "$version"
make_initramfs "$version"
boot "$version"
