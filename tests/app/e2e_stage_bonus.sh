#!/usr/bin/env bash
# The stage bonus survives the app ending before it is claimed: the last puzzle of the first stage
# is solved, and the app quits on the level-complete screen, where the progress is saved with the
# puzzle complete. The next run offers the bonus over the first puzzle the player opens, and
# claiming it pays the ten coins once.
set -u
program="$1"
assets="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
save="$data/wadata.txt"

run() {  # script name
  "$program" --headless --frames 6000 --assets "$assets" --data-dir "$data" --script "$work/$1.script" \
      >"$work/$1.out" 2>"$work/$1.err" || fail "the $1 run exited $?: $(cat "$work/$1.err")"
  [ -s "$work/$1.err" ] && fail "the $1 run wrote to stderr: $(cat "$work/$1.err")"
}
flat() { tr -d ' \n' < "$1"; }

# A fresh install, moved on to the last puzzle of the first stage with every puzzle open and coins
# for hints; the rate prompt, already answered, stays out of the way.
printf 'wait 0.5\nquit\n' > "$work/install.script"
run install
sed -i -e 's/^{"Coins":0,"CurStage":0,"CurLevel":0,"CurSubLevel":-\{0,1\}[0-9]*,/{"Coins":3000,"CurStage":0,"CurLevel":4,"CurSubLevel":9,/' \
    -e 's/"HasUnlocked":false/"HasUnlocked":true/g' "$save"
grep -q '^{"Coins":3000,"CurStage":0,"CurLevel":4,"CurSubLevel":9,' "$save" || fail "the save could not be prepared: $(head -c 300 "$save")"
printf '{"m_stopRateGame":true,"m_counter":0}' > "$data/ratedata.txt"

# 1. Hints until the puzzle is solved, the ending, and the app ends there.
{ printf 'wait 1.5\npress PlayButton\nwait 1\npress SubLevel10\nwait 1.5\ndump %s\n' "$work/start.json"
  for _ in $(seq 20); do printf 'press HintButton\nwait 0.3\n'; done
  printf 'wait 5\ndump %s\nquit\n' "$work/ending.json"; } > "$work/solve.script"
run solve
flat "$work/start.json" | grep -q '"stage":0,"level":4,"subLevel":9' || fail "the stage's last puzzle did not open: $(cat "$work/start.json")"
flat "$work/ending.json" | grep -q '"openViews":\["ending"\]' || fail "the ending is not open: $(cat "$work/ending.json")"
coins="$(flat "$work/ending.json" | sed -n 's/.*"coins":\([0-9]*\).*/\1/p')"
[ -n "$coins" ] || fail "no coins in the ending's dump"
tr -d ' \n' < "$save" | grep -q '"PendingBonusStage":0' || fail "the bonus on offer was not saved: $(tail -c 200 "$save")"

# 2. The next run: the bonus comes up over the puzzle, and the claim pays.
{ printf 'wait 1.5\npress PlayButton\nwait 1\npress SubLevel1\nwait 1.5\ndump %s\n' "$work/offer.json"
  printf 'press Claim\nwait 1\ndump %s\nquit\n' "$work/claimed.json"; } > "$work/claim.script"
run claim
flat "$work/offer.json" | grep -q '"openViews":\["bonus"\]' || fail "the bonus is not offered after the restart: $(cat "$work/offer.json")"
flat "$work/claimed.json" | grep -q "\"coins\":$((coins + 10))," || fail "claiming did not pay ten coins over $coins: $(cat "$work/claimed.json")"
flat "$work/claimed.json" | grep -q '"openViews":\[\]' || fail "the bonus stayed open after the claim: $(cat "$work/claimed.json")"
tr -d ' \n' < "$save" | grep -q '"PendingBonusStage":-1' || fail "the claimed bonus is still on offer: $(tail -c 200 "$save")"

# 3. Once claimed, it is not offered again.
printf 'wait 1.5\npress PlayButton\nwait 1\npress SubLevel2\nwait 1.5\ndump %s\nquit\n' "$work/again.json" > "$work/again.script"
run again
flat "$work/again.json" | grep -q '"openViews":\[\]' || fail "the bonus was offered twice: $(cat "$work/again.json")"
echo "e2e stage bonus: ok"
