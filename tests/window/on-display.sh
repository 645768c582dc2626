#!/usr/bin/env bash
# Runs a command on an X display of its own. The server picks a free number itself, so that tests
# can run side by side.
set -eu
exec {display}< <(exec Xvfb -displayfd 1 -screen 0 1280x1080x24 -nolisten tcp -noreset 2>/dev/null)
server=$!
trap 'kill "$server"' EXIT
read -r -u "$display" number
DISPLAY=":$number" WAYLAND_DISPLAY= QT_QPA_PLATFORM=xcb "$@"
