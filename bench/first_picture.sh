#!/usr/bin/env bash
# Times the game from its start to its first picture on the screen, over several launches.
# Without a display: xvfb-run -s "-screen 0 1920x1080x24 -noreset" bench/first_picture.sh [BUILD] [RUNS]
set -euo pipefail
build=${1:-build/release}
runs=${2:-10}
probe=$build/bench/libfirst_picture.so
user_folder=$(mktemp -d)
trap 'rm -rf "$user_folder"' EXIT

for ((run = 0; run < runs; ++run)); do
    start=$(date +%s%N)
    shown=$(XDG_DATA_HOME=$user_folder LD_PRELOAD=$probe "$build/nilo")
    echo "$(((shown - start) / 1000000)) ms"
done
