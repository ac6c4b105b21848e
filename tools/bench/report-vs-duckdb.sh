#!/usr/bin/env bash
# Times quellix-report (JSON of the whole range) and DuckDB's CSV reader (every value parsed, grouped per file) on the
# same generated one-minute logs in year and month folders, in alternating runs, and prints each one's medians of
# wall time, CPU time and peak memory with the ratio of the wall times.
#
#   tools/bench/report-vs-duckdb.sh [--years N] [--runs N] [--data FOLDER] BUILD_FOLDER
#
# --years: how many years of logs from 2015-01-01 (default 10); --runs: counted runs of each after one warm-up
# (default 5); --data: where the logs go, reused when they are already there (default BUILD_FOLDER/bench-logs).
# Installs the npm package @duckdb/node-api on first use into its own folder, $QUELLIX_BENCH_CACHE or else
# ~/.cache/quellix-bench. Needs Node.js with npm and GNU time (/usr/bin/time). Run it on a quiet machine: it times
# whole processes.
set -euo pipefail

years=10
runs=5
data=
while [ $# -gt 1 ]; do
    case $1 in
    --years) years=$2 ;;
    --runs) runs=$2 ;;
    --data) data=$2 ;;
    *) break ;;
    esac
    shift 2
done
if [ $# -ne 1 ]; then
    sed -n '2,12s/^# \{0,1\}//p' "$0" >&2
    exit 2
fi
build=$1
here=$(cd "$(dirname "$0")" && pwd)
report=$(realpath "$build/tools/report/quellix-report")
samples=$(realpath "$build/tools/samples/quellix-make-samples")
for tool in node npm /usr/bin/time "$report" "$samples"; do
    command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }
done

# The logs: one file a day from 2015-01-01 for the years asked.
days=$(( ($(date -ud "$((2015 + years))-01-01" +%s) - $(date -ud 2015-01-01 +%s)) / 86400 ))
logs=${data:-$build/bench-logs}/years-$years
mapfile -t files < <(find "$logs/" -name '*.csv' 2>/dev/null | sort)
if [ ${#files[@]} -ne "$days" ]; then
    rm -rf "$logs"
    echo "writing $days daily logs to $logs" >&2
    "$samples" --layout nested "$logs" 2015-01-01 "$days"
    mapfile -t files < <(find "$logs/" -name '*.csv' | sort)
fi
bytes=$(find "$logs/" -name '*.csv' -printf '%s\n' | awk '{ sum += $1 } END { print sum }')

cache=${QUELLIX_BENCH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quellix-bench}
if [ ! -d "$cache/node_modules/@duckdb/node-api" ]; then
    echo "installing @duckdb/node-api into $cache" >&2
    mkdir -p "$cache"
    [ -f "$cache/package.json" ] || echo '{"private": true}' >"$cache/package.json"
    npm install --prefix "$cache" --no-audit --no-fund --silent @duckdb/node-api >&2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run of a command; appends "wall cpu peak_kilobytes" to the file named first.
timed() {
    local figures=$1
    shift
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" >"$work/out" 2>"$work/err" || {
        echo "failed: $*" >&2
        cat "$work/err" >&2
        exit 1
    }
    awk '{ print $1, $2 + $3, $4 }' "$work/time" >>"$figures"
}
report_run() { timed "$1" "$report" --format json "${files[0]}" "${files[-1]}"; }
duckdb_run() { timed "$1" node "$here/duckdb-parse.cjs" "$cache" "$logs"; }

report_run "$work/warm-up"
duckdb_run "$work/warm-up"
for _ in $(seq "$runs"); do
    report_run "$work/report"
    duckdb_run "$work/duckdb"
done

# The median of column $2 of file $1.
median() {
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
echo "$days daily files, $(awk "BEGIN { printf \"%.1f\", $bytes / 1048576 }") MiB; medians of $runs alternating runs"
printf '%-14s %8s %8s %10s\n' "" "wall s" "CPU s" "peak MiB"
for name in report duckdb; do
    printf '%-14s %8.3f %8.3f %10.1f\n' "$name" "$(median "$work/$name" 1)" "$(median "$work/$name" 2)" \
        "$(awk "BEGIN { print $(median "$work/$name" 3) / 1024 }")"
done
paste -d' ' "$work/report" "$work/duckdb" | awk '{ print $1 / $4 }' >"$work/ratios"
printf 'report / duckdb, wall time: %.3f (median of the pairs)\n' "$(median "$work/ratios" 1)"
printf 'report peak memory / bytes of the logs: %.2f\n' \
    "$(awk "BEGIN { print $(median "$work/report" 3) * 1024 / $bytes }")"
