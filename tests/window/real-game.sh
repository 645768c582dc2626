#!/usr/bin/env bash
# Plays the real program with the X server's own pointer: real-game.sh BIN_FOLDER
set -euo pipefail
bin=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data" "$data.log"' EXIT

fail() { echo "$*" >&2; exit 1; }
script() { printf '%s\n' "$@" | "$bin/playtest" --data "$data"; }
# A place on the canvas, in its units.
tap() { xdotool mousemove --window "$window" $(($1 * WIDTH / 1080)) $(($2 * HEIGHT / 1920)) click 1; sleep 0.5; }
refused() {
    local reason=$1 said
    shift
    said=$("$bin/evermarch" "$@" 2>&1) && fail "evermarch $* was not refused"
    grep -qi "$reason" <<<"$said" || fail "evermarch $* said: $said"
}

script "set coins 10" "away 0"
"$bin/evermarch" --data "$data" 2>"$data.log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Evermarch$')
eval "$(xdotool getwindowgeometry --shell "$window")"
[ $((WIDTH * 16)) -eq $((HEIGHT * 9)) ] || fail "the window is $WIDTH x $HEIGHT"

refused "another" --data "$data"
refused "unknown option" --colour
refused "/dev/null" --data /dev/null/saves

# The first autosave shows that frames are running.
saved=$(stat -c %y "$data"/Saves/*.txt)
for _ in $(seq 300); do
    [ "$(stat -c %y "$data"/Saves/*.txt)" = "$saved" ] || break
    sleep 0.1
done
tap 540 960   # Start.
tap 540 1620  # The big upgrade button.

kill -TERM "$game"
wait "$game" || fail "the game did not end in good order"
grep -v QStandardPaths "$data.log" && fail "the game complained"
script "expect healUpgradeLevel 1"
