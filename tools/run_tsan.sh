#!/bin/sh
# The ad simulation's threads under ThreadSanitizer (make tsan): the ad tests, in lock-step and free-running
# delivery, and the ad road with free-running answers (frames run while the networks answer). Any report fails.
#   usage: sh tools/run_tsan.sh BUILD_DIR
set -eu
B=${1:-build-tsan}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$ROOT/tools/tsan.supp"
"$B/game_tests" --gtest_brief=1 \
  --gtest_filter='AdsManagerTest.*:AdSimSettingsTest.*:FreeRunningAdsTest.*:MainThreadQueueTest.*:RewardedHintsTest.*:InterstitialPacingTest.*:BannerBandTest.*'
data=$(mktemp -d "${TMPDIR:-/tmp}/brimly-tsan-XXXXXX")
trap 'rm -rf "$data"' EXIT
out=$("$B/brimly" --headless --data-dir "$data" --script "$ROOT/tests/scripts/ad-road.script" \
  --ad-sim fill=1 --ad-sim delivery=free --dump-prefs)
if ! printf '%s\n' "$out" | grep -qx 'hintNum=300'; then
  echo "tsan: the ad road with free-running answers did not pay its 150 hints"
  exit 1
fi
echo "tsan: no reports; the ad road with free-running answers paid"
