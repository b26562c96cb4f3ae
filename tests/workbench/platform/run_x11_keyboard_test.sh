#!/bin/sh
# Runs the X11 keyboard test program ($1) against a private Xvnc with the layouts us,ru. Xvnc, not
# Xvfb: Xvfb ignores keyboard layout groups, Xvnc honours XkbLockGroup. Exits 77 (skipped) when
# the server or setxkbmap is missing.
set -eu
program=$1
for tool in Xvnc setxkbmap; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (packages tigervnc-standalone-server, x11-xkb-utils)"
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

# No VNC or X port is opened: the test talks to the server over its local socket only.
Xvnc -displayfd 3 -SecurityTypes None -rfbport -1 -nolisten tcp 3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
tries=0
while [ ! -s "$work/display" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "Xvnc did not start:"; cat "$work/server.log"
    exit 1
  fi
  sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
setxkbmap -layout us,ru
ZENDRY_X11_SERVER_STARTED=1 "$program"
