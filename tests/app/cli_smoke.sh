#!/usr/bin/env bash
# The program on a machine with no display and no sound card: a bounded headless run exits 0,
# and a bad option exits 2 with exactly one line on standard error.
set -u
program="$1"
assets="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A first run on a fresh data directory saves fresh progress there.
env -u DISPLAY -u WAYLAND_DISPLAY "$program" --headless --frames 120 --assets "$assets" \
    --data-dir "$work/data" >/dev/null 2>"$work/stderr" \
  || fail "headless run exited $?: $(cat "$work/stderr")"
[ -s "$work/stderr" ] && fail "headless run wrote to stderr: $(cat "$work/stderr")"
grep -q '"CurSubLevel":-1' "$work/data/wadata.txt" || fail "no fresh wadata.txt in the data directory"

# On a first launch the menu's music plays, audibly, on the simulated sound device, without a word
# on stderr: past its fade-in its volume is above 0.
printf 'wait 5\ndump %s\n' "$work/sound.json" > "$work/sound.script"
"$program" --headless --frames 600 --assets "$assets" --data-dir "$work/first" --script "$work/sound.script" \
    >/dev/null 2>"$work/stderr" || fail "sound run exited $?: $(cat "$work/stderr")"
[ -s "$work/stderr" ] && fail "sound run wrote to stderr: $(cat "$work/stderr")"
tr -d ' \n' < "$work/sound.json" > "$work/sound.flat"
grep -q '{"name":"bgm_menu","kind":"music","volume":' "$work/sound.flat" \
  || fail "the menu music does not play: $(cat "$work/sound.json")"
grep -Eq '\{"name":"bgm_menu","kind":"music","volume":(1(\.0+)?|0\.0*[1-9][0-9]*)\}' "$work/sound.flat" \
  || fail "the menu music plays silently: $(cat "$work/sound.json")"

# The window's host is a module beside the program: a program without it says so in one warning
# and runs without a window.
mkdir -p "$work/alone"
cp "$program" "$work/alone/"
SDL_VIDEODRIVER=dummy "$work/alone/$(basename "$program")" --verbose --frames 5 --assets "$assets" --data-dir "$work/data3" \
    >"$work/stdout" 2>"$work/stderr" || fail "a run without the SDL host exited $?: $(cat "$work/stderr")"
grep -q '^warning: no window can be opened (there is no .*glimora_sdl_host.so); the game runs without one$' "$work/stderr" \
  || fail "no warning of the missing SDL host: $(cat "$work/stderr")"
[ "$(wc -l < "$work/stderr")" -eq 1 ] || fail "more than the warning on stderr: $(cat "$work/stderr")"
grep -q '^the first frame is done, ' "$work/stdout" || fail "no first frame without a window: $(cat "$work/stdout")"

# Without the level content the game cannot start: one error line naming it, and a failing exit.
mkdir -p "$work/bare/text"
cp "$assets/settings.json" "$work/bare/"
ln -s "$(cd "$assets" && pwd)/sprites" "$work/bare/sprites"
"$program" --headless --frames 5 --assets "$work/bare" --data-dir "$work/data2" >/dev/null 2>"$work/stderr"
code=$?
[ "$code" -ne 0 ] || fail "a run without level content exited 0"
grep -q 'stagedata' "$work/stderr" || fail "the error does not name the level content: $(cat "$work/stderr")"
[ "$(wc -l < "$work/stderr")" -eq 1 ] || fail "more than one line on stderr: $(cat "$work/stderr")"

for bad in --bogus "--frames" "--frames=ten"; do
  err="$("$program" $bad 2>&1 >/dev/null)"
  code=$?
  [ "$code" -eq 2 ] || fail "'$bad' exited $code, expected 2"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "'$bad' printed more than one line: $err"
done
echo "cli smoke: ok"
