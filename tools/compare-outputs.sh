#!/usr/bin/env bash
# Shows that two builds of the tools print and draw the same: quellix-report in every format, grouping and with and
# without its statistics, and quellix-render in every span, with the comparison, in each picture format, on the same
# generated logs. A change that is to keep what users see runs this with the build before it and the build after it.
#
#   tools/compare-outputs.sh BUILD_BEFORE BUILD_AFTER     (build folders, build/ci say)
#
# Prints a line a case and exits 1 when any output differs. PDF files are compared without their creation date.
set -euo pipefail
before=$(realpath "$1")
after=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

# Two years in year and month folders with a missing month, and a flat folder of a few days: one record every ten
# minutes keeps the year span quick.
make_samples=$before/tools/samples/quellix-make-samples
"$make_samples" --layout nested --interval 10 "$work/logs" 2023-01-01 731 >/dev/null
rm -r "$work/logs/2023/03"
"$make_samples" --interval 1 --style yearfirst "$work/flat" 2024-06-14 3 >/dev/null
first=$work/logs/2023/01/20230101.csv
last=$work/logs/2024/12/20241231.csv
day=$work/flat/20240615.csv

cat >"$work/settings.ini" <<'EOF'
[Child]
ChartTitle=Anlage Süd
LineWidth=3
DynamicScaling=0
AxisMin=-5
AxisMax=90
OthersShowBars=0
RShowBars=1
T1Label=Kollektor
EOF

reports=(
    "--format table $first $last"
    "--format csv $first $last"
    "--format json $first $last"
    "--format table --stats $first $last"
    "--format csv --stats $first $last"
    "--format json --stats $first $last"
    "--format table --by month $first $last"
    "--format csv --by month $first $last"
    "--format json --by month $first $last"
    "--format table --by month --stats $first $last"
    "--format csv --by month --stats $first $last"
    "--format json --by month --stats $first $last"
    "--format table --by year $first $last"
    "--format json --by year --stats $first $last"
    "--format csv --by year --stats $first $last"
    "--lang en --format table --stats $day"
    "--lang fr --format json --stats $day"
    "--format csv $work/flat/20240614.csv $work/flat/20240616.csv"
)
renders=(
    "--out day.png $day"
    "--out day.bmp --channels T1,T2,Power,R1 $day"
    "--out day.svg --channels T1,Flow,R1,R2 $day"
    "--out day.pdf --channels T1,T2,Power,R1 $day"
    "--out hour.png --span 1h --at 2024-06-15T13 $day"
    "--out hours3.png --span 3h --at 2024-06-15T06 --channels T1,R1 $day"
    "--out hours8.svg --span 8h --at 2024-06-15T20 --channels T2,Power $day"
    "--out rangeday.png --at 2024-02-29 --channels T1,T2,Flow,R1 $first $last"
    "--out month.png --span month --at 2023-07-01 --channels T1,Volume,Energy $first $last"
    "--out month.svg --span month --at 2024-02-10 --channels Power,Energy,R1 $first $last"
    "--out month.pdf --span month --channels T1,T2,Flow $first $last"
    "--out year.png --span year --channels T1,T2,Volume $first $last"
    "--out year.svg --span year --at 2024-05-05 --channels Power,Energy,R1 $first $last"
    "--out compare.png --span year --compare --channels T1,Volume $first $last"
    "--out compare.pdf --span year --compare --at 2024-01-01 --channels Energy,T2,R2 $first $last"
    "--out settings.png --settings $work/settings.ini --channels T1,Power,R1 $day"
    "--out settings-month.bmp --settings $work/settings.ini --span month --channels T1,Volume $first $last"
    "--out english.png --lang en --span month --at 2024-12-01 --channels T1,Energy $first $last"
    "--out italian.svg --lang it --span year --channels T3,Flow,Volume $first $last"
    "--out small.png --size 640x400 --span 3h --at 2024-06-14T10 $work/flat/20240614.csv $work/flat/20240616.csv"
    "--out large.png --size 2400x1400 --channels T1,T2,T3,T4,Flow,Power,R1,R2,R3,RError $day"
)

differences=0
compare() {
    local name=$1 a=$2 b=$3
    if [[ $name == *.pdf ]]; then
        a_text=$(LC_ALL=C sed 's#/CreationDate (D:[0-9]*Z)##' "$a" | md5sum)
        b_text=$(LC_ALL=C sed 's#/CreationDate (D:[0-9]*Z)##' "$b" | md5sum)
        [[ $a_text == "$b_text" ]]
    else
        cmp -s "$a" "$b"
    fi
}
for build in before after; do
    mkdir -p "$work/$build"
done
case_number=0
for arguments in "${reports[@]}"; do
    case_number=$((case_number + 1))
    for build in before after; do
        folder=$before
        [[ $build == after ]] && folder=$after
        # shellcheck disable=SC2086
        "$folder/tools/report/quellix-report" $arguments >"$work/$build/report$case_number.out" 2>&1 || true
    done
    if compare out "$work/before/report$case_number.out" "$work/after/report$case_number.out"; then
        echo "same       quellix-report ${arguments//$work\//}"
    else
        echo "DIFFERENT  quellix-report ${arguments//$work\//}"
        differences=$((differences + 1))
    fi
done
for arguments in "${renders[@]}"; do
    out=${arguments#--out }
    out=${out%% *}
    for build in before after; do
        folder=$before
        [[ $build == after ]] && folder=$after
        # shellcheck disable=SC2086
        (cd "$work/$build" && "$folder/tools/render/quellix-render" $arguments >"$out.log" 2>&1) || true
    done
    if [[ -f $work/before/$out ]] && compare "$out" "$work/before/$out" "$work/after/$out" &&
        cmp -s "$work/before/$out.log" "$work/after/$out.log"; then
        echo "same       quellix-render ${arguments//$work\//}"
    else
        echo "DIFFERENT  quellix-render ${arguments//$work\//}"
        differences=$((differences + 1))
    fi
done
echo "$((${#reports[@]} + ${#renders[@]})) cases, $differences different"
[[ $differences == 0 ]]
