#!/usr/bin/env bash
# The DALI window driven on a virtual X display with a window manager, as a person drives it: "Dim Down" typed
# into a Function cell and Return, a Shift+click range emptied with Delete, a Brightness typed over and taken
# back with Ctrl+Z, OK; then the file the window wrote is read. Every step waits, polling, for the window to
# report what the step did (no fixed sleeps), so that a slow machine only makes it slower.
# Usage: dali_window_on_display.sh PROGRAM (the built dali_window_on_display). Skips (77) without the tools.
set -euo pipefail
program=$1

if [ "${2:-}" != "--inside" ]; then
  for tool in xvfb-run openbox xdotool python3; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is not installed (scripts/install-deps installs it)"
      exit 77
    fi
  done
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" --inside
fi

dir=$(mktemp -d)
out="$dir/out.txt"
app=
wm=
trap '[ -n "$app" ] && kill $app 2>/dev/null; [ -n "$wm" ] && kill $wm 2>/dev/null; rm -rf "$dir"' EXIT

fail() {
  echo "FAILED: $1"
  echo "-- the window reported:"
  cat "$out" 2>/dev/null || true
  cat "$dir/err.txt" "$dir/wm.txt" 2>/dev/null || true
  exit 1
}
# Polls (every 50 ms, for at most 20 s) until the command succeeds.
wait_until() {
  local what=$1
  shift
  for _ in $(seq 400); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  fail "$what"
}
# True when the last line of the window's report starting with PREFIX is PREFIX followed by VALUE.
last_is() { [ "$(grep "^$1 " "$out" | tail -1)" = "$1 $2" ]; }
place() { sed -n "s/^$1 \([0-9]* [0-9]*\).*/\1/p" "$out"; }
cell() { sed -n "s/^$1 [0-9]* [0-9]* \([0-9]* [0-9]*\)$/\1/p" "$out"; }
click() {
  xdotool mousemove $(place "$1") click 1
  wait_until "the click on $1 did not make it the current cell" last_is current "$(cell "$1")"
}

# xvfb-run may start the command before the display takes connections: openbox is started again until it
# runs the desktop.
wm_running() {
  if [ -z "$wm" ] || ! kill -0 "$wm" 2>/dev/null; then
    openbox >>"$dir/wm.txt" 2>&1 &
    wm=$!
  fi
  xdotool get_desktop
}
wait_until "openbox did not start" wm_running
QT_QPA_PLATFORM=xcb "$program" "$dir" >"$out" 2>"$dir/err.txt" &
app=$!
wait_until "the window did not open and take the focus" grep -q '^ok ' "$out"

click function1
xdotool type --delay 20 "Dim Down"
xdotool key Return
wait_until "typing \"Dim Down\" and Return did not store it" last_is "cell $(cell function1)" "Dim Down"

click mnemonic2
xdotool keydown shift
click mnemonic3
xdotool keyup shift
xdotool key Delete
wait_until "Delete did not empty the range" last_is "cell $(cell mnemonic2)" ""
wait_until "Delete did not empty the range" last_is "cell $(cell mnemonic3)" ""

click brightness2
xdotool type --delay 20 "100"
xdotool key Return
wait_until "typing over a Brightness did not store it" last_is "cell $(cell brightness2)" 100
xdotool key ctrl+z
wait_until "Ctrl+Z did not take the Brightness back" last_is "cell $(cell brightness2)" 254

xdotool mousemove $(place ok) click 1
wait_until "OK did not close the window" grep -qx 'accepted\|rejected' "$out"
wait $app
app=

# The functions as written: one line a row, the cells separated by "|".
file=$(sed -n 's/^path //p' "$out")
rows=$(python3 - "$file" <<'PY'
import sys, xml.etree.ElementTree as tree
for section in tree.parse(sys.argv[1]).getroot():
    if "Functions" in section.tag:
        for row in section:
            print("|".join(row.attrib.values()))
PY
)
expected="Dim Down|No Condition|12,5|DALI Group 3||0|Dim & wait
Set Out|When Equal to Value|Short Press|DALI Channel 2|254|0|
Set Out|When Equal to Value|Short Press|DALI Channel 3|254|0|"
grep -qx accepted "$out" || fail "the window was not accepted"
[ "$rows" = "$expected" ] || fail "the file holds
$rows
where it should hold
$expected"
echo "the window did as it was told"
grep -v '^\(current\|cell\|[a-z0-9]* [0-9]* [0-9]*\)\( \|$\)' "$out" || true
