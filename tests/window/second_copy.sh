#!/usr/bin/env bash
# A second copy of the game on the same saves says that the game is already running and ends, having changed
# nothing; the first plays and saves on.
source "$(dirname "$0")/common.sh"

folder=$XDG_DATA_HOME/nilo
# Every name in the folder, with its kind, size, time and bytes.
listing() {
    find "$folder" -printf '%P %y %s %T@ %i\n' | sort
    find "$folder" -type f -exec sha1sum {} + | sort
}

start_display
start_game
first=$game
wait_for "the first boot's files" test -s "$folder/txt_sf_dat_save_2.sav"

# Held still, the first copy can't change anything while the second runs.
kill -STOP "$first"
listing >before
status=0
ALSOFT_DRIVERS=none timeout 20 "$nilo" 2>errors || status=$?
listing >after
kill -CONT "$first"
((status == 1)) || fail "the second copy ended with status $status"
grep -q "^Nilo.*already running" errors || fail "the second copy did not say that the game is running: $(<errors)"
cmp -s before after || fail "the second copy changed the saves: $(diff before after)"

wait_for "a slot named in the first copy" keys_have_named_a_slot
kill -TERM "$first"
wait "$first" || fail "SIGTERM ended the first copy with status $?"
