#!/usr/bin/env bash
# Real key presses take a machine without sound from the title to a new, named slot; SIGTERM ends the game.
source "$(dirname "$0")/common.sh"

picture_has_changed() { (($(picture | paste before - | awk '$1 "" != $2 ""' | wc -l) > $(wc -l <before) / 10)); }

# Enter leads through every screen on the way, and Q does nothing but type.
keys_have_named_a_slot() {
    xdotool key --delay 150 q Return
    tr -d '\0' 2>/dev/null <"$XDG_DATA_HOME/nilo/txt_sf_dat_save_0.sav" | base64 -d | grep '"Niloq' >/dev/null
}

start_display
ALSOFT_DRIVERS=none "$nilo" >output 2>&1 &
game=$!
started+=("$game")
wait_for "the window" xdotool search --name Nilo

wait_for "the title" shows_a_picture
wait_for "the new slot" keys_have_named_a_slot
wait_for "another picture" picture_has_changed

kill -TERM "$game"
wait "$game" || fail "SIGTERM ended the game with status $?"
! grep -i -e nilo -e alsa -e 'AL lib' output || fail "the game wrote a log"
