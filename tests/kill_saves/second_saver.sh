#!/usr/bin/env bash
# A saver started on a folder that another one is saving in refuses it, with status 1, instead of saving too.
set -euo pipefail
scratch=$(mktemp -d)
mkdir "$scratch/folder"
"$1" --save "$scratch/folder" >"$scratch/rounds" &
first=$!
trap 'kill $first; wait; rm -rf "$scratch"' EXIT
until [[ -s $scratch/rounds ]]; do sleep 0.1; done

status=0
timeout 20 "$1" --save "$scratch/folder" >/dev/null 2>"$scratch/errors" || status=$?
if ((status != 1)) || ! grep -q "^kill_saves: The game is already running" "$scratch/errors"; then
    echo "FAILED: the second saver ended with status $status and said: $(<"$scratch/errors")" >&2
    exit 1
fi
