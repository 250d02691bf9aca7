#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-only
# Real-kernel test of dummy.ko on 32-bit ARM: cross-builds the module
# (warning-free, with W=1) against Debian's 6.12 ARMv7 (armmp) headers, boots
# that kernel under qemu-system-arm with a busybox initramfs made here, runs
# the checks of ./init inside and reads their results from the serial console.
#
# Run as root (it installs the cross compiler and qemu when missing).
# Packages are fetched with apt-get download into a cache, never installed;
# lib.sh names the cache and time-out settings.
# Exits 0 only when every check passed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
cache=$cache_root/armhf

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
	local root="$cache/root/$1"
	copy_module_sources "$work/module"
	say "cross-building dummy.ko"
	build_module_in build-warning-free make -C "$work/module" KDIR="$root/usr/src/linux-headers-$1" \
		ARCH=arm CROSS_COMPILE=arm-linux-gnueabihf- W=1
	arm-linux-gnueabihf-gcc -static -O2 -std=gnu11 -Wall -Wextra -Werror \
		-o "$work/ktest" "$here/ktest.c"
}

boot() { # version
	local root="$cache/root/$1"
	make_initramfs "$root/bb-armhf/bin/busybox" "$work/ktest" "$work/module/dummy.ko" \
		"$root/bb-amd64/bin/busybox"
	boot_and_report qemu-system-arm -M virt -cpu cortex-a15 -smp 2 -accel tcg \
		-m 512 -nographic -no-reboot -nic none -monitor none \
		-kernel "$root/boot/vmlinuz-$1" -initrd "$work/initramfs.gz" \
		-append "console=ttyAMA0 rdinit=/init panic=-1 loglevel=3"
}

[ "$(id -u)" -eq 0 ] || die "run as root"
ensure_tools
version=$(pick_version)
say "kernel $version"
fetch "$version"
unpack "$version"
build_module "$version"
boot "$version"
