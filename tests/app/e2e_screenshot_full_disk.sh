#!/usr/bin/env bash
# A screenshot that cannot be written whole is no screenshot. With the file size limit of the
# process (ulimit -f, which fails a write as a full disk does, EFBIG for ENOSPC) below a frame's
# PNG, --screenshot exits non-zero and leaves the picture that was there byte for byte, and a
# script's screenshot is one error line while the script goes on; no temporary file stays.
set -u
program="$1"
assets="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
limit_kib=64  # a 540 x 960 frame of the menu is over 100 KB as a PNG

"$program" --headless --frames 30 --assets "$assets" --data-dir "$work/data" --screenshot "$work/shot.png" \
    >/dev/null 2>"$work/err" || fail "a screenshot with room for it: exit $?, $(cat "$work/err")"
[ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] || fail "no PNG was written"
[ "$(stat -c %s "$work/shot.png")" -gt $((limit_kib * 1024)) ] || fail "the frame's PNG is smaller than the limit"
cp "$work/shot.png" "$work/before.png"

limited() {  # arguments: the game under the file size limit, SIGXFSZ ignored so that writes fail
  (ulimit -f "$limit_kib"; trap '' XFSZ; exec "$program" --headless --assets "$assets" --data-dir "$work/data" "$@") \
    >/dev/null 2>"$work/err"
}

limited --frames 30 --screenshot "$work/shot.png"
code=$?
[ "$code" -ne 0 ] || fail "a screenshot cut short by a full disk exited 0"
grep -q "^error: cannot write the screenshot $work/shot.png: .*File too large" "$work/err" \
  || fail "no error line for the screenshot: $(cat "$work/err")"
cmp -s "$work/shot.png" "$work/before.png" || fail "the picture that was there was replaced by a torn one"

printf 'wait 0.2\nscreenshot %s\nwait 0.2\ndump %s\nquit\n' "$work/scripted.png" "$work/after.txt" > "$work/shot.script"
limited --frames 600 --script "$work/shot.script"
code=$?
[ "$code" -eq 0 ] || fail "a script's failed screenshot changed the exit code to $code: $(cat "$work/err")"
[ "$(grep -c "cannot write the screenshot $work/scripted.png" "$work/err")" -eq 1 ] \
  || fail "not one error line for the script's screenshot: $(cat "$work/err")"
[ -e "$work/scripted.png" ] && fail "a torn screenshot was left from the script"
[ -s "$work/after.txt" ] || fail "the script did not go on after its screenshot"
leftovers="$(find "$work" -name '*.tmp-*')"
[ -z "$leftovers" ] || fail "temporary files stayed: $leftovers"
echo "e2e screenshot on a full disk: ok"
