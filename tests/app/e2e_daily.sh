#!/usr/bin/env bash
# The day's puzzle end to end with --date: it is played through with swipes from the main menu's
# button, pays 25 coins and starts a streak; the next day's puzzle makes the streak 2; the same
# day again and a clock set back pay nothing and leave the streak file as it was. A date that is
# not a day is one line on stderr and exit 2.
set -u
program="$1"
assets="$2"
source "$(dirname "$0")/lib.sh"
data="$work/data"

run() {  # script name, date: runs the script to its end
  "$program" --headless --frames 6000 --assets "$assets" --data-dir "$data" --date "$2" --script "$work/$1.script" \
      >"$work/$1.out" 2>"$work/$1.err" || fail "the $1 run exited $?: $(cat "$work/$1.err")"
  [ -s "$work/$1.err" ] && fail "the $1 run wrote to stderr: $(cat "$work/$1.err")"
}
flat() { tr -d ' \n' < "$1"; }
# The dump's daily puzzle words, one a line.
daily_words() { flat "$1" | sed -n 's/.*"daily":{[^}]*"words":\[\([^]]*\)\].*/\1/p' | tr -d '"' | tr ',' '\n'; }
# Opens the day's puzzle from the main menu and finds every word of it, then the ending.
play_day() {  # name, date
  printf 'wait 1\ndump %s\nquit\n' "$work/$1-menu.json" > "$work/$1-menu.script"
  run "$1-menu" "$2"
  words="$(daily_words "$work/$1-menu.json")"
  [ -n "$words" ] || fail "the $1 menu's dump names no daily words: $(cat "$work/$1-menu.json")"
  { printf 'wait 1.5\npress DailyButton\nwait 1.5\n'
    for word in $words; do printf 'spell %s\nwait 0.8\n' "$word"; done
    printf 'wait 4\ndump %s\npress Next\nwait 1.5\ndump %s\nquit\n' "$work/$1-end.json" "$work/$1-back.json"; } > "$work/$1.script"
  run "$1" "$2"
}

# A fresh install; the rate prompt, already answered, stays out of the way.
printf 'wait 0.5\nquit\n' > "$work/install.script"
run install 2027-03-14
printf '{"m_stopRateGame":true,"m_counter":0}' > "$data/ratedata.txt"
[ -f "$data/dailydata.txt" ] || fail "the first run did not create dailydata.txt"

# 1. The first day: 25 coins, a streak of 1, back on the main menu with the day done.
play_day first 2027-03-14
flat "$work/first-end.json" | grep -q '"openViews":\["ending"\]' || fail "the day's ending is not open: $(cat "$work/first-end.json")"
flat "$work/first-end.json" | grep -q '"coins":25,' || fail "the first day did not pay 25 coins: $(cat "$work/first-end.json")"
flat "$work/first-end.json" | grep -q '"date":"2027-03-14","puzzle":71,"playing":true,"done":true,"streak":1,"bestStreak":1' \
  || fail "the first day is not done with a streak of 1: $(cat "$work/first-end.json")"
flat "$work/first-back.json" | grep -q '"scene":"Menu"' || fail "the ending did not go back to the menu: $(cat "$work/first-back.json")"
flat "$work/first-back.json" | grep -q '"openViews":\["main"' || fail "the menu does not show the main menu: $(cat "$work/first-back.json")"
flat "$work/first-back.json" | grep -q '"puzzle":{"stage":0,"level":0,"subLevel":-1}' \
  || fail "the day's puzzle moved the levels' progress: $(cat "$work/first-back.json")"
grep -q '"LastCompleted":"2027-03-14","Streak":1,"BestStreak":1' "$data/dailydata.txt" || fail "dailydata.txt: $(cat "$data/dailydata.txt")"
grep -q '^{"Coins":25,' "$data/wadata.txt" || fail "the coins were not saved: $(head -c 200 "$data/wadata.txt")"

# 2. The next day: another puzzle, the streak 2.
play_day second 2027-03-15
flat "$work/second-end.json" | grep -q '"coins":50,' || fail "the second day did not pay 25 coins: $(cat "$work/second-end.json")"
flat "$work/second-end.json" | grep -q '"date":"2027-03-15","puzzle":72,"playing":true,"done":true,"streak":2,"bestStreak":2' \
  || fail "the second day did not make the streak 2: $(cat "$work/second-end.json")"
[ "$(daily_words "$work/second-menu.json")" != "$(daily_words "$work/first-menu.json")" ] || fail "two days had the same puzzle"

# 3. The same day again, then a clock set back: played through, nothing paid, the file as it was.
play_day again 2027-03-15
flat "$work/again-end.json" | grep -q '"coins":50,' || fail "the same day paid twice: $(cat "$work/again-end.json")"
cp "$data/dailydata.txt" "$work/streak-before.txt"
play_day behind 2027-03-10
flat "$work/behind-end.json" | grep -q '"openViews":\["ending"\]' || fail "the puzzle of a day before could not be played"
flat "$work/behind-end.json" | grep -q '"coins":50,' || fail "a clock set back paid: $(cat "$work/behind-end.json")"
grep -q '"LastCompleted":"2027-03-15","Streak":2,"BestStreak":2' "$data/dailydata.txt" \
  || fail "a clock set back changed the streak: $(cat "$data/dailydata.txt")"
cmp -s "$data/dailydata.txt" "$work/streak-before.txt" || fail "a clock set back changed dailydata.txt: $(cat "$data/dailydata.txt")"
ls "$data" | grep -q corrupt && fail "a daily file was kept aside"

# 4. A date that is not a day of the calendar.
"$program" --headless --frames 5 --assets "$assets" --data-dir "$data" --date 2027-02-29 >/dev/null 2>"$work/bad.err"
code=$?
[ "$code" -eq 2 ] || fail "a bad --date exited $code"
[ "$(cat "$work/bad.err")" = "glimora-word: option --date needs a day of the calendar as YYYY-MM-DD, not '2027-02-29'" ] \
  || fail "a bad --date said: $(cat "$work/bad.err")"
echo "e2e daily: ok"
