#!/usr/bin/env bash
# A game that can't start says why and ends with a failure, never a crash.
source "$(dirname "$0")/common.sh"

expect_refusal() {
    local status=0
    timeout 20 "$nilo" 2>errors || status=$?
    ((status == 1)) || fail "status $status instead of a complaint about '$1'"
    grep -q "^Nilo.*$1" errors || fail "no complaint about '$1' in: $(<errors)"
}

expect_refusal "No display"
SDL_VIDEODRIVER=dummy expect_refusal "OpenGL ES"
start_display
LIBGL_DRIVERS_PATH=/nowhere __EGL_VENDOR_LIBRARY_FILENAMES=/nowhere expect_refusal "OpenGL ES"
unset DISPLAY
mv game/share/games/nilo/txt_jf_dia_bed/txt_jf_dia_bed_brom_2.json brom
expect_refusal "txt_jf_dia_bed_brom_2.json"
mv brom game/share/games/nilo/txt_jf_dia_bed/txt_jf_dia_bed_brom_2.json
truncate --size=-1 game/share/games/nilo/catalogue.bin
expect_refusal "catalogue.bin"
rm -r game/share/games/nilo
expect_refusal "data is missing"
