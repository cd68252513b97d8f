#!/usr/bin/env bash
# Builds everything with AddressSanitizer (LeakSanitizer on) and UndefinedBehaviorSanitizer into
# build-san/ (or $SAN_BUILD_DIR) and runs every test there headless. The first finding aborts the
# program that made it, so its test fails and so does this script. Extra arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SAN_BUILD_DIR:-$root/build-san}
jobs=$(nproc)

# -O1 and line tables only keep the build and the run short; stacks still
# name file and line. The programs the tests start (corvane-sim, hostile-agent) are instrumented too.
san="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# Address and leak reports go to files, one per process, so that a finding in an agent a test
# started and stopped (or in a program that exits before its test looks) fails the run as surely
# as one in the test. The undefined-behaviour runtime ignores log_path when linked with the
# address sanitizer: its reports stay in the tests' output, which is searched below.
reports=$build/sanitizer-reports
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_string_checks=1:check_initialization_order=1:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS="$san" -DCMAKE_C_FLAGS="$san" \
    -DCMAKE_EXE_LINKER_FLAGS="$san" -DCMAKE_SHARED_LINKER_FLAGS="$san" -DCMAKE_MODULE_LINKER_FLAGS="$san" \
    -DCORVANE_BUILD_BENCH=OFF >/dev/null
rm -rf "$reports"
mkdir -p "$reports"
# The test lists are read by running each test program at build time, under the options above.
start=$SECONDS
cmake --build "$build" -j"$jobs"
echo "run-sanitizers: build took $((SECONDS - start)) s"

cd "$build"
export QT_QPA_PLATFORM=offscreen
start=$SECONDS
status=0
ctest --output-on-failure --timeout 600 -j"$jobs" "$@" || status=$?
echo "run-sanitizers: tests took $((SECONDS - start)) s"

found=0
if compgen -G "$reports/*" >/dev/null; then
    for f in "$reports"/*; do
        echo "=== $f"
        cat "$f"
    done
    found=1
fi
if grep -n -A3 "runtime error:" Testing/Temporary/LastTest.log; then
    found=1
fi
if ((found)); then
    echo "run-sanitizers: findings above" >&2
    exit 1
fi
exit "$status"
