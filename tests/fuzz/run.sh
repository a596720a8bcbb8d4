#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time each, starting from its
# seed corpus (copied, so the tree is not changed) in a scratch folder, and fails on
# the first report. Usage: tests/fuzz/run.sh BUILD_DIR [SECONDS_EACH]
set -euo pipefail
build="$(cd "$1" && pwd)/tests/fuzz"
seconds="${2:-60}"
here="$(cd "$(dirname "$0")" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# The targets write their content folders and stores under TMPDIR; in memory where the
# machine allows, so that the store's target spends its time reading rows, not syncing files.
fuzz_tmp="${TMPDIR:-/tmp}"
[ -d /dev/shm ] && [ -w /dev/shm ] && fuzz_tmp=/dev/shm
status=0
for target in SceneReaderFuzz CatalogueFuzz SdkSettingsFuzz RecipeFuzz PrefsRowsFuzz ContentJsonFuzz; do
  work="$scratch/$target"
  mkdir -p "$work/corpus" "$work/artifacts"
  cp "$here/corpus/$target/"* "$work/corpus/"
  seeds=$(ls "$work/corpus" | wc -l)
  echo "fuzz: $target for ${seconds} s from $seeds seeds"
  # A unit that takes over 10 s or 2 GB is a report too; the log stays in the scratch folder.
  if (cd "$work" && TMPDIR="$fuzz_tmp" "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/artifacts/" corpus >"$work/log" 2>&1); then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' || echo '?')
    echo "fuzz: $target clean: $runs inputs run, corpus $(ls "$work/corpus" | wc -l) inputs"
  else
    echo "fuzz: $target REPORTED A FAULT; the end of its log:"
    tail -n 60 "$work/log"
    for artifact in "$work/artifacts/"*; do
      [ -f "$artifact" ] && { echo "fuzz: input $(basename "$artifact") (base64):"; base64 -w0 "$artifact" | head -c 4000; echo; }
    done
    status=1
  fi
done
exit $status
