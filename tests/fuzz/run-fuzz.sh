#!/bin/sh
# Builds one fuzz target with clang in its own build folder and runs it for the given number
# of seconds (default 600): tests/fuzz/run-fuzz.sh cmdline|messages|bootcounter|simfiles|export
# [seconds]. Corpus and crash files go to fuzz-out/TARGET/; seeds/TARGET/ starts the corpus.
set -eu
case "${1:-}" in
    cmdline | messages | bootcounter | simfiles | export) target=$1 ;;
    *)
        echo "usage: $0 cmdline|messages|bootcounter|simfiles|export [seconds]" >&2
        exit 2
        ;;
esac
seconds=${2:-600}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
out=$root/fuzz-out/$target

cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "${target}_fuzzer" -j2
mkdir -p "$out/corpus" "$out/artifacts"
exec "$build/bin/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -print_final_stats=1 -artifact_prefix="$out/artifacts/" "$out/corpus" \
    "$root/tests/fuzz/seeds/$target"
