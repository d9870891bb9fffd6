#!/usr/bin/env bash
# Installs what is missing, builds, starts the local game server and the client against it.
# Extra arguments go to the client (for example --headless --frames 300 --screenshot shot.png); the server's
# own arguments come from TDR_DEVSERVER_ARGS (for example "--ships 200 --projectiles 500").
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/build.sh" "$root/build" -DTDR_BUILD_TESTS=OFF -DTDR_BUILD_BENCH=OFF
build="$root/build"
server="$build/tools/devserver/tidereach-devserver"
if [ -x "$server" ]; then
  state="$(mktemp -d)"
  # shellcheck disable=SC2086 # the extra arguments are words on purpose
  "$server" --host 127.0.0.1 --ws-port 7777 --api-port 7776 --ca-out "$state/ca.pem" ${TDR_DEVSERVER_ARGS:-} &
  server_pid=$!
  trap 'kill $server_pid 2>/dev/null || true; rm -rf "$state"' EXIT
  for _ in $(seq 50); do [ -s "$state/ca.pem" ] && break; sleep 0.1; done
  "$build/tidereach" --server 127.0.0.1 --ws-port 7777 --api-port 7776 --ca-file "$state/ca.pem" \
    --website https://127.0.0.1:7776 "$@"
else
  # no local game server in this build: a short headless run that shows the scene comes up
  "$build/tidereach" --headless --frames 60 --screenshot "$build/smoke.png" "$@"
  echo "Headless run done; the last frame is in $build/smoke.png"
fi
