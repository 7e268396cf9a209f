#!/usr/bin/env bash
# Runs a Windows program under wine in the given prefix, with wine's own chatter silenced.
# usage: wine-run.sh PREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all
shift
exec wine "$@"
