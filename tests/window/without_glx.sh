#!/usr/bin/env bash
# A display without GLX still gets the game's pictures, through EGL.
source "$(dirname "$0")/common.sh"

start_display -extension GLX
ALSOFT_DRIVERS=none "$nilo" >output 2>&1 &
game=$!
started+=("$game")
wait_for "the window" xdotool search --name Nilo
wait_for "the title" shows_a_picture
kill -TERM "$game"
wait "$game" || fail "SIGTERM ended the game with status $?; it said: $(<output)"
