#!/usr/bin/env bash
# Runs a command on a virtual X server of its own: the tests of what only a real X server has
# (the selection clipboard) and the benchmarks that show the real window. Xvfb chooses a free
# display itself and reports it through -displayfd, so runs side by side never share or guess
# one; it does not reset when its last client leaves, which would turn away a program that
# connects during the reset. The server ends with the command, whose exit status this script
# returns; it finds the server's process id in VIRTUAL_X_SERVER_PID, by which a test tells that it
# runs on a virtual X server of its own (the session-end test's X11 cases run only there). The
# command gets no D-Bus session bus either: it talks to no desktop, and without a bus address
# D-Bus would try to start a bus through the X server, whose failure leaks memory that the
# sanitizer build reports.
#   scripts/on_virtual_x_server.sh COMMAND [ARGUMENTS...]
set -euo pipefail

work="$(mktemp -d)"
xvfb=""
cleanup()
{
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes the display number to the pipe once it takes connections; when it cannot start,
# it closes the pipe without writing, and the read ends empty.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
display=""
read -r -t 30 display <"$work/display" || true
if [ -z "$display" ]; then
    echo "The virtual X server did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi

status=0
DISPLAY=":$display" DBUS_SESSION_BUS_ADDRESS="disabled:" VIRTUAL_X_SERVER_PID="$xvfb" "$@" || status=$?
exit "$status"
