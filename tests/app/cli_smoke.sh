#!/usr/bin/env bash
# The program on a machine with no display and no sound card: a bounded headless run exits 0,
# and a bad option exits 2 with exactly one line on standard error.
set -u
program="$1"
assets="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }

env -u DISPLAY -u WAYLAND_DISPLAY "$program" --headless --frames 120 --assets "$assets" \
    --data-dir "$(mktemp -d)" >/dev/null 2>"${TMPDIR:-/tmp}/glimora-smoke.$$" \
  || fail "headless run exited $?: $(cat "${TMPDIR:-/tmp}/glimora-smoke.$$")"
[ -s "${TMPDIR:-/tmp}/glimora-smoke.$$" ] && fail "headless run wrote to stderr: $(cat "${TMPDIR:-/tmp}/glimora-smoke.$$")"
rm -f "${TMPDIR:-/tmp}/glimora-smoke.$$"

for bad in --bogus "--frames" "--frames=ten"; do
  err="$("$program" $bad 2>&1 >/dev/null)"
  code=$?
  [ "$code" -eq 2 ] || fail "'$bad' exited $code, expected 2"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "'$bad' printed more than one line: $err"
done
echo "cli smoke: ok"
