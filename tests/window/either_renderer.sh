#!/usr/bin/env bash
# Forced either way, the game shows its title: through OpenGL, and drawn on the CPU.
source "$(dirname "$0")/common.sh"

start_display
for renderer in gl cpu; do
    NILO_RENDERER=$renderer ALSOFT_DRIVERS=none "$nilo" >output 2>&1 &
    game=$!
    started+=("$game")
    wait_for "the window drawn with $renderer" xdotool search --name Nilo
    wait_for "the title drawn with $renderer" shows_a_picture
    kill -TERM "$game"
    wait "$game" || fail "SIGTERM ended the game drawn with $renderer with status $?; it said: $(<output)"
    wait_for "the window drawn with $renderer to close" eval '! xdotool search --name Nilo'
done
