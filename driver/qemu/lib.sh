# SPDX-License-Identifier: GPL-2.0-only
# Steps the booted-kernel tests share: sourced by run-kernel-test.sh and
# run-newest-kernel-test.sh after they set $here (this folder).
#
#   DUMMY_KTEST_CACHE   cache folder (default .cache/kernel-test in the
#                       project; each test keeps its own subfolder there)
#   DUMMY_KTEST_TIMEOUT seconds the booted machine may take (default 240)

driver=$(dirname "$here")
project=$(dirname "$driver")
cache_root=${DUMMY_KTEST_CACHE:-$project/.cache/kernel-test}
boot_timeout=${DUMMY_KTEST_TIMEOUT:-240}
apt_timeout=600
started=$(date +%s)

say() { echo "kernel-test: $*"; }
die() { echo "kernel-test: error: $*" >&2; exit 1; }

host_passed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

apt_get() {
	DEBIAN_FRONTEND=noninteractive timeout "$apt_timeout" \
		apt-get -q -o DPkg::Lock::Timeout=300 "$@"
}

# Runs the given build command and fails on any warning or error: the
# module must build warning-free.  Counts as the check of that name.
build_module_in() { # check-name command...
	local name=$1 log="$work/build.log"
	shift
	if ! "$@" >"$log" 2>&1; then
		cat "$log"
		die "module build failed"
	fi
	if grep -qiE 'warning|error' "$log"; then
		cat "$log"
		die "module build is not warning-free"
	fi
	host_check_ok "$name"
}

copy_module_sources() { # destination
	rm -rf "$1"
	mkdir -p "$1"
	cp "$driver/dummy.c" "$driver/Kbuild" "$driver/Makefile" "$1/"
}

# A check made here rather than in the booted machine; counted with its.
host_check_ok() { # name
	echo "KTEST ok $1"
	host_passed=$((host_passed + 1))
}

# The initramfs: a static busybox, the ktest helper, the module and ./init.
make_initramfs() { # busybox-for-the-target ktest dummy.ko busybox-that-runs-here
	local tree="$work/initramfs"
	mkdir -p "$tree/bin" "$tree/proc" "$tree/sys" "$tree/dev" "$tree/tmp"
	cp "$1" "$tree/bin/busybox"
	cp "$2" "$tree/bin/ktest"
	cp "$3" "$tree/dummy.ko"
	cp "$here/init" "$tree/init"
	chmod 755 "$tree/init" "$tree/bin/busybox" "$tree/bin/ktest"
	(cd "$tree" && find . | "$4" cpio -o -H newc -R 0:0 2>/dev/null) |
		gzip -9 > "$work/initramfs.gz"
}

# What the kernel printed on the console that means it went wrong.  The
# test's own lines are left out: on a failure they repeat the kernel log.
console_trouble() { # console-log
	tr -d '\r' < "$1" | grep -vE '^(KTEST|KLOG)' |
		grep -E 'WARNING:|BUG:|Oops|Call Trace|cut here|Kernel panic|Unable to handle' || true
}

# Boots the machine given by the qemu command line (with -initrd
# $work/initramfs.gz), shows the checks it reported and returns 0 only
# when all passed and the console shows no kernel trouble.
boot_and_report() { # qemu command line...
	local console="$work/console.log" status=0 booted
	say "booting under $1 (at most ${boot_timeout}s)"
	booted=$(date +%s)
	timeout -k 10 "$boot_timeout" "$@" </dev/null >"$console" 2>&1 || status=$?
	say "the machine ran $(( $(date +%s) - booted ))s"
	tr -d '\r' < "$console" | grep -E '^(KTEST|KLOG)' || true
	[ "$status" -ne 124 ] && [ "$status" -ne 137 ] || die "the machine did not finish within ${boot_timeout}s"
	local done_line passed failed trouble
	done_line=$(tr -d '\r' < "$console" | grep -E '^KTEST DONE ' | tail -1)
	if [ -z "$done_line" ]; then
		tr -d '\r' < "$console" | tail -40
		die "no result from the machine (qemu status $status)"
	fi
	passed=$(echo "$done_line" | sed -n 's/.*pass=\([0-9]*\).*/\1/p')
	failed=$(echo "$done_line" | sed -n 's/.*fail=\([0-9]*\).*/\1/p')
	passed=$((passed + host_passed))
	trouble=$(console_trouble "$console")
	if [ -n "$trouble" ]; then
		echo "KTEST FAIL console-clean:"
		echo "$trouble"
		failed=$((failed + 1))
	else
		echo "KTEST ok console-clean"
		passed=$((passed + 1))
	fi
	say "$(( $(date +%s) - started ))s in all"
	echo "kernel-test: $passed passed, $failed failed"
	[ "$failed" -eq 0 ] && [ "$passed" -gt 1 ]
}
