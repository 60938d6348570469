#!/usr/bin/env bash
# Photographs the main window as it first shows, under a virtual X server without a window manager:
# writes docs/screenshot.png (or the file named as the first argument). Builds the program if needed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
program=${KALVIX_PROGRAM:-$root/build/app/kalvix}
output=$(realpath -m "${1:-$root/docs/screenshot.png}")
[ -x "$program" ] || bash scripts/build.sh

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the descriptor it is given.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

(cd "$work" && exec "$program") &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kalvix$' | head -n 1)
# Give the window time to paint once after mapping.
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
mkdir -p "$(dirname "$output")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "png:$output"
echo "Wrote $output (${WIDTH}x${HEIGHT})"
