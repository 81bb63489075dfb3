#!/usr/bin/env bash
# Odd things where a file is expected, and settings no run can play with. A directory, an endless
# device, a FIFO without a writer or a file past its limit as --settings or --script is one line
# naming it and exit 2, at once; the same in place of the shipped settings file is one warning and
# the game as shipped. A frame or window setting out of its range is one warning naming it, and
# the game plays on its default.
set -u
program="$1"
assets="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/directory"
mkfifo "$work/fifo"
truncate -s 5M "$work/oversize"  # past the settings' 1 MB and the scripts' 4 MB

# A run that cannot go on must say so at once: a FIFO that held the start would stop it here.
run() {  # arguments: runs headless for a few frames; sets code and leaves stderr in $work/err
  timeout 30 "$program" --headless --frames 5 --assets "$assets" --data-dir "$work/data" "$@" \
      >/dev/null 2>"$work/err"
  code=$?
  [ "$code" -eq 124 ] && fail "'$*' did not return: $(cat "$work/err")"
  return 0
}
one_line() {  # what: stderr is one line
  [ "$(wc -l < "$work/err")" -eq 1 ] || fail "$1 is not one line: $(cat "$work/err")"
}

for option in --settings --script; do
  for file in "$work/directory" /dev/zero "$work/fifo" "$work/oversize"; do
    run "$option" "$file"
    [ "$code" -eq 2 ] || fail "$option $file exited $code, expected 2: $(cat "$work/err")"
    one_line "$option $file"
    grep -qF "$file" "$work/err" || fail "$option $file: the line does not name the file: $(cat "$work/err")"
  done
done

# The shipped settings file turned into something else: the built-in copy, and one warning.
for kind in directory fifo oversize; do
  rm -rf "$work/assets"
  mkdir "$work/assets"
  for entry in "$assets"/*; do ln -s "$(cd "$(dirname "$entry")" && pwd)/$(basename "$entry")" "$work/assets/"; done
  rm "$work/assets/settings.json"
  case "$kind" in
    directory) mkdir "$work/assets/settings.json" ;;
    fifo) mkfifo "$work/assets/settings.json" ;;
    oversize) truncate -s 2M "$work/assets/settings.json" ;;
  esac
  timeout 30 "$program" --headless --frames 60 --assets "$work/assets" --data-dir "$work/data-$kind" \
      >/dev/null 2>"$work/err"
  code=$?
  [ "$code" -eq 0 ] || fail "a shipped settings file that is a $kind: exit $code, $(cat "$work/err")"
  one_line "a shipped settings file that is a $kind"
  grep -q '^warning: settings: the defaults file cannot be used' "$work/err" || fail "unexpected: $(cat "$work/err")"
done

# Each bad value is one warning naming it, and the default: the script's wait ends, its dump
# comes and the run ends as asked. A step of 0 (or one no float holds) used to stop time, and
# a window size out of range used to end even a headless run with exit 1.
printf 'wait 0.5\ndump %s\nquit\n' "$work/state.json" > "$work/play.script"
while read -r group key value; do
  printf '{"%s": {"%s": %s}}' "$group" "$key" "$value" > "$work/bad.json"
  rm -f "$work/state.json"
  "$program" --headless --frames 600 --assets "$assets" --data-dir "$work/data" --settings "$work/bad.json" \
      --script "$work/play.script" >/dev/null 2>"$work/err"
  code=$?
  [ "$code" -eq 0 ] || fail "$group.$key $value: exit $code, $(cat "$work/err")"
  one_line "$group.$key $value"
  grep -q "^warning: settings: \"$group.$key\" must be from .*, not .*; the default .* is used$" "$work/err" \
    || fail "$group.$key $value: $(cat "$work/err")"
  [ -s "$work/state.json" ] || fail "$group.$key $value: the game did not play"
done <<'CASES'
frame fixed_step_seconds 0
frame fixed_step_seconds -0.016
frame fixed_step_seconds 1e-300
frame max_step_seconds 0
frame max_step_seconds -1
frame target_fps 0
frame target_fps -60
window width 0
window width 100000
window height -960
CASES
echo "cli odd input: ok"
