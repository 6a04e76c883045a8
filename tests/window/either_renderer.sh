#!/usr/bin/env bash
# Forced either way, the game shows its title: through OpenGL, and drawn on the CPU.
source "$(dirname "$0")/common.sh"

start_display
for renderer in gl cpu; do
    NILO_RENDERER=$renderer start_game "drawn with $renderer"
    stop_game "drawn with $renderer"
    wait_for "the window drawn with $renderer to close" eval '! xdotool search --name Nilo'
done

# A display that shares no memory gets the CPU's frames all the same.
start_display -extension MIT-SHM
NILO_RENDERER=cpu start_game "drawn with cpu, on a display without shared memory"
stop_game "drawn with cpu, on a display without shared memory"
