#!/usr/bin/env bash
# Starts the real viewer on a virtual X server. The main window must appear; with a settings folder that
# cannot be created, the two-language error box must come first, before the main window; a log file named on
# the command line opens in the first analysis window, and so does a range given with --range. A wrong argument
# prints the usage and the viewer still starts; --help needs no display.
set -euo pipefail

program=$1
samples=$2
for tool in xvfb-run xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "smoke test needs $tool (packages xvfb, xauth, x11-utils)" >&2
        exit 1
    fi
done

if ! env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | grep -q "^usage: quellix"; then
    echo "FAIL --help prints no usage" >&2
    exit 1
fi
echo "ok   --help"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/config"
touch "$work/not-a-folder"

# Runs inside the X server: $1 is the program, $2 the work folder.
cat >"$work/inside.sh" <<'INSIDE'
set -euo pipefail
program=$1
work=$2
samples=$3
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
run_case "log file from the command line" "$work/config" "Varno Quellix 1 - [Auswertung vom " "Fehler" \
    "$samples/flat/20240615.csv" || status=1
run_case "range from the command line" "$work/config" \
    "Varno Quellix 1 - [Auswertung vom 29.06.2024 bis 02.07.2024. (4 Dateien gefunden)]" "Fehler" \
    --range "$samples/nested/2024/06/20240629.csv" "$samples/nested/2024/07/20240702.csv" || status=1
if run_case "wrong argument" "$work/config" "Varno Quellix 1" "Fehler" --bogus; then
    if ! grep -q "^usage: quellix" "$work/output"; then
        echo "FAIL wrong argument: no usage line" >&2
        status=1
    fi
else
    status=1
fi
exit $status
INSIDE

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$program" "$work" "$samples"
