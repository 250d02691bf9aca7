# SPDX-License-Identifier: GPL-2.0-only
# The options every bench/*/run.sh takes, sourced after it has set RUNS,
# BUILD and DO_BUILD to its defaults and defined die:
#   --runs N      timed runs of each program
#   --build DIR   build directory
#   --no-build    use the binaries already in DIR
#   -- ARGS...    (only when the script sets BENCH_TAKES_ARGS=1) what the
#                 measured program runs; left in BENCH_ARGS
bench_parse_args() {
    while (($#)); do
        case $1 in
            --runs)
                (($# >= 2)) || die "--runs needs a number"
                RUNS=$2
                shift 2
                ;;
            --build)
                (($# >= 2)) || die "--build needs a directory"
                BUILD=$2
                shift 2
                ;;
            --no-build)
                DO_BUILD=0
                shift
                ;;
            --)
                [[ ${BENCH_TAKES_ARGS:-0} = 1 ]] || die "unknown argument: $1 (see the header of $0)"
                shift
                BENCH_ARGS=("$@")
                break
                ;;
            *) die "unknown argument: $1 (see the header of $0)" ;;
        esac
    done
    [[ $RUNS =~ ^[1-9][0-9]*$ ]] || die "--runs needs a positive whole number, not '$RUNS'"
}
