#!/usr/bin/env bash
# What scripts/run does with the demo service: a service that listens gives
# its URL; one whose port is taken stops the run with a message, leaving
# nothing running.
#   demo-service-start.sh <demo service binary> <scratch folder>
set -euo pipefail
binary="$1" scratch="$2"
cd "$(dirname "$0")/../.."
source scripts/lib/demo-service.sh
rm -rf "$scratch" && mkdir -p "$scratch"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

start_demo_service "$binary" 0 --data-dir "$scratch/first" || fail "a free port did not start"
first_pid="$demo_service_pid"
[[ "$demo_service_url" =~ ^http://127\.0\.0\.1:[0-9]+/$ ]] || fail "URL is \"$demo_service_url\""
taken="${demo_service_url##*:}" taken="${taken%/}"

if start_demo_service "$binary" "$taken" --data-dir "$scratch/second" 2>"$scratch/err"; then
  fail "a taken port $taken started"
  kill "$demo_service_pid"
fi
grep -q "cannot listen" "$scratch/err" || fail "the service's reason is not shown: $(cat "$scratch/err")"
grep -q "not starting the app" "$scratch/err" || fail "no message: $(cat "$scratch/err")"
grep -q "MYKUVERO_DEMO_PORT" "$scratch/err" || fail "no way out named: $(cat "$scratch/err")"
[ -z "$demo_service_pid" ] || fail "a pid is left for a service that did not start"

start_demo_service "$binary" 70000 2>"$scratch/err" && fail "port 70000 started"
grep -q "must be a port number" "$scratch/err" || fail "bad port: $(cat "$scratch/err")"

kill "$first_pid"
wait "$first_pid" 2>/dev/null || true
if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "demo service start checks passed"
