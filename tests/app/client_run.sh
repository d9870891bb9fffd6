#!/usr/bin/env bash
# The whole client as a player starts it: the local game server, then the built client headless against it for
# a few seconds and through its quit. Nobody signs in, so the client waits on its login screen. Fails when the
# client exits with anything but 0 (a sanitizer report included) or talks to the game server before signing in.
# usage: client_run.sh CLIENT DEVSERVER FRAMES
set -euo pipefail
client="$1"
devserver="$2"
frames="${3:-120}"

state="$(mktemp -d)"
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$state"
}
trap cleanup EXIT

"$devserver" --host 127.0.0.1 --ws-port 0 --api-port 0 --ca-out "$state/ca.pem" --record "$state/record.jsonl" \
  >"$state/server.txt" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
  grep -q "CA " "$state/server.txt" 2>/dev/null && break
  sleep 0.05
done
banner="$(cat "$state/server.txt")"
ws_port="$(sed -n 's/.*wss:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p' <<<"$banner")"
api_port="$(sed -n 's/.*https:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p' <<<"$banner")"
if [ -z "$ws_port" ] || [ -z "$api_port" ]; then
  echo "the local game server did not start: $banner" >&2
  exit 1
fi

status=0
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$client" --headless --frames "$frames" --server 127.0.0.1 \
  --ws-port "$ws_port" --api-port "$api_port" --ca-file "$state/ca.pem" --config-dir "$state/config" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the client exited with $status" >&2
  exit 1
fi
if [ -s "$state/record.jsonl" ]; then
  echo "the client talked to the game server before signing in:" >&2
  cat "$state/record.jsonl" >&2
  exit 1
fi
echo "the client ran $frames frames on its login screen and quit cleanly"
