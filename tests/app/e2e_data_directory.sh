#!/usr/bin/env bash
# Who may write the data directory. While one copy of the game runs on it, a second one says so in
# one line and exits 1 before it reads or writes anything there, so that its exit save cannot put
# the first one's progress back; the lock goes with the first copy, however it ends. Without a
# data directory (no XDG_DATA_HOME or HOME that names one) a run says so and saves nothing, least
# of all in the directory it was started from.
set -u
program="$(realpath "$1")"
assets="$(realpath "$2")"
source "$(dirname "$0")/lib.sh"
data="$work/data"

start() {  # a first copy that plays the first puzzle's first word and then idles
  printf 'wait 1.5\npress PlayButton\nwait 1\npress SubLevel1\nwait 1.5\nspell hit\nwait 0.8\npause\ndump %s\nwait 100000\n' \
    "$work/marker.json" > "$work/first.script"
  rm -f "$work/marker.json"
  "$program" --headless --frames 100000000 --assets "$assets" --data-dir "$data" --script "$work/first.script" \
      >/dev/null 2>"$work/first.err" &
  running=$!
  wait_for "$work/marker.json" "$work/first.err"
}
second() {  # expected exit code: a second copy on the same directory, which would start afresh
  "$program" --headless --frames 120 --assets "$assets" --data-dir "$data" >/dev/null 2>"$work/second.err"
  code=$?
  [ "$code" -eq "$1" ] || fail "the second copy exited $code, expected $1: $(cat "$work/second.err")"
}

start
cp "$data/wadata.txt" "$work/before.txt"
second 1
[ "$(wc -l < "$work/second.err")" -eq 1 ] || fail "the second copy said more than one line: $(cat "$work/second.err")"
grep -qF "another copy of the game is running on the data directory $data" "$work/second.err" \
  || fail "the second copy does not say why: $(cat "$work/second.err")"
cmp -s "$data/wadata.txt" "$work/before.txt" || fail "the second copy changed the save"
kill -TERM "$running"
wait "$running" || fail "the first copy did not end cleanly: $(cat "$work/first.err")"
running=""
tr -d ' \n' < "$data/wadata.txt" | grep -q '{"Word":"hit","Revealed":\[0,1,2\]}' || fail "the first copy's word was lost"

# The lock went with the first copy; it also goes with one killed outright.
second 0
start
kill -KILL "$running"
wait "$running" 2>/dev/null
running=""
second 0
[ -s "$work/second.err" ] && fail "a copy after a killed one wrote to stderr: $(cat "$work/second.err")"

# No data directory: one warning, the game plays, and nothing appears where it was started.
mkdir "$work/cwd"
(cd "$work/cwd" && env -u HOME XDG_DATA_HOME=relative "$program" --headless --frames 120 --assets "$assets" \
    >/dev/null 2>"$work/nohome.err")
code=$?
[ "$code" -eq 0 ] || fail "a run without a data directory exited $code: $(cat "$work/nohome.err")"
[ "$(wc -l < "$work/nohome.err")" -eq 1 ] || fail "not one line: $(cat "$work/nohome.err")"
grep -q 'this run does not save' "$work/nohome.err" || fail "the run does not say it does not save: $(cat "$work/nohome.err")"
[ -z "$(ls -A "$work/cwd")" ] || fail "a run without a data directory wrote in its working directory: $(ls -A "$work/cwd")"
echo "e2e data directory: ok"
