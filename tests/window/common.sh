# shellcheck shell=bash
# Installs the game from the build tree $2, with the cmake $1, into a scratch folder, and goes there.
set -euo pipefail

scratch=$(mktemp -d)
started=()
finish() {
    kill "${started[@]}" 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap finish EXIT

"$1" --install "$2" --prefix "$scratch/game" >/dev/null
cd "$scratch"
nilo=$scratch/game/bin/nilo
export XDG_DATA_HOME=$scratch/home XDG_RUNTIME_DIR=$scratch ALSOFT_DRIVERS=null
# A sanitized build: the display's libraries keep memory until the end, and unload before it can be told
# apart from ours. The unit tests look for our own leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# Some of the screen's pixels, one a line.
picture() { xwd -root -silent | tail -c $((960 * 540 * 4)) | od -An -v -tx4 -w28 | cut -c4-9; }
shows_a_picture() { picture >before && (($(sort -u before | wc -l) > 50)); }

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# wait_for WHAT COMMAND...: tries the command for half a minute.
wait_for() {
    local what=$1 deadline=$((SECONDS + 30))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for $what"
        sleep 0.1
    done
}

# It has no fonts, so no message box can come up and wait for a click. Arguments go to the server.
start_display() {
    Xvfb -displayfd 3 -fp built-ins -screen 0 960x540x24 -noreset "$@" 3>display 2>/dev/null &
    started+=($!)
    wait_for "the display" test -s display
    DISPLAY=:$(<display)
    export DISPLAY
}

# Starts the game on the display as $game, and waits for its title. WHAT, if given, names this start in the
# messages; variables set before the call (NILO_RENDERER=cpu start_game ...) reach the game.
start_game() {
    local what=${1:+ $1}
    ALSOFT_DRIVERS=none "$nilo" >output 2>&1 &
    game=$!
    started+=("$game")
    wait_for "the window$what" xdotool search --name Nilo
    wait_for "the title$what" shows_a_picture
}

# Ends $game with SIGTERM, which it must take as a clean end.
stop_game() {
    local what=${1:+ $1}
    kill -TERM "$game"
    wait "$game" || fail "SIGTERM ended the game$what with status $?; it said: $(<output)"
}

# Enter leads through every screen on the way to a new slot, and Q does nothing but type.
keys_have_named_a_slot() {
    xdotool key --delay 150 q Return
    tr -d '\0' 2>/dev/null <"$XDG_DATA_HOME/nilo/txt_sf_dat_save_0.sav" | base64 -d | grep '"Niloq' >/dev/null
}
