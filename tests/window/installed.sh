#!/usr/bin/env bash
# The installed game has its data, and the licences of the typeface and the sound bank that are baked into it.
source "$(dirname "$0")/common.sh"

[[ -s game/share/games/nilo/catalogue.bin ]] || fail "no data beside the game"
docs=game/share/doc/nilo
grep -q "SIL OPEN FONT LICENSE Version 1.1" "$docs/fantasque-sans-mono.txt" || fail "no licence for the typeface"
grep -q "Permission is hereby granted" "$docs/fluidr3-mono.txt" || fail "no licence for the sound bank"
# The title's two links open pages that are installed with the game, until it is given a website.
for page in nilo.html privacy_v_23_9.html; do
    [[ -s game/share/games/nilo/site/$page ]] || fail "the title links to $page, which is not installed"
done
