# What the end-to-end scripts that run the game in the background share: the failure line, a
# scratch folder that goes at the end together with a run still going, and the wait for the marker
# dump a run's script writes once the run is where the test wants it. Sourced, after `set -u`.

fail() { echo "FAIL: $*" >&2; exit 1; }

work="$(mktemp -d)"
running=""  # the process id of the run in the background, if one is going
cleanup() {
  [ -n "$running" ] && kill -KILL "$running" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# wait_for MARKER ERRORS: until the dump MARKER is written in full, for a minute at most; fails
# with the run's standard error (the file ERRORS) when the run ends first.
wait_for() {
  for _ in $(seq 600); do
    grep -q '"openViews"' "$1" 2>/dev/null && return 0
    kill -0 "$running" 2>/dev/null || fail "the run ended before $1: $(cat "$2")"
    sleep 0.1
  done
  fail "$1 did not appear within a minute"
}
