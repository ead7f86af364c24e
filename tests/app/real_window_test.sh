#!/usr/bin/env bash
# Starts the real program in its own Xvfb server, finds the window "Quorvel",
# checks its client size against the layout zoom of the font in use, saves a
# screenshot, closes the window as its close box would and expects exit code 0.
#   real_window_test.sh QUORVEL LAYOUT_SIZE_PROBE SEND_CLOSE_REQUEST SCREENSHOT_DIR
set -u
program=$1 probe=$2 closer=$3 shots=$4

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid='' program_pid=''
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Xvfb picks a free display number and writes it to the pipe once it is ready.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 display_number <"$work/displayfd" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$display_number"
export QT_QPA_PLATFORM=xcb
echo "display $DISPLAY"

read -r _ sample_w sample_h _ expected_w expected_h < <("$probe" | tr '\n' ' ')
[ -n "${expected_h:-}" ] || fail "layout size probe printed nothing"
echo "font sample \"OK Cancel Exit Retry\": ${sample_w}x${sample_h}; expected client size ${expected_w}x${expected_h}"

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvel$' | head -n 1)
[ -n "$window" ] || { cat "$work/program.log"; fail "no visible window titled Quorvel"; }
title=$(xdotool getwindowname "$window")
[ "$title" = "Quorvel" ] || fail "window title is '$title'"

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window at ${X},${Y} size ${WIDTH}x${HEIGHT}"
[ "$WIDTH" = "$expected_w" ] && [ "$HEIGHT" = "$expected_h" ] ||
    fail "client size ${WIDTH}x${HEIGHT}, expected ${expected_w}x${expected_h}"
# No window manager here: the work area is the whole 1280 x 1024 screen.
[ "$X" = $(((1280 - WIDTH) / 2)) ] && [ "$Y" = $(((1024 - HEIGHT) / 2)) ] || fail "window not centred"

mkdir -p "$shots"
sleep 0.5 # let the first paint reach the server
import -window root "$shots/quorvel-window.png" || fail "no screenshot"
echo "screenshot $shots/quorvel-window.png"

"$closer" "$window" || fail "could not send the close request"
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "program still running 10 s after the close request"
wait "$program_pid"
status=$?
program_pid=''
[ "$status" -eq 0 ] || { cat "$work/program.log"; fail "exit code $status"; }
echo "PASS: closed with exit code 0"
