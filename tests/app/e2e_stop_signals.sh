#!/usr/bin/env bash
# INT (Ctrl+C), TERM (a shutdown) and HUP (the terminal or the session closed) each end a run
# cleanly, with exit 0 and the word just found saved; the game saves no sooner by itself. Standard
# output piped into a reader that has gone (SIGPIPE) does not end a run, nor lose its save.
set -u
program="$1"
assets="$2"
source "$(dirname "$0")/lib.sh"

for signal in INT TERM HUP; do
  data="$work/data-$signal"
  marker="$work/$signal.json"
  printf 'wait 1.5\npress PlayButton\nwait 1\npress SubLevel1\nwait 1.5\nspell hit\nwait 0.8\ndump %s\nwait 100000\n' \
    "$marker" > "$work/play.script"
  "$program" --headless --frames 100000000 --assets "$assets" --data-dir "$data" --script "$work/play.script" \
      >/dev/null 2>"$work/err" &
  running=$!
  wait_for "$marker" "$work/err"
  tr -d ' \n' < "$data/wadata.txt" | grep -q '{"Word":"hit","Revealed":\[0,1,2\]}' \
    && fail "the word was saved before SIG$signal came, so this shows nothing"
  kill -"$signal" "$running"
  wait "$running"
  status=$?
  running=""
  [ "$status" -eq 0 ] || fail "SIG$signal ended the run with exit $status: $(cat "$work/err")"
  [ -s "$work/err" ] && fail "the SIG$signal run wrote to stderr: $(cat "$work/err")"
  tr -d ' \n' < "$data/wadata.txt" | grep -q '{"Word":"hit","Revealed":\[0,1,2\]}' \
    || fail "SIG$signal lost the word just found"
done
printf 'wait 1.5\npress PlayButton\nwait 1\npress SubLevel1\nwait 1.5\nspell hit\nwait 1\n' > "$work/play.script"
"$program" --headless --frames 600 --assets "$assets" --data-dir "$work/data-pipe" --script "$work/play.script" \
    2>"$work/err" | true
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || fail "a closed standard output ended the run with exit $status: $(cat "$work/err")"
tr -d ' \n' < "$work/data-pipe/wadata.txt" | grep -q '{"Word":"hit","Revealed":\[0,1,2\]}' \
  || fail "a run with a closed standard output lost the word it found"
echo "e2e stop signals: ok"
