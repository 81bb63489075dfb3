#!/usr/bin/env bash
# The same input script gives the same state in a real window (under Xvfb) as headless; each run
# says once when its first frame is done (headless) or on the screen (in the window).
set -u
program="$1"
assets="$2"
script_template="$3"
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v xvfb-run >/dev/null || fail "xvfb-run is missing (scripts/setup installs xvfb and xauth)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for mode in headless window; do
  sed "s|DUMP|$work/$mode.txt|" "$script_template" > "$work/$mode.script"
done

"$program" --headless --verbose --assets "$assets" --data-dir "$work/data1" --script "$work/headless.script" \
  >"$work/headless.out" 2>"$work/headless.err" || fail "headless run failed: $(cat "$work/headless.err")"
timeout 120 xvfb-run -a -s '-screen 0 1080x1920x24' \
  "$program" --verbose --assets "$assets" --data-dir "$work/data2" --script "$work/window.script" \
  >"$work/window.out" 2>"$work/window.err" || fail "windowed run failed: $(cat "$work/window.err")"

grep -q '^events:' "$work/headless.txt" || fail "no state dump"
grep -q 'Click PlayButton' "$work/headless.txt" || fail "the taps did not arrive: $(cat "$work/headless.txt")"
diff -u "$work/headless.txt" "$work/window.txt" || fail "the windowed run ended in another state"
said_once() {  # output file, the line's start
  [ "$(grep -Ec "^$2, [0-9]+ ms after the start\$" "$1")" -eq 1 ] || fail "not said once, \"$2, N ms after the start\": $(cat "$1")"
}
said_once "$work/headless.out" "the first frame is done"
said_once "$work/window.out" "the first frame is on the screen"
echo "window script: ok"
