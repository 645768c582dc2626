#!/usr/bin/env bash
# Installs the game and plays it with the X server's own pointer: real-game.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/installed" >/dev/null
cd "$work"
bin=$work/installed/bin
data=$work/data

fail() { echo "$*" >&2; exit 1; }
script() { printf '%s\n' "$@" | "$build/bin/playtest" --data "$data"; }
# A place on the canvas, in its units. The canvas is as tall as the window, and in its middle.
tap() {
    xdotool mousemove --window "$window" $((WIDTH / 2 + ($1 - 540) * HEIGHT / 1920)) $(($2 * HEIGHT / 1920)) click 1
    sleep 0.5
}
# The game saves after every two seconds of play, however long those take on a busy machine.
await_save() {
    local saved
    saved=$(stat -c %y "$data"/Saves/*.txt)
    for _ in $(seq 300); do
        [ "$(stat -c %y "$data"/Saves/*.txt)" = "$saved" ] || return 0
        sleep 0.1
    done
    fail "the game does not save"
}
refused() {
    local reason=$1 said
    shift
    said=$("$bin/evermarch" "$@" 2>&1) && fail "evermarch $* was not refused"
    grep -qi "$reason" <<<"$said" || fail "evermarch $* said: $said"
}

# The menus of the desktop find the game by its entry, and the entry's icon by its name.
entry=$work/installed/share/applications/evermarch.desktop
[ -f "$entry" ] || fail "no desktop entry is installed"
grep -qx "Exec=evermarch" "$entry" || fail "the desktop entry starts something else"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$work/installed/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon '$icon' is installed"

# A hero who fells an enemy in a moment, and has no coins yet.
script "set playerDamage 50" "away 0"
"$bin/evermarch" --data "$data" 2>"$data.log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Evermarch$')
eval "$(xdotool getwindowgeometry --shell "$window")"
[ $((WIDTH * 16)) -eq $((HEIGHT * 9)) ] || fail "the window is $WIDTH x $HEIGHT"

refused "another" --data "$data"
refused "unknown option" --colour
refused "http or https" --privacy-url file://localhost/etc/passwd
refused "/dev/null" --data /dev/null/saves

# The first autosave shows that frames are running.
await_save
tap 540 960   # Start.
tap 540 1100  # The fight.
xdotool windowmove "$window" 0 0 windowsize "$window" 1200 700
for _ in 1 2 3; do await_save; done
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH x $HEIGHT" = "1200 x 700" ] || fail "the resized window went to $WIDTH x $HEIGHT"
tap 540 1620  # The big upgrade button.

kill -TERM "$game"
wait "$game" || fail "the game did not end in good order"
grep -v QStandardPaths "$data.log" && fail "the game complained"
script "expect monsterKilledTotal >= 5" "expect healUpgradeLevel 1"
