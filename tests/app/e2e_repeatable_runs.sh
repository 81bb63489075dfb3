#!/usr/bin/env bash
# A headless run repeats itself: one script played twice gives the same screenshot and dump bytes
# (the wheel's shuffle, the particles and the bot all come from the run's seed), and --seed gives
# another run that repeats in its turn.
#
#   e2e_repeatable_runs.sh PROGRAM ASSETS_DIR
set -euo pipefail
program="$1"
assets="$2"
source "$(dirname "$0")/lib.sh"

play() {  # play NAME [OPTIONS...]: the first puzzle, a word spelled, a picture and a dump
  local name="$1"; shift
  mkdir -p "$work/$name"
  printf 'wait 1.5\npress PlayButton\nwait 1\npress SubLevel1\nwait 2\nspell hit\nwait 0.5\nscreenshot %s\ndump %s\nquit\n' \
    "$work/$name.png" "$work/$name.json" > "$work/$name.script"
  "$program" --headless --frames 2000 --assets "$assets" --data-dir "$work/$name" --script "$work/$name.script" "$@" \
    >/dev/null 2>"$work/$name.err" || fail "the run $name exited $?: $(cat "$work/$name.err")"
}

play first
play again
cmp -s "$work/first.png" "$work/again.png" || fail "two headless runs of one script drew different pictures"
cmp -s "$work/first.json" "$work/again.json" || fail "two headless runs of one script left different states"
play seeded --seed 5
play seeded-again --seed 5
cmp -s "$work/seeded.png" "$work/seeded-again.png" || fail "two runs with --seed 5 drew different pictures"
cmp -s "$work/first.png" "$work/seeded.png" && fail "--seed 5 drew the same picture as the default seed"
echo "headless runs repeat themselves, and --seed gives another run that repeats"
