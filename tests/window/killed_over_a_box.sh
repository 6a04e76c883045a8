#!/usr/bin/env bash
# A game killed while a message box is up takes the box along, and leaves its saves free for the next start.
source "$(dirname "$0")/common.sh"

folder=$XDG_DATA_HOME/nilo
# A process that has not ended yet; one that has, and waits for its parent to collect it, counts as gone.
running() { [[ -e /proc/$1 && $(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) != Z ]]; }

# With fonts, so that the box can come up and wait for its click.
start_display -fp /usr/share/fonts/X11/misc,built-ins
start_game "for the first boot"
wait_for "the first boot's files" test -s "$folder/txt_sf_dat_save_2.sav"
stop_game "after the first boot"

# Damaged settings bring up a box as the game starts.
settings=("$folder"/txt_sf_dat_desktop_*.sav)
tr -d '\0' <"${settings[0]}" | base64 -d | sed 's/"vol_bm":[^,}]*/"vol_bm":"abc"/' | base64 -w0 >damaged
mv damaged "${settings[0]}"
ALSOFT_DRIVERS=none "$nilo" >output 2>&1 &
game=$!
started+=("$game")
wait_for "the box about the damaged settings" pgrep -P "$game"
box=$(pgrep -P "$game")
started+=("$box")

kill -KILL "$game"
wait "$game" || true
wait_for "the box to go with the game" eval '! running "$box"'
start_game "after the kill"
grep -q "already running" output && fail "the start after the kill was refused: $(<output)"
kill -KILL "$game"
