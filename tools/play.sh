#!/usr/bin/env bash
# Starts the game in a window, or the headless demo when there is no display.
set -euo pipefail
exe=$1
frames=${2:-1800}
data_dir=${MOKIRI_DATA_DIR:-}
args=()
[ -n "$data_dir" ] && args+=(--data-dir "$data_dir")
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" "${args[@]}"
fi
echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): running the headless demo for $frames frames."
out=$(mktemp -d)
"$exe" "${args[@]}" --headless --frames "$frames" --dump "$out/dump.json"
echo "State at the end: $out/dump.json"
