#!/usr/bin/env bash
# Times quellix-render drawing the temperatures T1 and T2 of a day to a 1200x800 PNG against gnuplot's pngcairo
# drawing the same two columns of the same file at the same size: whole processes, in alternating runs, medians
# and their ratio.
#   tools/bench/render-vs-gnuplot.sh BUILD_FOLDER [LOG_FILE] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:?the build folder, an optimised build: see the README}
day=${2:-samples/flat/20240615.csv}
runs=${3:-21}
render="$build/tools/render/quellix-render"
command -v gnuplot >/dev/null || scripts/setup gnuplot-nox

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# gnuplot reads decimal points only; the log's decimal commas become points on the way in, as part of its work.
cat >"$work/plot.gp" <<PLOT
set terminal pngcairo size 1200,800
set output '$work/gnuplot.png'
set datafile separator ';'
set xdata time
set timefmt '%d.%m.%Y %H:%M'
set format x '%H:%M'
plot '< tr , . < $day' using 1:2 with lines title 'T1', '' using 1:3 with lines title 'T2'
PLOT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config"

seconds() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(((end - start) / 1000))"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)] / 1e6}'; }

# One of each first, so that both start from warm caches.
seconds "$render" --channels T1,T2 --size 1200x800 --out "$work/quellix.png" "$day" >/dev/null
seconds gnuplot "$work/plot.gp" >/dev/null
for ((i = 0; i < runs; ++i)); do
    seconds "$render" --channels T1,T2 --size 1200x800 --out "$work/quellix.png" "$day" >>"$work/quellix.times"
    seconds gnuplot "$work/plot.gp" >>"$work/gnuplot.times"
done
quellix=$(median <"$work/quellix.times")
gnuplot=$(median <"$work/gnuplot.times")
echo "quellix-render: median $quellix s over $runs runs"
echo "gnuplot:        median $gnuplot s over $runs runs"
echo "ratio of the medians: $(awk -v a="$quellix" -v b="$gnuplot" 'BEGIN {printf "%.2f", a / b}')"
