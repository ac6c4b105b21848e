#!/usr/bin/env bash
# Starts the real viewer on a virtual X server. The main window must appear; with a settings folder that
# cannot be created, the two-language error box must come first, before the main window; a log file named on
# the command line opens in the first analysis window, and its chart can be saved as a PNG.
set -euo pipefail

program=$1
sample=$2
for tool in xvfb-run xwininfo xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "smoke test needs $tool (packages xvfb, xauth, x11-utils, xdotool)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/config"
touch "$work/not-a-folder"

# Runs inside the X server: $1 is the program, $2 the work folder.
cat >"$work/inside.sh" <<'INSIDE'
set -euo pipefail
program=$1
work=$2
sample=$3
export QT_QPA_PLATFORM=xcb

# A window whose title starts with the text.
has_window() {
    xwininfo -root -tree | grep -qF "\"$1"
}

# Polls for up to about 20 seconds.
wait_for_window() {
    for _ in $(seq 100); do
        if has_window "$1"; then
            return 0
        fi
        sleep 0.2
    done
    return 1
}

run_once() {
    local config=$1 expected=$2 absent=$3
    shift 3
    XDG_CONFIG_HOME=$config "$program" "$@" >"$work/output" 2>&1 &
    local pid=$!
    local result=0
    if ! wait_for_window "$expected"; then
        failure="no window \"$expected\" appeared"
        result=1
    elif has_window "$absent"; then
        failure="window \"$absent\" is there as well"
        result=1
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return $result
}

# A second try, since a bare X server without a window manager now and then loses a first map.
run_case() {
    local name=$1
    shift
    if run_once "$@" || run_once "$@"; then
        echo "ok   $name"
        return 0
    fi
    echo "FAIL $name: $failure" >&2
    cat "$work/output" >&2
    return 1
}

status=0
run_case "main window appears" "$work/config" "Varno Quellix 1" "Fehler" || status=1
# The German caption of the error box, since German is current while the main window is created.
run_case "error box comes first" "$work/not-a-folder" "Fehler" "Varno Quellix 1" || status=1
# The maximised analysis window lends its caption to the main window's title.
run_case "log file from the command line" "$work/config" "Varno Quellix 1 - [Auswertung vom " "Fehler" "$sample" ||
    status=1

# Save through the real program: a sample day from the command line, the first channel ticked with the space bar,
# Ctrl+S, and a PNG name typed into the save dialog.
save_png_once() {
    local picture=$work/chart.png
    rm -f "$picture"
    XDG_CONFIG_HOME=$work/config "$program" "$sample" >"$work/output" 2>&1 &
    local pid=$!
    local result=1
    failure="no analysis window appeared"
    if wait_for_window "Varno Quellix 1 - ["; then
        xdotool windowfocus --sync "$(xdotool search --name 'Varno Quellix 1 - ' | head -1)" key space key ctrl+s
        failure="no save dialog appeared"
        for _ in $(seq 100); do
            # The program's windows but the main window: the dialog, whatever language its title is in.
            if xwininfo -root -children | grep '("quellix" "quellix")' | grep -vF '"Varno Quellix 1' >/dev/null; then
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
    return $result
}
if save_png_once || save_png_once; then echo "ok   save a PNG"; else echo "FAIL save a PNG: $failure" >&2; status=1; fi

exit $status
INSIDE

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$program" "$work" "$sample"
