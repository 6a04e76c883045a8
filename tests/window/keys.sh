#!/usr/bin/env bash
# Real key presses take a machine without sound from the title to a new, named slot; SIGTERM ends the game.
source "$(dirname "$0")/common.sh"

picture_has_changed() { (($(picture | paste before - | awk '$1 "" != $2 ""' | wc -l) > $(wc -l <before) / 10)); }

start_display
start_game
wait_for "the new slot" keys_have_named_a_slot
wait_for "another picture" picture_has_changed

stop_game
! grep -i -e nilo -e alsa -e 'AL lib' output || fail "the game wrote a log"
