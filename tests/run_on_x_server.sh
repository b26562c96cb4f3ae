#!/bin/sh
# Runs a test program on a private X server and passes its exit status on:
#   run_on_x_server.sh [--layouts us,ru] PROGRAM [ARGUMENTS…]
# Without --layouts the server is Xvfb (1280×900, 24 bits); with it Xvnc, given those keyboard
# layouts by setxkbmap, because Xvfb ignores layout groups and Xvnc honours XkbLockGroup.
# A free display number is taken, the user's settings are kept out (XDG_CONFIG_HOME of its own),
# Qt talks to the server through xcb and is told there is no session bus, and
# ZENDRY_X11_SERVER_STARTED is set so that the program treats a missing display as a failure.
# Exits 77 (skipped) when the server or setxkbmap is not installed.
set -eu
layouts=""
if [ "${1:-}" = "--layouts" ]; then
  layouts=$2
  shift 2
fi
program=$1
shift

if [ -n "$layouts" ]; then
  needed="Xvnc setxkbmap"
  packages="tigervnc-standalone-server, x11-xkb-utils"
else
  needed="Xvfb"
  packages="xvfb"
fi
for tool in $needed; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (packages $packages)"
    exit 77
  fi
done

work=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# No VNC or X port is opened: the program talks to the server over its local socket only.
if [ -n "$layouts" ]; then
  Xvnc -displayfd 3 -SecurityTypes None -rfbport -1 -nolisten tcp 3>"$work/display" >"$work/server.log" 2>&1 &
else
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >"$work/server.log" 2>&1 &
fi
server=$!
tries=0
while [ ! -s "$work/display" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "The X server did not start:"; cat "$work/server.log"
    exit 1
  fi
  sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
[ -n "$layouts" ] && setxkbmap -layout "$layouts"
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
  ZENDRY_X11_SERVER_STARTED=1 "$program" "$@"
