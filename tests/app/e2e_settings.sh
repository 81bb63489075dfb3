#!/usr/bin/env bash
# The settings screen end to end, over restarts on one data directory: each switch's effect, the
# music and sound switches agreeing with the puzzle screen's buttons both ways, the choices kept
# in their own file, and "Reset progress" moving the progress file aside, never over an earlier one.
set -u
program="$1"
assets="$2"
source "$(dirname "$0")/lib.sh"
data="$work/data"
save="$data/wadata.txt"

run() {  # script name: runs it to its end
  "$program" --headless --verbose --frames 3000 --assets "$assets" --data-dir "$data" --script "$work/$1.script" \
      >"$work/$1.out" 2>"$work/$1.err" || fail "the $1 run exited $?: $(cat "$work/$1.err")"
  [ -s "$work/$1.err" ] && fail "the $1 run wrote to stderr: $(cat "$work/$1.err")"
}
flat() { tr -d ' \n' < "$work/$1"; }
has() {  # dump, pattern, what
  flat "$1" | grep -q -- "$2" || fail "$3: $(flat "$1" | head -c 1500)"
}
box() {  # dump, object name: the first box of that name, "left bottom width height"
  grep -m1 " $2 \[" "$work/$1" | sed 's/.*\[\(.*\)\]/\1/'
}
width() { box "$1" "$2" | cut -d' ' -f3; }
sparks() { grep ' Spark \[' "$work/$1"; }  # every dot of the ending's fireworks, where it is
open_settings() { printf 'wait 1.5\npress SettingsButton\nwait 0.6\n'; }
# The first puzzle of the shipped content has the words hit, sit and this.
open_puzzle() { printf 'press PlayButton\nwait 1\npress SubLevel1\nwait 1.5\n'; }

# A fresh install; the rate prompt, already answered, stays out of the way.
printf 'wait 0.5\nquit\n' > "$work/install.script"
run install
printf '{"m_stopRateGame":true,"m_counter":0}' > "$data/ratedata.txt"

# 1. Every switch flipped on the settings screen; Escape closes it.
{ open_settings
  for name in MusicSwitch SoundSwitch ReducedMotionSwitch LargerTextSwitch; do printf 'press %s\nwait 0.3\n' "$name"; done
  printf 'wait 1\ndump %s\nkey escape\nwait 0.5\ndump %s\nquit\n' "$work/chosen.json" "$work/closed.json"; } > "$work/choose.script"
run choose
has chosen.json '"settings":{"music":false,"sound":false,"reducedMotion":true,"largerText":true,"screenOpen":true,"confirmationOpen":false}' \
  "the switches did not all flip"
has chosen.json '"openViews":\["main","settings"\]' "the settings screen is not open over the main menu"
has chosen.json '{"name":"bgm_menu","kind":"music","volume":0.0}' "the music still sounds with its switch off"
has closed.json '"screenOpen":false' "Escape did not close the settings screen"
[ "$(cat "$data/settingsdata.txt")" = '{"ReducedMotion":true,"LargerText":true}' ] ||
  fail "the settings file holds $(cat "$data/settingsdata.txt")"
grep -q '"IsSfxOn":false,"IsBgmOn":false' "$save" || fail "the sound switches were not saved with the progress"

# 2. The next run keeps them: the menu stands still, the board's letters are larger and fit their
#    boxes, the word still reaches the board, the puzzle screen's sound button turns the sound on,
#    and the ending's fireworks stand still while its banner and coins come in.
{ printf 'wait 1.5\ndump %s\nwait 1\ndump %s\ndump %s\n' "$work/still1.txt" "$work/still2.txt" "$work/kept.json"
  open_puzzle
  printf 'spell hit\nwait 1\ndump %s\ndump %s\npress SoundButton\nwait 0.3\n' "$work/larger.txt" "$work/larger.json"
  printf 'spell sit\nwait 0.8\nspell this\nwait 2.5\ndump %s\nwait 0.5\ndump %s\ndump %s\nquit\n' \
    "$work/ending1.txt" "$work/ending2.txt" "$work/ending.json"; } > "$work/kept.script"
run kept
has kept.json '"music":false,"sound":false,"reducedMotion":true,"largerText":true' "the settings were not kept"
for part in Cloud1 Cloud2 Title particle0; do
  [ "$(box still1.txt "$part")" = "$(box still2.txt "$part")" ] ||
    fail "$part moves with reduced motion: $(box still1.txt "$part") then $(box still2.txt "$part")"
done
has larger.json '{"word":"hit","revealed":\[0,1,2\]}' "the word did not reach the board"
larger_glyph="$(width larger.txt glyph)"
letter_box="$(width larger.txt box)"
[ "$larger_glyph" -le "$letter_box" ] || fail "a larger letter ($larger_glyph) is wider than its box ($letter_box)"
has ending.json '"openViews":\["ending"\]' "the puzzle did not end"
has ending.json '"coins":10' "the ending did not pay"
[ -n "$(sparks ending1.txt)" ] || fail "the ending has no fireworks: $(head -c 800 "$work/ending1.txt")"
[ "$(sparks ending1.txt)" = "$(sparks ending2.txt)" ] || fail "the ending's fireworks move with reduced motion"
[ "$(box ending1.txt Sparkle0)" = "$(box ending2.txt Sparkle0)" ] || fail "the ending's sparkles twinkle with reduced motion"

# 3. The settings screen shows the sound the puzzle screen turned on. Reduced motion and larger
#    text off again: the menu moves, the fireworks go off, the letters are their usual size.
{ open_settings
  printf 'dump %s\npress ReducedMotionSwitch\nwait 0.3\npress LargerTextSwitch\nwait 0.3\nkey escape\nwait 0.5\n' \
    "$work/agreed.json"
  printf 'dump %s\nwait 1\ndump %s\n' "$work/moving1.txt" "$work/moving2.txt"
  # The puzzle again, played afresh.
  open_puzzle
  printf 'spell hit\nwait 1\ndump %s\nspell sit\nwait 0.8\nspell this\nwait 2.5\ndump %s\nwait 0.5\ndump %s\nquit\n' \
    "$work/usual.txt" "$work/ending3.txt" "$work/ending4.txt"; } > "$work/usual.script"
run usual
has agreed.json '"music":false,"sound":true' "the settings screen does not show the sound the puzzle screen turned on"
[ "$(box moving1.txt Cloud1)" != "$(box moving2.txt Cloud1)" ] || fail "the clouds stand still without reduced motion"
[ "$(box moving1.txt Title)" != "$(box moving2.txt Title)" ] || fail "the title does not bob without reduced motion"
[ "$(sparks ending3.txt)" != "$(sparks ending4.txt)" ] || fail "the fireworks stand still without reduced motion"
usual_glyph="$(width usual.txt glyph)"
[ "$usual_glyph" -lt "$larger_glyph" ] || fail "larger text did not make the letters larger: $usual_glyph, then $larger_glyph"

# 4. Two resets: each moves the progress file aside under a name of its own; nothing else changes.
sed -i 's/^{"Coins":[0-9]*,/{"Coins":500,/' "$save"
before="$(cat "$save")"
settings_before="$(cat "$data/settingsdata.txt")"
{ open_settings
  printf 'press ResetProgressButton\nwait 0.6\npress ResetCancelButton\nwait 0.6\ndump %s\n' "$work/cancelled.json"
  printf 'press ResetProgressButton\nwait 0.6\ndump %s\npress ResetConfirmButton\nwait 1.5\ndump %s\n' \
    "$work/asked.json" "$work/reset1.json"
  printf 'press SettingsButton\nwait 0.6\npress ResetProgressButton\nwait 0.6\npress ResetConfirmButton\nwait 1.5\nquit\n'; } \
  > "$work/reset.script"
run reset
has cancelled.json '"screenOpen":true,"confirmationOpen":false' "Cancel did not close the confirmation alone"
has cancelled.json '"coins":500' "Cancel reset the progress"
has asked.json '"confirmationOpen":true' "the reset does not ask first"
has reset1.json '"coins":0' "the reset did not start the progress afresh"
has reset1.json '"screenOpen":false' "the menu shown after the reset still has the settings open"
aside=( "$data"/wadata-*.txt )
[ "${#aside[@]}" -eq 2 ] || fail "two resets kept ${#aside[@]} files aside: ${aside[*]}"
# One holds the progress as it was, the other the fresh progress the first reset started.
played=0
for kept in "${aside[@]}"; do
  if [ "$(cat "$kept")" = "$before" ]; then played=$((played + 1))
  else grep -q '"CurSubLevel":-1' "$kept" || fail "$kept holds neither the old nor the fresh progress"; fi
done
[ "$played" -eq 1 ] || fail "the progress as it was is not kept aside once: ${aside[*]}"
[ "$(grep -c 'progress is reset; the old progress is kept as' "$work/reset.out")" -eq 2 ] ||
  fail "the resets did not say where the old progress is: $(cat "$work/reset.out")"
[ "$(cat "$data/settingsdata.txt")" = "$settings_before" ] || fail "a reset changed the settings file"
grep -q '"CurSubLevel":-1' "$save" || fail "the progress file after the reset is not fresh: $(head -c 300 "$save")"
echo "e2e settings: ok"
