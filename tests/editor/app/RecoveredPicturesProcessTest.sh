#!/usr/bin/env bash
# The pictures of a project recovered after kill -9, as a user meets them (run under xvfb-run; the
# test starts openbox on that display and types with xdotool):
#   RecoveredPicturesProcessTest.sh EDITOR PROJECT_TOOL PORTRAIT_1 PORTRAIT_2 [ARTEFACTS]
# An XML project made of a picture from the user's folder and one that exists nowhere but inside
# the project is opened and edited (F3 swaps the images), and the editor is killed once its autosave
# is written. The autosave names the user's own picture, and the unpacked copy only for the other.
# The next start recovers the work and says so once; File > Save puts the recovered project in
# another folder, with the picture that lived only in the temporary folder copied beside it as
# "NAME files/". With the temporary folder emptied, the saved project opens whole, and that normal
# start says nothing of a recovery.
set -uo pipefail
editor=$1
project_tool=$2
portrait1=$3
portrait2=$4
artefacts=${5:-}
data=$(mktemp -d)
wm=
trap 'kill -9 $(jobs -p) $wm 2>/dev/null; rm -rf "$data"' EXIT
export HOME=$data/home XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data/home/.config
mkdir -p "$HOME"
temporary="$data/Korvenix Blendivore/Temporary"
autosave="$temporary/~blautosave.blp"
# A user who has answered the set-up window once and turned the new-project wizard off, with the
# autosave every minute.
source "$(dirname "${BASH_SOURCE[0]}")/ProcessTestSteps.sh"
write_answered_settings -e 's/^AutoRecover=.*/AutoRecover=1,1/'
grep -q '^AutoRecover=1,1$' "$data/Korvenix Blendivore/Blendivore.ini" || { echo "FAIL: no autosave setting to set" >&2; exit 1; }

shot() { [ -n "$artefacts" ] && mkdir -p "$artefacts" && import -window root "$artefacts/$1.png" 2> /dev/null; return 0; }
# The files the key frames of a project name, one a line, as the editor reads them.
frame_files() {
  "$project_tool" --dump "$1" | python3 -c '
import json, sys
for s in json.load(sys.stdin)["sequences"]:
    for f in s["keyFrames"]:
        if f is not None: print(f["file"])'
}

# The user's pictures: one in a folder of their own, one in a folder that goes once the XML project
# carries it.
user="$data/My Pictures"
gone="$data/Camera card"
mkdir -p "$user" "$gone" "$data/Saved projects"
cp "$portrait1" "$user/A_011_03.jpg"
cp "$portrait2" "$gone/B_012_04.jpg"

# The two pictures as a project: loaded at a start, kept by the session's end as the autosave,
# which names them by path; written again as an XML project that carries them.
"$editor" "$user/A_011_03.jpg" "$gone/B_012_04.jpg" &
maker=$!
wait_for_main_window > /dev/null || fail "no main window with the two pictures"
answers_a_later_start || fail "the editor with the two pictures did not answer"
end_editor $maker || fail "the editor with the two pictures did not end cleanly"
[ -f "$autosave" ] || fail "the session's end kept no autosave of the two pictures"
mv "$autosave" "$data/pair.blp"
"$project_tool" "$data/pair.blp" "$data/Pair.xml" || fail "the XML project cannot be made"
rm -rf "$gone" "$temporary"/xml-*

# 1. The XML project opened and edited; the editor killed once the autosave is written.
"$editor" "$data/Pair.xml" &
first=$!
id=$(wait_for_main_window) || fail "no main window with the XML project"
[ "$(wait_for_title "$id" "Pair - Korvenix Blendivore")" = "Pair - Korvenix Blendivore" ] || fail "the XML project is not open"
xdotool windowactivate --sync "$id" > /dev/null 2>&1
xdotool key F3
[ "$(wait_for_title "$id" "*Pair - Korvenix Blendivore")" = "*Pair - Korvenix Blendivore" ] || fail "F3 did not swap the images"
for _ in $(seq 1 900); do [ -f "$autosave" ] && break; sleep 0.1; done
[ -f "$autosave" ] || fail "no autosave 90 s after the edit"
sleep 1
kill -9 $first
wait $first 2>/dev/null
named=$(frame_files "$autosave") || fail "the autosave cannot be read"
[ "$(echo "$named" | sed -n 2p)" = "$user/A_011_03.jpg" ] || fail "the autosave does not name the user's picture: $named"
copy=$(echo "$named" | sed -n 1p)
case "$copy" in "$temporary"/xml-*/*B_012_04.jpg) ;; *) fail "the picture found nowhere else is not its unpacked copy: $named" ;; esac
[ -f "$copy" ] || fail "the unpacked copy the autosave names is gone: $copy"

# 2. The next start recovers the work and says so once.
"$editor" &
second=$!
id=$(wait_for_main_window) || fail "no main window with the autosave to recover"
wait_for_other_windows 1 || fail "the recovery was not told: $(other_windows) windows beside the main window"
shot recovered-note
xdotool key Return
wait_for_other_windows 0 || fail "the recovery's note does not close"
[ "$(wait_for_title "$id" "*Korvenix Blendivore")" = "*Korvenix Blendivore" ] || fail "the recovered project's window is titled '$(window_title "$id")'"
shot recovered
answers_a_later_start || fail "the editor with the recovered project did not answer a later start"
[ "$(other_windows)" -eq 0 ] || fail "the recovery was told more than once"

# File > Save asks for a name: the project goes into another folder.
xdotool windowactivate --sync "$id" > /dev/null 2>&1
xdotool key ctrl+s
wait_for_other_windows 1 || fail "File > Save of the recovered project asked for no name"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "$data/Saved projects/Recovered.blp"
xdotool key Return
[ "$(wait_for_title "$id" "Recovered - Korvenix Blendivore")" = "Recovered - Korvenix Blendivore" ] ||
  fail "the recovered project was not saved: '$(window_title "$id")'"
[ -f "$autosave" ] && fail "the autosave is still there after the save"
end_editor $second || fail "the editor with the recovered project did not end cleanly"

saved="$data/Saved projects/Recovered.blp"
named=$(frame_files "$saved") || fail "the saved project cannot be read"
[ "$(echo "$named" | sed -n 2p)" = "$user/A_011_03.jpg" ] || fail "the saved project does not name the user's picture: $named"
# The copy beside it has the name the user gave the picture.
beside="$data/Saved projects/Recovered files/B_012_04.jpg"
[ "$(echo "$named" | sed -n 1p)" = "$beside" ] ||
  fail "the picture that lived only in the temporary folder was not copied beside the project by its name: $named"
cmp -s "$portrait2" "$beside" || fail "the copy beside the project is not the picture"

# 3. The temporary folder emptied, the saved project opens whole, and nothing is said of a recovery.
rm -rf "$temporary"/xml-*
"$editor" "$saved" &
third=$!
id=$(wait_for_main_window) || fail "no main window with the saved project"
[ "$(wait_for_title "$id" "Recovered - Korvenix Blendivore")" = "Recovered - Korvenix Blendivore" ] ||
  fail "the saved project did not open: '$(window_title "$id")'"
answers_a_later_start || fail "the editor with the saved project did not answer a later start"
[ "$(other_windows)" -eq 0 ] || fail "a message came up as the saved project opened (a picture lost, or a recovery told)"
shot reopened
end_editor $third || fail "the editor with the saved project did not end cleanly"
echo "PASS"
