#!/usr/bin/env bash
# same-seed-twice.sh PLAYER ARGUMENTS...: runs the automatic player twice with the same arguments, each over a fresh
# data folder, and fails unless both runs looked at the same screens on the same frames. When they part, both runs'
# traces, logs and data folders are kept for a look.
set -euo pipefail
player=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keep() {
    trap - EXIT
    echo "both runs' traces, logs and data folders are kept in $work" >&2
    exit 1
}
for run in first second; do
    "$player" "$@" --data-dir "$work/$run" --trace "$work/$run.trace" 2>"$work/$run.log" || {
        tail -n 40 "$work/$run.log" >&2
        keep
    }
done
# Lines starting "  #" hold state that no player sees (how far a list can scroll): kept for a look, not compared.
if ! diff <(grep -v '^  #' "$work/first.trace") <(grep -v '^  #' "$work/second.trace") >"$work/difference"; then
    echo "the two runs parted; the first difference (frame, kind, fingerprint, and what the screen showed):" >&2
    head -n 12 "$work/difference" >&2
    # The log's lines without what differs in any two runs (the times of day, durations and data folders): what
    # the game did differently.
    for run in first second; do
        sed -E -e 's/^[0-9:.]+ //; s/(Execution time: )[0-9]+/\1/; /\[Autoplay\] [0-9]+ frames/d' \
            -e 's#[^ ]*/(first|second)\b#FOLDER#g; s#[0-9]+[-/][0-9]+[-/][0-9]+[ T][0-9:]+Z?#TIME#g' \
            "$work/$run.log" >"$work/$run.events"
    done
    echo "the first difference in what the two runs logged:" >&2
    diff "$work/first.events" "$work/second.events" | head -n 12 >&2 || true
    keep
fi
echo "both runs: $(grep -vc '^ ' "$work/first.trace") looks alike"
