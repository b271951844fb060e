#!/usr/bin/env bash
# The saved-data reader's fuzz target: scripts/fuzz-nrbf.sh [SECONDS] [more libFuzzer flags]
exec "$(dirname "$0")/fuzz.sh" nrbf "$@"
