#!/usr/bin/env bash
# An interstitial and the rate prompt due on the same scene load come one after the other, never
# one over the other: the prompt first, the ad once the prompt is closed. The stand-in ads say
# they are test ads and of which service, never the raw unit id.
set -u
program="$1"
assets="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The third scene load brings both: the shipped interstitial rhythm, and the prompt's count set to it.
printf '{"rate": {"show_counter": 3}}' > "$work/settings.json"
cat > "$work/turns.script" <<SCRIPT
wait 1.5
press PlayButton
wait 1
press SubLevel1
wait 1.5
press BackButton
wait 1
dump $work/prompt.txt
press close
wait 1
dump $work/ad.txt
quit
SCRIPT
"$program" --headless --frames 3000 --assets "$assets" --data-dir "$work/data" --settings "$work/settings.json" \
    --script "$work/turns.script" >"$work/out" 2>"$work/err" || fail "the run exited $?: $(cat "$work/err")"
[ -s "$work/err" ] && fail "the run wrote to stderr: $(cat "$work/err")"

grep -q '^  RateView\( \[\|$\)' "$work/prompt.txt" || fail "the rate prompt did not come on the third load: $(head -c 600 "$work/prompt.txt")"
grep -q 'MobileAdsHouseAd' "$work/prompt.txt" && fail "the interstitial lies over the rate prompt"
grep -q '^  RateView\( \[\|$\)' "$work/ad.txt" && fail "the rate prompt did not close"
grep -q '^  MobileAdsHouseAd\( \[\|$\)' "$work/ad.txt" || fail "the interstitial did not follow the closed prompt: $(head -c 600 "$work/ad.txt")"
grep -q '"Test ad · AdMob"' "$work/ad.txt" || fail "the stand-in ad does not say it is a test ad of AdMob"
grep -q 'ca-app-pub' "$work/ad.txt" && fail "the stand-in ad shows its unit id"
echo "e2e one screen at a time: ok"
