#!/usr/bin/env bash
# The same input script gives the same state in a real window (under Xvfb) as headless.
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

"$program" --headless --assets "$assets" --data-dir "$work/data1" --script "$work/headless.script" \
  >/dev/null 2>"$work/headless.err" || fail "headless run failed: $(cat "$work/headless.err")"
timeout 120 xvfb-run -a -s '-screen 0 1080x1920x24' \
  "$program" --assets "$assets" --data-dir "$work/data2" --script "$work/window.script" \
  >/dev/null 2>"$work/window.err" || fail "windowed run failed: $(cat "$work/window.err")"

grep -q '^events:' "$work/headless.txt" || fail "no state dump"
grep -q 'Click PlayButton' "$work/headless.txt" || fail "the taps did not arrive: $(cat "$work/headless.txt")"
diff -u "$work/headless.txt" "$work/window.txt" || fail "the windowed run ended in another state"
echo "window script: ok"
