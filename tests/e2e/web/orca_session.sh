#!/bin/bash
# A person's session with the real screen reader on the web page, by hand (not part of make
# test: Orca's timing is a person's, a run takes two minutes): Orca 43 in Czech with
# speech-dispatcher writing everything it is asked to say into a file, Chromium on the page
# under Xvfb and openbox; Tab through the page, START, a switching, Alt+P, the list of keys,
# STOP, End and Home on R2. The transcript, with a line "=== what was done" before what Orca
# said to it, goes to TRANSCRIPT.
# usage: tests/e2e/web/orca_session.sh PAGE.html TRANSCRIPT
# needs: xvfb openbox dbus at-spi2-core speech-dispatcher orca chromium xdotool locales
set -eu
page=$(realpath "$1")
transcript=$(realpath "$2")
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; --i)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The Czech locale for Orca's own words, made in the work folder rather than the system's.
mkdir -p "$work/locale"
localedef -i cs_CZ -f UTF-8 "$work/locale/cs_CZ.UTF-8"
# speech-dispatcher with one output module, a generic one that appends each text to a file,
# and libao's null driver for the sound it never makes.
mkdir -p "$work/home/.config/speech-dispatcher/modules" "$work/run" "$work/log"
chmod 700 "$work/run"
printf 'default_driver=null\n' > "$work/home/.libao"
cat > "$work/home/.config/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$work/log"
AudioOutputMethod "libao"
DefaultLanguage "cs"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AddModule "soubor" "sd_generic" "soubor.conf"
DefaultModule soubor
Include "/etc/speech-dispatcher/clients/*.conf"
EOF
cat > "$work/home/.config/speech-dispatcher/modules/soubor.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $transcript"
GenericLanguage "cs" "cs" "utf-8"
AddVoice "cs" "MALE1" "cs"
EOF
: > "$transcript"

display=:$((70 + RANDOM % 20))
Xvfb "$display" -screen 0 1024x900x24 -nolisten tcp > "$work/xvfb.log" 2>&1 & pids+=($!)
sleep 1
export DISPLAY=$display
openbox > "$work/openbox.log" 2>&1 & pids+=($!)

# Everything that talks over D-Bus in a session bus of its own.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
export LOCPATH=$work/locale LANG=cs_CZ.UTF-8 LANGUAGE=cs
dbus-run-session -- bash -s "$page" "$transcript" "$work" <<'SESSION' &
set -u
page=$1 transcript=$2 work=$3
inner=()
/usr/libexec/at-spi-bus-launcher --launch-immediately & inner+=($!)
sleep 1
speech-dispatcher -s -t 0 -C "$XDG_CONFIG_HOME/speech-dispatcher" > "$work/speechd.log" 2>&1 &
inner+=($!)
sleep 2
orca --replace > "$work/orca.log" 2>&1 & inner+=($!)
sleep 6
chromium --no-sandbox --force-renderer-accessibility --user-data-dir="$work/chromium" \
  --no-first-run --disable-gpu --disable-features=Translate --lang=cs --window-size=900,900 \
  "file://$page" \
  > "$work/chromium.log" 2>&1 & inner+=($!)
sleep 10
mark() { echo "=== $*" >> "$transcript"; }
window=$(xdotool search --onlyvisible --class chromium | head -1)
xdotool windowactivate --sync "$window"
sleep 2
mark "the page is loaded; above, what Orca read of it by itself"
for i in 1 2 3 4 5 6 7 8 9; do mark "Tab ($i)"; xdotool key Tab; sleep 2.5; done
mark "Shift+Tab eight times, back to START"
for i in 1 2 3 4 5 6 7 8; do xdotool key shift+Tab; sleep 1.5; done
mark "Space on START, then 16 s"; xdotool key space; sleep 16
mark "Alt+P (Popis stavu), then 20 s"; xdotool key alt+p; sleep 20
mark "? (the list of keys)"; xdotool key question; sleep 6
mark "Escape"; xdotool key Escape; sleep 4
mark "Space (STOP)"; xdotool key space; sleep 4
mark "Tab to R2, End"; xdotool key Tab; sleep 3; xdotool key End; sleep 4
mark "Home"; xdotool key Home; sleep 4
mark "end"
for ((i = ${#inner[@]} - 1; i >= 0; --i)); do kill "${inner[i]}" 2>/dev/null; done
sleep 3 # Orca does not always end on the first signal
for ((i = ${#inner[@]} - 1; i >= 0; --i)); do kill -9 "${inner[i]}" 2>/dev/null; done
wait 2>/dev/null
SESSION
pids+=($!)
wait "${pids[-1]}"
echo "orca_session: what Orca said is in $transcript"
