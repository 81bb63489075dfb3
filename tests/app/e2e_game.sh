#!/usr/bin/env bash
# The real game end to end, headless, on the shipped content: from a fresh data directory the
# first puzzle is started from the menu's selection and solved by swipes over the wheel letters,
# with a bonus word and a wrong word on the way; the ending shows the coins, "next" saves and
# loads the next puzzle, the selection then shows the first puzzle complete and the second
# unlocked, a locked one ignores a tap, and a second run resumes; ads and the rate prompt come at
# their scene loads. On the way every action gets its answer: the first puzzle's hand shows how to
# swipe until the first swipe, a word that is not a word shakes in its bubble, a hint without the
# coins for it says so, and the bonus-word book lists what was found. Screenshots of the main menu,
# the selection, the lesson, a puzzle, the answers, an ending, the ads and the rate prompt are kept
# in the artefacts folder.
set -u
program="$1"
assets="$2"
artefacts="$3"
fail() { echo "FAIL: $*" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$artefacts"

cat > "$work/first.script" <<SCRIPT
wait 1.5
screenshot $artefacts/e2e-main-menu.png
press PlayButton
wait 1
screenshot $artefacts/e2e-selection.png
press SubLevel1
wait 2
dump $work/lesson.json
dump $work/lesson.txt
screenshot $artefacts/e2e-lesson.png
spell hit
wait 0.8
spell its
wait 0.8
spell sih
wait 0.15
dump $work/wrong.txt
dump $work/wrong.json
screenshot $artefacts/e2e-wrong-word.png
wait 0.8
dump $work/mid.json
screenshot $artefacts/e2e-puzzle.png
press HintButton
wait 0.3
dump $work/nocoins.json
screenshot $artefacts/e2e-not-enough-coins.png
press ExtraWordButton
wait 0.5
dump $work/book.json
dump $work/book.txt
screenshot $artefacts/e2e-bonus-book.png
key escape
wait 0.5
dump $work/closed.json
spell sit
wait 0.8
spell this
wait 5
dump $work/ending.json
screenshot $artefacts/e2e-ending.png
press Next
wait 2
dump $work/next.json
dump $work/interstitial.txt
screenshot $artefacts/e2e-interstitial.png
wait 5
press Close
wait 0.5
press SelectButton
wait 1.5
screenshot $artefacts/e2e-selection-after-first.png
dump $work/selection.json
dump $work/selection.txt
press SubLevel3
wait 1
dump $work/locked.json
quit
SCRIPT
"$program" --headless --frames 5000 --assets "$assets" --data-dir "$work/data" --script "$work/first.script" \
    >"$work/first.out" 2>"$work/first.err" || fail "the first run exited $?: $(cat "$work/first.err")"
[ -s "$work/first.err" ] && fail "the first run wrote to stderr: $(cat "$work/first.err")"

expect() {  # file, pattern, what
  grep -q -- "$2" "$1" || fail "$3: $(head -c 600 "$1")"
}
expect "$work/lesson.json" '"Swipe across the letters to make a word"' "the first puzzle shows no lesson"
expect "$work/lesson.txt" '^ *TutorialHand\( \[\|$\)' "the lesson's hand is not shown"
expect "$work/wrong.txt" '^ *WordBubble\( \[\|$\)' "a word that is not a word left the bubble at once"
expect "$work/wrong.txt" '"SIH"' "the refused word is not in its bubble"
expect "$work/wrong.json" '"name": "wrong"' "a word that is not a word made no sound"
expect "$work/mid.json" '"scene": "Game"' "the puzzle did not start"
grep -q 'Swipe across' "$work/mid.json" && fail "the lesson stayed after the first swipe"
grep -q 'TutorialHand' "$work/wrong.txt" && fail "the lesson's hand stayed after the first swipe"
expect "$work/nocoins.json" '"Not enough coins' "a hint without the coins for it had no answer"
tr -d ' \n' < "$work/book.json" > "$work/book.flat"
expect "$work/book.flat" '"openViews":\["words"\]' "the bonus-word book did not open"
expect "$work/book.txt" '"ITS"' "the bonus-word book does not list the bonus word"
expect "$work/book.txt" '"1 word found: +1 coin when the puzzle is solved"' "the book does not say what the words pay"
tr -d ' \n' < "$work/closed.json" | grep -q '"openViews":\[\]' || fail "Escape did not close the bonus-word book"
expect "$work/mid.json" '"extraWords": \[$' "no bonus word was found"
expect "$work/mid.json" '"its"' "the bonus word is missing"
tr -d ' \n' < "$work/mid.json" > "$work/mid.flat"
expect "$work/mid.flat" '{"word":"hit","revealed":\[0,1,2\]}' "the first word is not on the board"
expect "$work/mid.flat" '{"word":"sit","revealed":\[\]}' "a word was revealed that was not swiped"
expect "$work/ending.json" '"coins": 11' "a first completion with one bonus word pays 10 + 1 coins"
expect "$work/ending.json" '"ending"' "the ending view is not open"
expect "$work/ending.json" '"complete": true' "the puzzle is not complete"
expect "$work/next.json" '"subLevel": 1' "next did not load the next puzzle"
expect "$work/next.json" '"scene": "Game"' "next did not load the game scene"
expect "$work/interstitial.txt" 'MobileAdsHouseAd' "the third scene load did not show the house interstitial"
expect "$work/selection.json" '"scene": "Menu"' "the selection button did not lead to the menu"
expect "$work/selection.json" '"selectmode"' "the menu did not open on the selection"
expect "$work/locked.json" '"scene": "Menu"' "a locked sub-level started a puzzle"
tr -d ' \n' < "$work/data/wadata.txt" > "$work/saved.flat"
expect "$work/saved.flat" '"CurSubLevel":1' "the save file does not hold the next puzzle"
expect "$work/saved.flat" '"Coins":11' "the save file does not hold the coins"
expect "$work/saved.flat" '{"Word":"this","Revealed":\[\]}\],"HasUnlocked":true,"HasComplete":true' \
  "the first puzzle is not saved as complete"
expect "$work/saved.flat" '{"Word":"time","Revealed":\[\]}\],"HasUnlocked":true,"HasComplete":false' \
  "the second puzzle is not saved as unlocked"

# A second run resumes at the next puzzle.
cat > "$work/second.script" <<SCRIPT
wait 1.5
press PlayButton
wait 1
press SubLevel2
wait 1.5
dump $work/resumed.json
quit
SCRIPT
"$program" --headless --frames 2000 --assets "$assets" --data-dir "$work/data" --script "$work/second.script" \
    >/dev/null 2>"$work/second.err" || fail "the second run exited $?: $(cat "$work/second.err")"
expect "$work/resumed.json" '"subLevel": 1' "the second run did not resume at the next puzzle"
expect "$work/resumed.json" '"coins": 11' "the second run lost the coins"
grep -q 'Swipe across' "$work/resumed.json" && fail "the lesson came back in the second run"
# A free hint plays a rewarded video: skipped, it reveals nothing; watched to the end, one letter.
cat > "$work/video.script" <<SCRIPT
wait 1
press PlayButton
wait 1
press SubLevel1
wait 3
press FreeHintButton
wait 1
screenshot $artefacts/e2e-rewarded-video.png
press Close
wait 2
dump $work/skipped.json
press FreeHintButton
wait 35
dump $work/watched.json
quit
SCRIPT
"$program" --headless --frames 5000 --assets "$assets" --data-dir "$work/video-data" --script "$work/video.script" \
    >/dev/null 2>"$work/video.err" || fail "the video run exited $?: $(cat "$work/video.err")"
[ -s "$work/video.err" ] && fail "the video run wrote to stderr: $(cat "$work/video.err")"
tr -d ' \n' < "$work/skipped.json" > "$work/skipped.flat"
tr -d ' \n' < "$work/watched.json" > "$work/watched.flat"
expect "$work/skipped.flat" '{"word":"hit","revealed":\[\]}' "a skipped video revealed a letter"
expect "$work/watched.flat" '{"word":"hit","revealed":\[0\]}' "a watched video did not reveal one letter"
# The fifth scene load of a fresh install asks for a rating; "ok" opens the store page (only logged
# headless) and the prompt never comes back.
cat > "$work/rate.script" <<SCRIPT
wait 1.5
press PlayButton
wait 1
press SubLevel1
wait 2
press BackButton
wait 7
press Close
wait 1
press PlayButton
wait 1
press SubLevel1
wait 2
press BackButton
wait 2
dump $work/rate-shown.txt
screenshot $artefacts/e2e-rate-prompt.png
press ok
wait 1
dump $work/rate-answered.txt
quit
SCRIPT
"$program" --headless --verbose --frames 5000 --assets "$assets" --data-dir "$work/rate-data" --script "$work/rate.script" \
    >"$work/rate.out" 2>"$work/rate.err" || fail "the rate run exited $?: $(cat "$work/rate.err")"
[ -s "$work/rate.err" ] && fail "the rate run wrote to stderr: $(cat "$work/rate.err")"
expect "$work/rate-shown.txt" 'RateView' "the fifth scene load did not show the rate prompt"
grep -q 'RateView' "$work/rate-answered.txt" && fail "the rate prompt stayed open after ok"
expect "$work/rate.out" 'not opening (headless): https://' "ok did not open the store page"
tr -d ' \n' < "$work/rate-data/ratedata.txt" > "$work/rate.flat"
expect "$work/rate.flat" '"m_stopRateGame":true' "ok did not stop the prompt for good"
echo "e2e game: ok"
