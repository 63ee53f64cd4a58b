#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for SECONDS each, up to JOBS at a time, and prints what
# each did. "brief" (make test) starts from the committed seeds and keeps nothing; "keep" (make
# fuzz) grows a corpus per target under BUILD/corpus/ from run to run. Exits 1 when any target
# found a crash, a leak, a hang or a broken property; the input that did it is under
# BUILD/findings/TARGET/.
set -uo pipefail
build=$1 seconds=$2 mode=$3 jobs=${4:-8}
here=$(cd "$(dirname "$0")" && pwd)
targets=$(cd "$here/corpus" && ls)

run_one() {
    local t=$1 work seed=() dict=()
    [ -f "$here/dict/$t.dict" ] && dict=(-dict="$here/dict/$t.dict")
    # A brief run is the same every time, so make test does not pass or fail by luck.
    if [ "$mode" = keep ]; then work=$build/corpus/$t; else work=$build/brief/$t; rm -rf "$work"; seed=(-seed=1); fi
    mkdir -p "$work" "$build/findings/$t" "$build/logs"
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 "${seed[@]}" "${dict[@]}" \
        -artifact_prefix="$build/findings/$t/" "$work" "$here/corpus/$t" >"$build/logs/$t.log" 2>&1
    echo $? >"$build/logs/$t.rc"
}
export -f run_one
export build seconds mode here

for t in $targets; do
    [ -x "$build/fuzz/fuzz_$t" ] || { echo "fuzz: no target fuzz_$t in $build (make build-fuzz)"; exit 1; }
done
start=$(date +%s)
printf '%s\n' $targets | xargs -P "$jobs" -I{} bash -c 'run_one {}'

failed=0
for t in $targets; do
    log=$build/logs/$t.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)
    rc=$(cat "$build/logs/$t.rc")
    printf 'fuzz_%-12s %10s runs  %5s MB peak  ' "$t" "${runs:-?}" "${peak:-?}"
    if [ "$rc" = 0 ]; then
        echo "no findings"
    else
        failed=1
        echo "FOUND SOMETHING (exit $rc): $(grep -m1 -E 'ERROR:|fuzz: |runtime error|deadly signal|timeout' "$log")"
        grep -E 'Test unit written to' "$log" | sed 's/^/    /'
    fi
done
echo "fuzz: $(($(date +%s) - start)) s for $(echo $targets | wc -w) targets of $seconds s each ($mode)"
[ "$failed" = 0 ] || echo "fuzz: logs in $build/logs/"
exit $failed
