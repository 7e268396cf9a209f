#!/usr/bin/env bash
# Runs a Windows program under wine in the given prefix, with wine's own chatter silenced.
# A prefix that does not exist yet is made first, once, under a lock: wine processes that start
# together in a missing prefix (a parallel build drawing several files at once) race each other
# making it and its server, and some of them fail.
# usage: wine-run.sh PREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
shift
mkdir -p "$(dirname "$WINEPREFIX")"
{
  flock 9
  if [[ ! -e $WINEPREFIX/.prefix-made ]]; then
    wineboot -i >/dev/null 2>&1 || { echo "wine-run.sh: cannot make the wine prefix $WINEPREFIX" >&2; exit 1; }
    wineserver -w
    touch "$WINEPREFIX/.prefix-made"
  fi
} 9>"$WINEPREFIX.lock"
exec wine "$@"
