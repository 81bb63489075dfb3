#!/usr/bin/env bash
# The desktop window under Xvfb: it has the game's icon, F11 makes it fill the screen, and the next
# start opens it as it was left (its size, and whether it filled the screen), unless the settings
# name a size. Runs itself under xvfb-run.
set -u
program="$(realpath "$1")"
assets="$(realpath "$2")"
if [ -z "${GLIMORA_UNDER_XVFB:-}" ]; then
  GLIMORA_UNDER_XVFB=1 exec timeout 120 xvfb-run -a -s '-screen 0 1920x1080x24' "$0" "$@"
fi
fail() { echo "FAIL: $*" >&2; exit 1; }

work="$(mktemp -d)"
running=""
cleanup() {
  [ -n "$running" ] && kill -KILL "$running" 2>/dev/null
  [ -n "${manager:-}" ] && kill "$manager" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

# Filling the screen is the window manager's to grant: with one (openbox, which scripts/setup
# installs) the window's real size is checked too; bare Xvfb only hears the request.
manager=""
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  manager=$!
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
fi
data="$work/data"
kept="$data/windowdata.txt"

start() {  # extra options; the window's id in $window
  "$program" --verbose --assets "$assets" --data-dir "$data" "$@" >"$work/out" 2>"$work/err" &
  running=$!
  window="$(timeout 30 xdotool search --sync --name '^Glimora Word$' | head -1)"
  [ -n "$window" ] || fail "no window: $(cat "$work/err")"
  for _ in $(seq 300); do grep -q 'the first frame is on the screen' "$work/out" && return 0; sleep 0.1; done
  fail "no first frame: $(cat "$work/out" "$work/err")"
}
stop() {
  kill -TERM "$running"
  wait "$running" || fail "the run exited $?: $(cat "$work/err")"
  running=""
}
said() {  # line: whether the run logs it within five seconds (the window manager may act first)
  for _ in $(seq 50); do grep -qx "$1" "$work/out" && return 0; sleep 0.1; done
  return 1
}
size_is() {  # width height
  local geometry
  for _ in $(seq 30); do  # a window manager takes a moment to carry a change out
    geometry="$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')"
    [ "$geometry" = "$1x$2" ] && return 0
    sleep 0.1
  done
  fail "the window is $geometry, not $1x$2"
}

# A first start: the frame's size and the game's icon (the 128-pixel picture).
start
size_is 540 960
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (128 x 128):' || fail "the window has no icon: $(xprop -id "$window" _NET_WM_ICON | head -1)"

# Resized, then made to fill the screen: both are kept, with the size to come back to.
xdotool windowsize "$window" 700 900
sleep 1
xdotool key --window "$window" F11
said 'the window fills the screen' || fail "F11 did not fill the screen: $(cat "$work/out")"
if [ -n "$manager" ]; then
  size_is 1920 1080
  # Alt+Enter leaves the full screen for the size it had, and goes back to it.
  xdotool key --window "$window" alt+Return
  size_is 700 900
  said 'the window is back to its own size' || fail "Alt+Enter did not leave the full screen: $(cat "$work/out")"
  xdotool key --window "$window" alt+Return
  size_is 1920 1080
fi
stop
[ "$(cat "$kept")" = '{"Width":700,"Height":900,"Fullscreen":true}' ] || fail "not kept as left: $(cat "$kept")"

# The next start fills the screen again.
start
grep -q 'in a window, filling the screen$' "$work/out" || fail "the second start did not fill the screen: $(cat "$work/out")"
[ -n "$manager" ] && size_is 1920 1080
stop
[ "$(cat "$kept")" = '{"Width":700,"Height":900,"Fullscreen":true}' ] || fail "not kept again: $(cat "$kept")"

# A window left at its own size opens at that size.
printf '{"Width":700,"Height":900,"Fullscreen":false}' > "$kept"
start
size_is 700 900
stop

# A size the settings name wins over the one kept.
printf '{"window": {"width": 600, "height": 800}}' > "$work/settings.json"
start --settings "$work/settings.json"
size_is 600 800
stop
echo "window remembered: ok"
