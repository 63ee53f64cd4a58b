#!/usr/bin/env bash
# Starts the game in a window, or a headless flight when there is no display.
set -euo pipefail
exe=$1
frames=${2:-1860}
here=$(cd "$(dirname "$0")/.." && pwd)
scene=${MOKIRI_SCENE:-Woods}
args=(--scene "$scene")
[ -n "${MOKIRI_DATA_DIR:-}" ] && args+=(--data-dir "$MOKIRI_DATA_DIR")
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" "${args[@]}"
fi
out=$(mktemp -d)
echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): flying a recorded 31-second"
echo "flight over the woods headless ($frames frames). Run 'make play' on a desktop to play."
code=0
"$exe" "${args[@]}" --headless --seed 7 --frames "$frames" --input "$here/tests/scripts/woods-flight.input" \
  --data-dir "$out/data" --dump "$out/dump.json" --screenshot "$out/last-frame.png" 2>"$out/log.txt" || code=$?
if [ "$code" -ne 0 ]; then
  tail -n 20 "$out/log.txt" >&2
  exit "$code"
fi
echo "The state at the end: $out/dump.json; the last frame: $out/last-frame.png; the game's log: $out/log.txt"
