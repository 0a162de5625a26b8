#!/usr/bin/env bash
# Installs what is missing, builds the game, and starts it with a local backend. Options go to the game; try --help.
# AEROVANT_BACKEND_OPTIONS goes to the backend, if this script is the one to start it.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/common.sh"
(cd "$root" && install_missing_packages && build default build programs)

default_data=${XDG_DATA_HOME:-$HOME/.local/share}/aerovant
data=$default_data
previous=
for option in "$@"; do
    case $option in
        --settings | --settings=* | --help | -h) exec "$root/build/bin/aerovant" "$@" ;;
        --data-dir=*) data=${option#*=} ;;
        *) [[ $previous != --data-dir ]] || data=$option ;;
    esac
    previous=$option
done

backend_runs_in() {
    [[ -f $1/backend/lock ]] && ! flock --nonblock --shared "$1/backend/lock" true
}

# A second player on this machine, with a --data-dir of their own, joins the first player's backend.
for folder in "$data" "$default_data"; do
    if backend_runs_in "$folder"; then
        exec "$root/build/bin/aerovant" --settings "$folder/client-settings.json" "$@"
    fi
done

stop_what_was_started() {
    local running
    running=$(jobs -pr)
    [[ -z $running ]] || kill $running 2>/dev/null || true
    wait
}
trap stop_what_was_started EXIT
trap 'exit 0' INT TERM HUP

# The backend writes the settings file once it is ready. One that cannot start says why, and ends.
settings=$data/client-settings.json
rm -f "$settings"
"$root/build/bin/aerovant-backend" --data-dir "$data" ${AEROVANT_BACKEND_OPTIONS:-} &
backend=$!
until [[ -f $settings ]]; do
    kill -0 $backend 2>/dev/null || exit 1
    sleep 0.05
done

# In the background, since a shell handles no signal while a command runs in the foreground.
"$root/build/bin/aerovant" --settings "$settings" "$@" &
wait $!
