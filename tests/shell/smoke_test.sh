#!/usr/bin/env bash
# Starts the real viewer on a virtual X server. The main window must appear; with a settings folder that
# cannot be created, the two-language error box must come first, before the main window.
set -euo pipefail

program=$1
for tool in xvfb-run xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "smoke test needs $tool (packages xvfb, xauth, x11-utils)" >&2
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
export QT_QPA_PLATFORM=xcb

has_window() {
    xwininfo -root -tree | grep -qF "\"$1\""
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

run_case() {
    local name=$1 config=$2 expected=$3 absent=$4
    XDG_CONFIG_HOME=$config "$program" &
    local pid=$!
    local result=0
    if ! wait_for_window "$expected"; then
        echo "FAIL $name: no window \"$expected\" appeared" >&2
        result=1
    elif has_window "$absent"; then
        echo "FAIL $name: window \"$absent\" is there as well" >&2
        result=1
    else
        echo "ok   $name"
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return $result
}

status=0
run_case "main window appears" "$work/config" "Varno Quellix 1" "Fehler" || status=1
# The German caption of the error box, since German is current while the main window is created.
run_case "error box comes first" "$work/not-a-folder" "Fehler" "Varno Quellix 1" || status=1
exit $status
INSIDE

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$program" "$work"
