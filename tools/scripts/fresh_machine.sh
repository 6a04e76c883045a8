#!/usr/bin/env bash
# Tries the game as a newcomer would: on a fresh, minimal Debian 12 with none of our packages, a plain user with
# sudo clones this repository, runs ./check, and then ./play to the title on a display of its own.
#
#     sudo tools/scripts/fresh_machine.sh FOLDER [BRANCH]
#
# FOLDER must be new or empty; the machine stays there, with the title's picture in FOLDER/title.xwd. The branch is
# the one checked out by default. Needs debootstrap, and reaches Debian's mirror.
set -euo pipefail

folder=$(readlink -f "${1:?which folder should hold the machine?}")
here=$(dirname "$(readlink -f "$0")")
repository=$(cd "$here" && readlink -f "$(git rev-parse --git-common-dir)")
branch=${2:-$(git -C "$here" rev-parse --abbrev-ref HEAD)}
root=$folder/root
user=newcomer

((EUID == 0)) || { echo "Run it as root: it builds a machine and goes into it." >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "Install debootstrap first." >&2; exit 1; }
[[ ! -e $folder || -z $(ls -A "$folder") ]] || { echo "$folder is not empty." >&2; exit 1; }

say() { printf '\n== %s\n' "$*"; }
elapsed() { echo "$(($(date +%s) - $1)) s"; }

mounted=()
finish() {
    local point
    # What ran inside may take a moment to let go.
    for point in "${mounted[@]}"; do umount -R "$point" 2>/dev/null || umount -R --lazy "$point" || true; done
}
trap finish EXIT
bind() {
    mkdir -p "$2"
    mount --rbind "$1" "$2"
    mount --make-rslave "$2"
    mounted=("$2" "${mounted[@]}")
}

say "Making a fresh Debian 12 in $root"
started=$(date +%s)
mkdir -p "$root"
debootstrap --variant=minbase bookworm "$root" >"$folder/debootstrap.log"
cp /etc/resolv.conf "$root/etc/resolv.conf"
echo "127.0.1.1 $(hostname)" >>"$root/etc/hosts"
mount -t proc proc "$root/proc"
mounted=("$root/proc" "${mounted[@]}")
bind /sys "$root/sys"
bind /dev "$root/dev"
bind "$repository" "$root/srv/nilo.git"
mount -o remount,bind,ro "$root/srv/nilo.git"
echo "took $(elapsed "$started")"

say "Giving it what a newcomer brings: git, sudo and a user"
in_machine() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
in_machine env DEBIAN_FRONTEND=noninteractive bash -c \
    'apt-get update -qq && apt-get install -qq --yes --no-install-recommends git sudo ca-certificates >/dev/null'
in_machine useradd --create-home --shell /bin/bash "$user"
echo "$user ALL=(ALL) NOPASSWD:ALL" >"$root/etc/sudoers.d/$user"
chmod 440 "$root/etc/sudoers.d/$user"

as_user() {
    chroot --userspec="$user:$user" "$root" /usr/bin/env -i HOME="/home/$user" USER="$user" LOGNAME="$user" \
        PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 bash -lc "$1"
}
# The repository belongs to someone else, as a download would not.
as_user "git config --global --add safe.directory /srv/nilo.git"
as_user "git clone --quiet --branch $branch /srv/nilo.git ~/nilo"

say "./check, as $user"
started=$(date +%s)
as_user "cd ~/nilo && ./check" >"$folder/check.log" 2>&1 || { tail -30 "$folder/check.log"; exit 1; }
echo "passed in $(elapsed "$started"); the log is $folder/check.log"

say "./play, as $user, to the title"
# It runs in the machine, so its expressions expand there.
# shellcheck disable=SC2016
as_user '
    cd ~/nilo
    Xvfb :9 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null & display=$!
    export DISPLAY=:9
    until xdotool getmouselocation >/dev/null 2>&1; do sleep 0.1; done
    started=$(date +%s%N)
    ./play >/tmp/play.log 2>&1 & game=$!
    until xdotool search --name Nilo >/dev/null 2>&1; do
        kill -0 $game 2>/dev/null || { cat /tmp/play.log; exit 1; }
        sleep 0.05
    done
    echo "the window came after $((($(date +%s%N) - started) / 1000000)) ms"
    sleep 3
    xdotool key Return # skips the legend
    sleep 4
    xwd -root -silent >/tmp/title.xwd
    kill -TERM $game
    wait $game
    kill $display
    wait $display
'
mv "$root/tmp/title.xwd" "$folder/title.xwd"
say "All is well; the title is in $folder/title.xwd"
