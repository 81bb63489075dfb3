#!/usr/bin/env bash
# The terminal stays quiet and the log goes to a file: a headless run prints nothing but warnings
# and errors, every line lands in glimora-word.log in the state directory ($XDG_STATE_HOME, else
# ~/.local/state, a relative XDG_STATE_HOME ignored), each start moves the last two runs' files to
# .log.1 and .log.2, --verbose prints every line as well, a log that cannot be kept is one
# warning while the game plays on, and no library's own complaints reach the terminal.
set -u
program="$(realpath "$1")"
assets="$(realpath "$2")"
fail() { echo "FAIL: $*" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/cwd"
cd "$work/cwd"

run() {  # frames, then the environment's changes; the output in $work/out and $work/err
  local frames="$1"; shift
  env "$@" "$program" --headless --frames "$frames" --assets "$assets" --data-dir "$work/data" \
      >"$work/out" 2>"$work/err" || fail "the run of $frames frames exited $?: $(cat "$work/err")"
}

# A first run says nothing; its log file holds everything, the first frame included.
logs="$work/state/glimora-word"
run 3 XDG_STATE_HOME="$work/state"
[ -s "$work/out" ] && fail "a quiet run printed: $(cat "$work/out")"
[ -s "$work/err" ] && fail "a quiet run wrote to stderr: $(cat "$work/err")"
grep -q '^the first frame is done, ' "$logs/glimora-word.log" || fail "no first frame in the log: $(cat "$logs/glimora-word.log")"
grep -q '^stopped after 3 frames$' "$logs/glimora-word.log" || fail "the log lacks the run's end: $(cat "$logs/glimora-word.log")"

# The last three runs are kept, the newest in the plain name.
run 4 XDG_STATE_HOME="$work/state"
run 5 XDG_STATE_HOME="$work/state"
run 6 XDG_STATE_HOME="$work/state"
for kept in "glimora-word.log:6" "glimora-word.log.1:5" "glimora-word.log.2:4"; do
  grep -q "^stopped after ${kept#*:} frames\$" "$logs/${kept%%:*}" || fail "${kept%%:*} is not the run of ${kept#*:} frames"
done
[ "$(ls "$logs" | wc -l)" -eq 3 ] || fail "not three runs kept: $(ls "$logs")"

# --verbose prints every line too.
env XDG_STATE_HOME="$work/state" "$program" --verbose --headless --frames 2 --assets "$assets" --data-dir "$work/data" \
    >"$work/out" 2>"$work/err" || fail "the verbose run exited $?"
grep -q '^the first frame is done, ' "$work/out" || fail "--verbose did not print the first frame: $(cat "$work/out")"
grep -q '^the first frame is done, ' "$logs/glimora-word.log" || fail "--verbose kept no log file"

# A relative XDG_STATE_HOME is ignored: the log goes to the home's state folder, nothing to the
# working directory.
run 2 XDG_STATE_HOME=relative HOME="$work/home"
grep -q '^stopped after 2 frames$' "$work/home/.local/state/glimora-word/glimora-word.log" \
  || fail "no log in ~/.local/state with a relative XDG_STATE_HOME"
[ -z "$(ls -A "$work/cwd")" ] || fail "the run wrote in its working directory: $(ls -A "$work/cwd")"

# A state folder that cannot be made (a file is in its way) is one warning, and the game plays.
touch "$work/blocked"
run 2 XDG_STATE_HOME="$work/blocked"
[ "$(wc -l < "$work/err")" -eq 1 ] || fail "not one line for a log that cannot be kept: $(cat "$work/err")"
grep -q '^warning: this run keeps no log file: cannot create ' "$work/err" || fail "an unexpected warning: $(cat "$work/err")"
grep -q '"CurSubLevel"' "$work/data/wadata.txt" || fail "the game did not play on"
# A window on a machine without a sound card: the sound library's own complaints stay off the
# terminal, which shows the game's warnings alone.
env XDG_STATE_HOME="$work/state" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa "$program" --frames 5 --assets "$assets" \
    --data-dir "$work/data" >"$work/out" 2>"$work/err" || fail "the windowed run exited $?: $(cat "$work/err")"
[ -s "$work/out" ] && fail "a quiet windowed run printed: $(cat "$work/out")"
grep -Ev '^(warning|error): ' "$work/err" && fail "lines not of the game's on stderr: $(cat "$work/err")"
echo "e2e log file: ok"
