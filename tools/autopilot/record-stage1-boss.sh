#!/bin/sh
# Records tests/scripts/stage1-boss.input again: the autopilot flies stage 1 through its boss
# (seed, scene and profile of the test AutopilotFlight.FliesStageOneThroughItsBossAndItsRecordingReplays),
# the recording is replayed check for check, and only then copied over the committed one.
# Run it when content changes move the enemies, then commit the script. BUILD defaults to
# build/release.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-$root/build/release}
cmake --build "$build" --target test_app mokiri
MOKIRI_KEEP_STAGE1_RECORDING="$root/tests/scripts/stage1-boss.input" \
    "$build/tests/app/test_app" --gtest_filter='AutopilotFlight.FliesStageOneThroughItsBossAndItsRecordingReplays'
sed -i '1a # Stage 1 through its boss to the next stage, flown by --autopilot. Re-record it with\
# tools/autopilot/record-stage1-boss.sh whenever the content moves the enemies.' "$root/tests/scripts/stage1-boss.input"
echo "re-recorded tests/scripts/stage1-boss.input"
