#!/usr/bin/env bash
# A display without GLX still gets the game's pictures, through EGL.
source "$(dirname "$0")/common.sh"

start_display -extension GLX
start_game
stop_game
