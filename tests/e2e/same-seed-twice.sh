#!/usr/bin/env bash
# same-seed-twice.sh PLAYER ARGUMENTS...: runs the automatic player twice with the same arguments, each over a fresh
# data folder, and fails unless both runs looked at the same screens on the same frames.
set -euo pipefail
player=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in first second; do
    "$player" "$@" --data-dir "$work/$run" --trace "$work/$run.trace" 2>"$work/$run.log" || {
        tail -n 40 "$work/$run.log" >&2
        exit 1
    }
done
if ! diff "$work/first.trace" "$work/second.trace" >"$work/difference"; then
    echo "the two runs parted; the first difference (frame, kind, fingerprint):" >&2
    head -n 8 "$work/difference" >&2
    exit 1
fi
echo "both runs: $(wc -l <"$work/first.trace") looks alike"
