#!/usr/bin/env bash
# Settings the user confirmed survive an editor killed with kill -9, as after a crash or a power cut
# (run under xvfb-run, with openbox managing the windows):
#   SettingsKeptProcessTest.sh EDITOR
# 1. A new user goes through the set-up window (English, then the Blue skin) by keys; the
#    editor is killed while the diagnosis that follows is up: the next start is the user's, in
#    English with the Blue skin, and no set-up comes again.
# 2. A user who answered the set-up presses Reset and then OK in Edit > Options; the editor is
#    killed: the file holds the reset values.
set -uo pipefail
editor=$1
data=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null; rm -rf "$data"' EXIT
export HOME=$data/home XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data/home/.config
mkdir -p "$HOME"
settings="$data/Korvenix Blendivore/Blendivore.ini"
source "$(dirname "${BASH_SOURCE[0]}")/ProcessTestSteps.sh"
openbox > /dev/null 2>&1 &
sleep 1

# The id of the editor's one window in sight other than the main window and the splash.
other_window() {
  local id
  for id in $(xwininfo -root -tree 2>/dev/null | grep '("Blendivore"' | grep -v "$main_title" |
              grep -v '"Blendivore splash[" ]' | grep 'x[0-9]*+' | awk '{ print $1 }'); do
    xwininfo -id "$id" 2>/dev/null | grep 'IsViewable' > /dev/null && { echo "$id"; return 0; }
  done
  return 1
}

wait_for_other_window() {
  for _ in $(seq 1 300); do
    if id=$(other_window); then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

setting() { grep -m1 "^$1=" "$settings" | cut -d= -f2-; }

# 1. The set-up window comes first, before the main window: Alt+N goes on to the skins, Down twice
#    frames the Blue skin, Space picks it, Alt+F finishes.
"$editor" &
first=$!
id=$(wait_for_other_window) || fail "the first start showed no set-up window"
xdotool windowactivate --sync "$id"
sleep 1
xdotool key --delay 150 alt+n
sleep 1
xdotool key --delay 150 Down Down space
sleep 0.5
xdotool key alt+f
wait_for_main_window > /dev/null || fail "the set-up did not lead to the main window"
wait_for_other_window > /dev/null || fail "no diagnosis after the set-up"
kill -9 $first
wait $first 2>/dev/null
[ "$(setting Language)" = English ] || fail "the language of the set-up was lost: $(setting Language)"
[ "$(setting Skin)" = Blue ] || fail "the skin of the set-up was lost: $(setting Skin)"
# The next start comes without the set-up (only the diagnosis, which was not finished).
"$editor" &
second=$!
wait_for_main_window > /dev/null || fail "the start after the set-up showed no main window"
kill -9 $second
wait $second 2>/dev/null

# 2. Edit > Options (Ctrl+,), Reset (Alt+R), OK (Alt+O).
write_answered_settings
[ "$(setting CustomSize)" != 256,256 ] || fail "the default settings hold the reset custom size already"
"$editor" &
third=$!
main=$(wait_for_main_window) || fail "the answered start showed no main window"
xdotool windowactivate --sync "$main" key ctrl+comma
id=$(wait_for_other_window) || fail "Edit > Options did not open"
sleep 1
xdotool key --delay 150 alt+r
sleep 0.5
xdotool key alt+o
wait_for_other_windows 0 || fail "OK did not close the options window"
kill -9 $third
wait $third 2>/dev/null
[ "$(setting CustomSize)" = 256,256 ] || fail "the custom size of Options OK was lost: $(setting CustomSize)"
[ "$(setting FrameShowSize)" = 160,160 ] || fail "the thumbnail size of Options OK was lost: $(setting FrameShowSize)"
echo "PASS"
