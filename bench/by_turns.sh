#!/usr/bin/env bash
# Plays one scene of `render_bench whole_frame` with two builds by turns on the cores given, each in a
# process of its own, the first build first in odd turns and second in even ones, so that both meet the
# same neighbours. Prints each run's figures with the load average before and after it. The CPU renderer
# draws unless NILO_RENDERER says otherwise.
#
#     bench/by_turns.sh SCENE TURNS CORES OLD_RENDER_BENCH NEW_RENDER_BENCH
#     bench/by_turns.sh 3 6 12-13 ../old/build/release/render_bench build/release/render_bench
#     NILO_RENDERER=gl bench/by_turns.sh 2 4 8-9 ../old/build/release/render_bench build/release/render_bench
set -euo pipefail
if [[ $# -ne 5 ]]; then
    sed -n '2,8p' "$0" >&2
    exit 2
fi
scene=$1 turns=$2 cores=$3
renderer=${NILO_RENDERER:-cpu}
builds=("$4" "$5")
load() { cut -d' ' -f1 /proc/loadavg; }
for ((turn = 1; turn <= turns; ++turn)); do
    order=(0 1)
    ((turn % 2 == 0)) && order=(1 0)
    for which in "${order[@]}"; do
        bench=$(realpath "${builds[$which]}")
        before=$(load)
        figures=$(cd "$(dirname "$bench")" &&
            NILO_RENDERER=$renderer xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" taskset -c "$cores" "$bench" \
                --benchmark_filter="whole_frame/scene:$scene" 2>/dev/null |
            grep -oE '(mean_ms|p99_ms|max_ms|cpu_mean_ms|cpu_p99_ms|thread_cpu_mean_ms|peak_MiB|resident_MiB)=[0-9.]+' | tr '\n' ' ')
        echo "turn $turn $([[ $which == 0 ]] && echo old || echo new) load $before to $(load): $figures"
    done
done
