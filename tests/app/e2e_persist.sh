#!/usr/bin/env bash
# Progress made in the middle of a puzzle survives the ways a run can end without finishing it:
# the app is paused and then killed outright (as a phone does to a background app), it gets
# SIGTERM, or its frame limit runs out. Each time the next run finds the coins spent on a hint,
# the revealed letters and the bonus word where the last one left them, and the first puzzle's
# lesson does not come back once the player has swiped.
set -u
program="$1"
assets="$2"
source "$(dirname "$0")/lib.sh"
data="$work/data"
save="$data/wadata.txt"

run() {  # script name, frames: runs to its end
  "$program" --headless --frames "$2" --assets "$assets" --data-dir "$data" --script "$work/$1.script" \
      >"$work/$1.out" 2>"$work/$1.err" || fail "the $1 run exited $?: $(cat "$work/$1.err")"
  [ -s "$work/$1.err" ] && fail "the $1 run wrote to stderr: $(cat "$work/$1.err")"
}
start() {  # script name: runs in the background until stopped
  "$program" --headless --frames 100000000 --assets "$assets" --data-dir "$data" --script "$work/$1.script" \
      >"$work/$1.out" 2>"$work/$1.err" &
  running=$!
}
saved() {  # pattern, what: the save file, without spaces, holds the pattern
  tr -d ' \n' < "$save" | grep -q -- "$1" || fail "$2: $(head -c 800 "$save")"
}
# The first puzzle of the shipped content has the words hit, sit and this; "its" is a bonus word.
open_puzzle() {
  printf 'wait 1.5\npress PlayButton\nwait 1\npress SubLevel1\nwait 1.5\n'
}

# A fresh install, given coins for hints; the rate prompt, already answered, stays out of the way.
printf 'wait 0.5\nquit\n' > "$work/install.script"
run install 1000
[ -f "$save" ] || fail "the first run did not create the save file"
sed -i 's/^{"Coins":0,/{"Coins":250,/' "$save"
saved '^{"Coins":250,' "the coins could not be given"
printf '{"m_stopRateGame":true,"m_counter":0}' > "$data/ratedata.txt"

# 1. Play, pause, then be killed without another word.
{ open_puzzle; printf 'spell hit\nwait 0.8\nspell its\nwait 0.8\npress HintButton\nwait 0.8\n'
  printf 'pause\ndump %s\nwait 100000\n' "$work/paused.json"; } > "$work/paused.script"
start paused
wait_for "$work/paused.json" "$work/paused.err"
kill -KILL "$running"
wait "$running" 2>/dev/null
running=""
tr -d ' \n' < "$work/paused.json" | grep -q '"coins":150' || fail "the hint did not cost 100 coins: $(cat "$work/paused.json")"
saved '"Coins":150,' "the coins spent on the hint were lost"
saved '{"Word":"hit","Revealed":\[0,1,2\]}' "the found word was lost"
saved '{"Word":"sit","Revealed":\[0\]}' "the letter revealed by the hint was lost"
saved '"ExtraWords":{"Words":\["its"\],"Redeemed":\[\]}' "the bonus word was lost"
saved '"HasSeenTutorial":true' "the first swipe did not end the first puzzle's lesson for good"

# 2. The next run shows the puzzle as it was left, finds another word and gets SIGTERM.
{ open_puzzle; printf 'dump %s\nspell sit\nwait 0.8\ndump %s\nwait 100000\n' "$work/resumed.json" "$work/found.json"; } \
  > "$work/terminated.script"
start terminated
wait_for "$work/found.json" "$work/terminated.err"
kill -TERM "$running"
wait "$running"
status=$?
running=""
[ "$status" -eq 0 ] || fail "SIGTERM did not end the run cleanly: exit $status, $(cat "$work/terminated.err")"
[ -s "$work/terminated.err" ] && fail "the terminated run wrote to stderr: $(cat "$work/terminated.err")"
tr -d ' \n' < "$work/resumed.json" > "$work/resumed.flat"
grep -q '"coins":150' "$work/resumed.flat" || fail "the second run lost the coins: $(cat "$work/resumed.json")"
grep -q '{"word":"sit","revealed":\[0\]}' "$work/resumed.flat" || fail "the second run lost the hint: $(cat "$work/resumed.json")"
grep -q '"extraWords":\["its"\]' "$work/resumed.flat" || fail "the second run lost the bonus word: $(cat "$work/resumed.json")"
grep -q 'Swipe across' "$work/resumed.flat" && fail "the first puzzle's lesson came back after the player had swiped"
saved '{"Word":"sit","Revealed":\[0,1,2\]}' "the word found before SIGTERM was lost"
saved '{"Word":"this","Revealed":\[\]}\],"HasUnlocked":true,"HasComplete":false' "the puzzle is not saved as in play"

# 3. A run whose frame limit runs out in the middle of the puzzle keeps its last hint.
{ open_puzzle; printf 'press HintButton\nwait 100000\n'; } > "$work/limited.script"
run limited 600
saved '"Coins":50,' "the coins of a hint just before the frame limit were lost"
saved '{"Word":"this","Revealed":\[0\]}' "the letter of a hint just before the frame limit was lost"
echo "e2e persist: ok"
