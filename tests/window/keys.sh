#!/usr/bin/env bash
# Real key presses lead from the title to the file select, and SIGTERM ends the game cleanly.
source "$(dirname "$0")/common.sh"

# Prints the screen's pixels, one a line, thinned out.
picture() { xwd -root -silent | tail -c $((960 * 540 * 4)) | od -An -v -tx4 -w28 | cut -c4-9; }
shows_a_picture() { (($(picture | sort -u | wc -l) > 50)); }

start_display
"$nilo" &
game=$!
started+=("$game")
wait_for "the window" xdotool search --name Nilo
