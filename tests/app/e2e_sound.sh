#!/usr/bin/env bash
# The sounds of a puzzle's end, headless, on the shipped content: the last word of the first
# puzzle typed in a single frame, its letters twice over with backspaces between, keeps all eight
# effect players busy with letter blips, and still the word's "correct", the ending's fanfare and
# its looping fireworks play.
set -u
program="$1"
assets="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/typed.script" <<SCRIPT
wait 1.5
press PlayButton
wait 1
press SubLevel1
wait 1.5
spell hit
wait 0.8
spell sit
wait 0.8
key t
key h
key i
key s
key backspace
key backspace
key backspace
key backspace
key t
key h
key i
key s
key return
wait 0.1
dump $work/solved.json
wait 1.2
dump $work/fireworks.json
quit
SCRIPT
"$program" --headless --frames 2000 --assets "$assets" --data-dir "$work/data" --script "$work/typed.script" \
    >/dev/null 2>"$work/err" || fail "the run exited $?: $(cat "$work/err")"
[ -s "$work/err" ] && fail "the run wrote to stderr: $(cat "$work/err")"

plays() {  # file, clip name
  tr -d ' \n' < "$1" | grep -q "{\"name\":\"$2\",\"kind\":\"effect\"" || fail "$2 does not play: $(cat "$1")"
}
tr -d ' \n' < "$work/solved.json" | grep -q '"openViews":\["ending"\]' || fail "the puzzle did not end: $(cat "$work/solved.json")"
plays "$work/solved.json" connect
plays "$work/solved.json" correct
plays "$work/solved.json" ending
plays "$work/fireworks.json" fireworks
plays "$work/fireworks.json" ending
echo "e2e sound: ok"
