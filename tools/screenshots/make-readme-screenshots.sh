#!/usr/bin/env bash
# Renews the README's screenshots of the real viewer: a sample day with channels ticked and the value readout under
# the mouse, the month view of a generated range, a year beside the year before, and a day with its statistics.
# Runs the program on a virtual X server with openbox, drives it with the keyboard as a user would, and writes
# day.png, month.png, year.png and statistics.png into docs/screenshots.
#
#   tools/screenshots/make-readme-screenshots.sh BUILD_FOLDER     (for example build/dev)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
program=$(realpath "$build/src/shell/quellix")
samples=$(realpath "$build/tools/samples/quellix-make-samples")
for tool in Xvfb openbox xdotool import "$program" "$samples"; do
    command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }
done
# The windows are found by their titles, which start with the product's name: "quellix (NAME) VERSION".
product=$("$program" --version | sed -n '1s/^quellix (\(.*\)) .*$/\1/p')

work=$(mktemp -d)
display=:$((200 + $$ % 500))
cleanup() {
    kill "${pids[@]}" 2>/dev/null || true
    rm -rf "$work"
}
pids=()
trap cleanup EXIT

Xvfb "$display" -screen 0 1400x900x24 >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display HOME=$work/home XDG_CONFIG_HOME=$work/home/.config QT_QPA_PLATFORM=xcb
sleep 1
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1
# In English, which the README is written in.
mkdir -p "$XDG_CONFIG_HOME/Varno"
printf '[Main]\nLanguage=2\n' >"$XDG_CONFIG_HOME/Varno/Quellix.ini"

# Starts the viewer, waits for its analysis window and gives it the keyboard.
start() {
    "$program" "$@" >/dev/null 2>&1 &
    viewer=$!
    for _ in $(seq 100); do
        if xdotool search --name "^$product - \\[Analysis" >/dev/null 2>&1; then
            break
        fi
        sleep 0.2
    done
    sleep 1
    xdotool windowfocus --sync "$(xdotool search --name "^$product" | head -1)"
}
stop() {
    kill "$viewer"
    wait "$viewer" 2>/dev/null || true
}
# The boxes and controls take the keyboard in the order they stand: T1 has it first, and after the boxes and the
# two buttons below them come the two charts, the span box, the track bar and the buttons beside it.
keys() {
    xdotool key --delay 80 "$@"
    sleep 0.5
}

mkdir -p docs/screenshots

# A day: Sensor 1, Sensor 2, the thermal output and Output 1, and the readout at half past one.
start samples/flat/20240615.csv
keys space Tab space Tab Tab Tab Tab Tab Tab Tab space Tab space
xdotool mousemove 870 300
sleep 1.5
import -window root docs/screenshots/day.png
stop

# A month of a range: Sensor 1 and 2, then the month span and the daily volumes.
# Started in the folder of the logs, so that the status bar shows short names.
"$samples" "$work/logs" 2024-06-01 40 >/dev/null
cd "$work"
start --range logs/20240601.csv logs/20240710.csv
cd - >/dev/null
keys space Tab space
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Down
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
xdotool mousemove 1300 60
sleep 1
import -window root docs/screenshots/month.png
stop

# Two years in year and month folders: the last year in the year span beside the year before, with the monthly
# volumes, and the readout in July.
"$samples" --layout nested --interval 10 "$work/years" 2023-01-01 731 >/dev/null
cd "$work"
start --channels T1,T2 --range years/2023/01/20230101.csv years/2024/12/20241231.csv
cd - >/dev/null
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Down Down
keys Tab End shift+Tab space
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
xdotool mousemove 790 420
sleep 1.5
import -window root docs/screenshots/year.png
stop

# The sample day with the statistics of what is in view beside it.
start --channels T1,T2,Power,R1 samples/flat/20240615.csv
keys ctrl+t
xdotool mousemove 1300 60
sleep 1
import -window root docs/screenshots/statistics.png
stop
echo "docs/screenshots/day.png, month.png, year.png and statistics.png renewed"
