#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang with the address and undefined-behaviour
# sanitizers) and runs each for a bounded time, starting from its seed corpus in fuzz/corpus/.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS is the time per target (default 15); TARGET is one of save_text, save_file, picture and
# asset_json (default: all four, one after the other). New inputs are kept in build/fuzz/corpus/<target>,
# so a later run goes on from there; a crashing input is written to build/fuzz/artifacts/ and the
# script exits with the fuzzer's status.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-15}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_text save_file picture asset_json)

cmake --preset fuzz > /dev/null
cmake --build --preset fuzz -j 4 --target fuzz_targets

mkdir -p build/fuzz/artifacts build/fuzz/logs
for target in "${targets[@]}"; do
    [ -d "fuzz/corpus/$target" ] || { echo "fuzz.sh: no target '$target'" >&2; exit 2; }
    mkdir -p "build/fuzz/corpus/$target"
    log="build/fuzz/logs/$target.log"
    echo "+ fuzz_$target for ${seconds} s"
    status=0
    build/fuzz/fuzz/"fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$target-" \
        "build/fuzz/corpus/$target" "fuzz/corpus/$target" > "$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log" >&2
        echo "fuzz.sh: fuzz_$target failed; the input is in build/fuzz/artifacts/, the log in $log" >&2
        exit "$status"
    fi
    # The last progress line holds executions and coverage (cov: edges, ft: features, corp: inputs).
    grep -E '^#[0-9]+' "$log" | tail -n 1
done
