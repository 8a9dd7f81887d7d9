#!/usr/bin/env bash
# The editor program as a user starts it, on the X server xvfb-run gives it (run under xvfb-run):
#   EditorProcessTest.sh EDITOR ARTEFACT_FOLDER
# 1. A first start (of a user who has answered the set-up window) makes the data folders (Temp in the
#    settings folder, the user's own in "Blendivore" of the documents folder) and shows
#    the main window with the Standard skin; a screenshot of it is kept as ARTEFACT_FOLDER/main-window.png.
# 2. A second start with a document hands it to the first, which opens it, and ends with status 0
#    without a window of its own, while the first runs on.
# 3. Told to end (SIGTERM, as a session end), the first closes cleanly with status 0 and has written
#    its settings, its window's place among them.
# 4. After kill -9 of a running editor, a new start takes over: it runs, answers a later start, and
#    ends cleanly.
# 5. At a first start (no language chosen), told to end while the set-up window asks for the
#    language, the editor ends at once with status 0, without going on to its main window.
set -uo pipefail
editor=$1
artefacts=$2
mkdir -p "$artefacts"
data=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null; rm -rf "$data"' EXIT
# A home of its own: the documents folder the editor finds lies in it, never in the real home.
export HOME=$data/home XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data/home/.config
mkdir -p "$HOME"
documents="$HOME/Documents/Blendivore"
settings="$data/Korvenix Blendivore/Blendivore.ini"
source "$(dirname "${BASH_SOURCE[0]}")/ProcessTestSteps.sh"
write_answered_settings
socket="$data/Korvenix Blendivore/Temporary/Blendivore.socket"

# 1.
"$editor" &
first=$!
id=$(wait_for_main_window) || fail "the main window did not come into sight"
[ -S "$socket" ] || fail "the first start listens on no socket at $socket"
sleep 1  # the first paint
import -window "$id" "$artefacts/main-window.png" || fail "no screenshot of the main window"
size=$(identify -format '%wx%h' "$artefacts/main-window.png")
[ "$size" = "800x600" ] || fail "the main window is $size, not 800x600"
colours=$(identify -format '%k' "$artefacts/main-window.png")
[ "$colours" -gt 40 ] || fail "the main window shows $colours colours: it is not painted"
kill -0 $first || fail "the first start ended"
# The first start made the settings file from the defaults, and the data folders.
[ -d "$data/Korvenix Blendivore/Temp" ] || fail "no folder Temp in the settings folder"
for folder in FaceLib Curve Export Project; do
  [ -d "$documents/$folder" ] || fail "no folder $folder in the documents folder's Blendivore"
  [ -e "$data/Korvenix Blendivore/$folder" ] && fail "a folder $folder in the hidden settings folder"
done
grep -q '^PreviewRate=15$' "$settings" || fail "the settings file does not hold the default preview rate"

# 2.
# The document is a sample project, which the first start opens without a word.
document="$data/Some project.blp"
cp "$(dirname "$editor")/../Resources/Samples/Cat.blp" "$document" || fail "no sample project to hand over"
timeout 30 "$editor" "$document"
status=$?
[ $status -eq 0 ] || fail "the second start ended with $status"
kill -0 $first 2>/dev/null || fail "the first start ended when the second came"
opened=0
for _ in $(seq 150); do
  if xwininfo -root -tree | grep '"Some project - Korvenix Blendivore": ("Blendivore"' > /dev/null; then opened=1; break; fi
  sleep 0.1
done
[ $opened -eq 1 ] || fail "the first start did not open the document the second handed over"
[ "$(xwininfo -root -tree | grep -c '"\*\?Korvenix Blendivore": ("Blendivore"')" -eq 0 ] || fail "the second start showed a window"

# 3.
grep -q '^WindowPos=240,212,800,600' "$settings" && fail "the settings held the window's place before the end"
kill -TERM $first
wait $first
status=$?
[ $status -eq 0 ] || fail "the first start ended with $status after SIGTERM"
grep -q '^WindowPos=240,212,800,600$' "$settings" || fail "the settings were not written at the end: $(grep WindowPos= "$settings")"
grep -qFx "ExportPath=$documents/Export" "$settings" || fail "the export folder is not the documents folder's"

# 4.
"$editor" &
crashed=$!
wait_for_main_window > /dev/null || fail "the start before the crash showed no window"
kill -9 $crashed
wait $crashed 2>/dev/null
"$editor" &
after=$!
wait_for_main_window > /dev/null || fail "no main window after a crash of the editor before"
timeout 30 "$editor"
status=$?
[ $status -eq 0 ] || fail "a start after the crash was not answered (status $status)"
kill -0 $after 2>/dev/null || fail "the start after the crash ended"
kill -TERM $after
wait $after
status=$?
[ $status -eq 0 ] || fail "the start after the crash ended with $status"

# 5.
fresh=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null; rm -rf "$data" "$fresh"' EXIT
XDG_DATA_HOME=$fresh "$editor" &
firstrun=$!
shown=0
for _ in $(seq 300); do
  if xwininfo -root -tree 2>/dev/null | grep '"Setup[" ].*("Blendivore"' > /dev/null; then shown=1; break; fi
  sleep 0.1
done
[ $shown -eq 1 ] || fail "the first start showed no set-up window"
sleep 0.5  # the window's own loop runs
kill -TERM $firstrun
ended=0
for _ in $(seq 100); do
  kill -0 $firstrun 2>/dev/null || { ended=1; break; }
  sleep 0.1
done
[ $ended -eq 1 ] || fail "the first start still runs 10 s after SIGTERM with the set-up window up"
wait $firstrun
status=$?
[ $status -eq 0 ] || fail "the first start ended with $status after SIGTERM in the set-up window"
xwininfo -root -tree 2>/dev/null | grep '"\*\?Korvenix Blendivore": ("Blendivore"' > /dev/null && fail "a main window came after the end"
echo "PASS"
