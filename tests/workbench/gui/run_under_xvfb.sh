#!/bin/sh
# Runs a GUI test program ($1, further arguments passed on) on a private Xvfb: a free display
# number is taken, the user's settings are kept out (XDG_CONFIG_HOME of its own) and Qt talks to
# the server through xcb. Exits 77 (skipped) when Xvfb is not installed.
set -eu
program=$1
shift
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIP: Xvfb is not installed (package xvfb)"
  exit 77
fi

work=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
tries=0
while [ ! -s "$work/display" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "Xvfb did not start:"; cat "$work/server.log"
    exit 1
  fi
  sleep 0.1
done
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
  "$program" "$@"
