#!/usr/bin/env bash
# Starts the real viewer on a virtual X server, once bare and once under the openbox window manager. Each case
# starts the program, waits for the window it expects, and a moment later checks again that no error box came up
# and that the program still runs. Each function named case_... below is a case; every one runs. When a case fails,
# what the program printed and a picture of the screen are kept in smoke-test-output beside where the test ran.
#
#   smoke_test.sh PROGRAM SAMPLES_FOLDER
set -euo pipefail

program=$1
samples=$2

# --- On the virtual display: smoke_test.sh PROGRAM SAMPLE --on-display WORK_FOLDER WINDOW_MANAGER ---

# A window whose title starts with the text. The tree is read whole first: a grep -q that stops at the first match
# would end xwininfo with SIGPIPE, which pipefail takes for a failure.
has_window() {
    local tree
    tree=$(xwininfo -root -tree)
    grep -qF "\"$1" <<<"$tree"
}

# Polls for up to about 20 seconds, and stops early when the program has ended.
wait_for_window() {
    local title=$1 pid=$2
    for _ in $(seq 100); do
        if has_window "$title"; then
            return 0
        fi
        if ! kill -0 "$pid" 2>/dev/null; then
            failure="the program ended before a window \"$title\" appeared"
            return 1
        fi
        sleep 0.2
    done
    failure="no window \"$title\" appeared"
    return 1
}

# Starts the program with the settings base folder CONFIG and the further arguments; the window EXPECTED must
# appear and stay, the window ABSENT must not appear, and the program must still run a moment later.
expect_window() {
    local config=$1 expected=$2 absent=$3
    shift 3
    XDG_CONFIG_HOME=$config "$program" "$@" >"$work/stdout" 2>"$work/stderr" &
    local pid=$!
    local result=0
    if ! wait_for_window "$expected" "$pid"; then
        result=1
    elif has_window "$absent"; then
        failure="window \"$absent\" is there as well"
        result=1
    else
        sleep 1
        if ! kill -0 "$pid" 2>/dev/null; then
            failure="the program ended after its window \"$expected\" appeared"
            result=1
        elif has_window "$absent"; then
            failure="window \"$absent\" appeared after \"$expected\""
            result=1
        elif ! has_window "$expected"; then
            failure="window \"$expected\" went away"
            result=1
        fi
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return "$result"
}

show_standard_error() {
    if [ -s "$work/stderr" ]; then
        echo "     standard error of the program:"
        sed 's/^/     | /' "$work/stderr"
    fi
}

case_main_window_appears() {
    expect_window "$work/config" "Varno Quellix 1" "Fehler"
}

# The German caption of the error box, since German is current while the main window is created.
case_error_box_comes_first() {
    expect_window "$work/not-a-folder" "Fehler" "Varno Quellix 1"
}

# The maximised analysis window lends its caption to the main window's title.
case_log_file_from_the_command_line() {
    expect_window "$work/config" "Varno Quellix 1 - [Auswertung vom " "Fehler" "$samples/flat/20240615.csv"
}

case_range_from_the_command_line() {
    expect_window "$work/config" \
        "Varno Quellix 1 - [Auswertung vom 29.06.2024 bis 02.07.2024. (4 Dateien gefunden)]" "Fehler" \
        --range "$samples/nested/2024/06/20240629.csv" "$samples/nested/2024/07/20240702.csv"
}

# The empty first analysis window appears, with or without a window manager to activate the main window.
case_first_analysis_window() {
    expect_window "$work/config" "Varno Quellix 1 - [Neu]" "Fehler"
}

# A wrong argument prints the usage, and the viewer starts all the same.
case_wrong_argument() {
    expect_window "$work/config" "Varno Quellix 1" "Fehler" --bogus || return 1
    if ! grep -q "^Usage: quellix" "$work/stderr" "$work/stdout"; then
        failure="no usage line"
        return 1
    fi
}

# Saving through the real program: a sample day from the command line, the first channel ticked with the space bar,
# Ctrl+S, and a PNG name typed into the save dialog.
case_save_a_png() {
    local picture=$work/chart.png
    rm -f "$picture"
    XDG_CONFIG_HOME=$work/config "$program" "$samples/flat/20240615.csv" >"$work/stdout" 2>"$work/stderr" &
    local pid=$!
    local result=1
    if wait_for_window "Varno Quellix 1 - [" "$pid"; then
        xdotool windowfocus --sync "$(xdotool search --name 'Varno Quellix 1 - ' | head -1)" key space key ctrl+s
        failure="no save dialog appeared"
        for _ in $(seq 100); do
            # The program's windows but the main window (a window manager puts each into a frame of its own): the
            # dialog, whatever language its title is in. Their class is the program file's name and the application's.
            local windows
            windows=$(xwininfo -root -tree)
            if grep '("quellix" "Quellix")' <<<"$windows" | grep -qvF '"Varno Quellix 1'; then
                xdotool type --delay 5 "$picture"
                xdotool key Return
                failure="no PNG file was written"
                break
            fi
            sleep 0.2
        done
        for _ in $(seq 100); do
            if [ "$(head -c 4 "$picture" 2>/dev/null | tail -c 3)" = PNG ]; then
                result=0
                break
            fi
            sleep 0.2
        done
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return "$result"
}

# At twice the scale the designed window is larger than the screen; it must fit on it all the same.
case_window_fits_at_twice_the_scale() {
    QT_SCALE_FACTOR=2 XDG_CONFIG_HOME=$work/config "$program" "$samples/flat/20240615.csv" \
        >"$work/stdout" 2>"$work/stderr" &
    local pid=$!
    local result=1
    if wait_for_window "Varno Quellix 1 - [" "$pid"; then
        sleep 1
        # xwininfo, since xdotool counts a window manager's frame twice in the position.
        local screen info x y width height
        screen=$(xdotool getdisplaygeometry)
        info=$(xwininfo -id "$(xdotool search --name '^Varno Quellix 1 - ' | head -1)")
        x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
        y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
        width=$(awk '/Width:/ {print $NF}' <<<"$info")
        height=$(awk '/Height:/ {print $NF}' <<<"$info")
        if ((x >= 0 && y >= 0 && x + width <= ${screen% *} && y + height <= ${screen#* })); then
            result=0
        else
            failure="the window at ${x},${y} of ${width}x${height} is not inside the screen of ${screen/ /x}"
        fi
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return "$result"
}

# Runs one case; a failure keeps what the program printed and a picture of the screen.
run_case() {
    local name=$1 label="[$window_manager] ${1//_/ }"
    if "case_$name"; then
        echo "ok    $label"
        return 0
    fi
    echo "FAIL  $label: $failure"
    show_standard_error
    local kept=$work/failed/$window_manager-$name
    mkdir -p "$kept"
    cp "$work/stdout" "$work/stderr" "$kept/" 2>/dev/null || true
    xwd -root -silent >"$kept/screen.xwd" 2>/dev/null || true
    return 1
}

# Starts openbox and waits until it announces itself on the root window.
start_openbox() {
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    openbox_pid=$!
    for _ in $(seq 50); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL  openbox did not start"
    cat "$work/openbox.log"
    return 1
}

if [ "${3:-}" = --on-display ]; then
    work=$4
    window_manager=$5
    export QT_QPA_PLATFORM=xcb
    if [ "$window_manager" = openbox ]; then
        start_openbox
        trap 'kill "$openbox_pid" 2>/dev/null || true' EXIT
    fi
    status=0
    for case_function in $(compgen -A function case_); do
        run_case "${case_function#case_}" || status=1
    done
    exit $status
fi

# --- Outside: what needs no display ---

if ! env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | grep -q "^Usage: quellix"; then
    echo "FAIL  --help prints no usage"
    exit 1
fi
echo "ok    --help"

# --- Outside: a virtual display for each way to run ---

for tool in xvfb-run xwininfo xprop xwd xdotool openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "smoke test needs $tool (packages xvfb, xauth, x11-utils, x11-apps, xdotool, openbox)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/home"
touch "$work/not-a-folder"
# Neither the program nor the window manager may write to the user's home.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
export XDG_DATA_HOME=$work/home/.local/share

status=0
for window_manager in none openbox; do
    # Other X servers may run on this machine: the search for a free display starts somewhere of this run's own. A bare
    # server would reset whenever its last client, the program of one case, goes, and refuse the next case's program
    # while it does: it once failed a case for no fault of the program's.
    xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1280x1024x24 -noreset" \
        bash "$0" "$program" "$samples" --on-display "$work" "$window_manager" ||
        status=1
done
if [ -d "$work/failed" ]; then
    rm -rf smoke-test-output
    cp -r "$work/failed" smoke-test-output
    echo "what the failed cases printed, and the screen then: $(pwd)/smoke-test-output"
fi
exit $status
