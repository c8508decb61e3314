# Sourced by scripts/run (and its test): starts the demo service in the
# background and waits until it listens.
#   start_demo_service <binary> <port> [service options...]
# On success sets demo_service_pid and demo_service_url (the base URL the
# service prints first on stdout). When the service exits first (port taken,
# data folder not writable: it says why on stderr) or does not listen within
# 10 s, prints what to do and returns 1, with nothing left running.
start_demo_service() {
  local binary="$1" port="$2"
  shift 2
  demo_service_pid="" demo_service_url=""
  if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -gt 65535 ]; then
    echo "scripts/run: MYKUVERO_DEMO_PORT must be a port number (0-65535), not \"$port\"" >&2
    return 1
  fi
  local out
  out="$(mktemp)"
  "$binary" --port "$port" "$@" >"$out" &
  local pid=$!
  local url=""
  for _ in $(seq 100); do
    url="$(head -n 1 "$out")"
    [ -n "$url" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$out"
  if [ -z "$url" ]; then
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      echo "scripts/run: the demo service did not start listening on port $port within 10 s; not starting the app." >&2
    else
      wait "$pid" 2>/dev/null || true
      echo "scripts/run: the demo service could not start (see its message above); not starting the app." >&2
      echo "If port $port is taken by another program, pick another one: MYKUVERO_DEMO_PORT=8089 bash scripts/run" >&2
    fi
    return 1
  fi
  demo_service_pid="$pid"
  demo_service_url="$url"
}
