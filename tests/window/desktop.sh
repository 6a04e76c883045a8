#!/usr/bin/env bash
# A desktop finds the installed game: its entry and description pass the distribution's own checks, the entry's
# icon is there in every size of the standard theme, and the entry's command, run as a desktop runs it, opens the
# window with that icon.
source "$(dirname "$0")/common.sh"

share=$scratch/game/share
entries=("$share"/applications/*.desktop)
((${#entries[@]} == 1)) || fail "installed ${#entries[@]} desktop entries"
entry=${entries[0]}
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
# Pedantic hints are matters of taste and don't fail; every warning does.
appstreamcli validate-tree --no-net --strict --pedantic "$scratch/game" || fail "the metainfo is not valid"

key() { sed -n "s/^$1=//p" "$entry"; }
icon=$(key Icon)
for size in 16 32 48 64 128 256; do
    [[ -s $share/icons/hicolor/${size}x$size/apps/$icon.png ]] || fail "no $size px icon named $icon"
done
[[ -s $share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "no scalable icon named $icon"

start_display
# From elsewhere, with the game's folder on the path, as the desktop would start it.
mkdir elsewhere
(cd elsewhere && PATH=$scratch/game/bin:$PATH ALSOFT_DRIVERS=none exec $(key Exec)) >output 2>&1 &
game=$!
started+=("$game")
wait_for "the window" xdotool search --name Nilo
wait_for "the title" shows_a_picture
window=$(xdotool search --name Nilo | head -1)
# The window's icon is the width, the height, then the pixels.
xprop -id "$window" -notype 32c _NET_WM_ICON >icon
grep -q "= 128, 128, " icon || fail "the window carries no 128 px icon: $(head -c 200 icon)"
xprop -id "$window" WM_CLASS | grep -q "\"$(key StartupWMClass)\"" || fail "the window's class is not the entry's"
stop_game
