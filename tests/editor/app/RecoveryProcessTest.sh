#!/usr/bin/env bash
# Crash recovery of the editor program as a user meets it (run under xvfb-run):
#   RecoveryProcessTest.sh EDITOR SAMPLE_PROJECT
# 1. A valid autosave project left by an editor killed with kill -9 is opened at the next start:
#    the window comes up with the product title, one note says the work was recovered, and the
#    restored project counts as changed, so that the end of the session writes it again (as an
#    autosave, without a thumbnail).
# 2. An autosave that cannot be read is set aside as "~blautosave.blp.bad" at the next start, and
#    the start after it is quiet: no message, nothing opened, the set-aside file left alone.
set -uo pipefail
editor=$1
sample=$2
data=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null; rm -rf "$data"' EXIT
export HOME=$data/home XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data/home/.config
mkdir -p "$HOME"
temporary="$data/Korvenix Blendivore/Temporary"
autosave="$temporary/~blautosave.blp"
# A user who has answered the set-up window once (language chosen, diagnosis recorded) and turned
# the new-project wizard off: the default settings with those answers, so that no page comes up.
mkdir -p "$data/Korvenix Blendivore"
sed -e 's/^Language=$/Language=English/' -e 's/^Diagnosed=0$/Diagnosed=1/' -e 's/^DontShowWizard=0$/DontShowWizard=1/' \
    "$(dirname "$editor")/../Resources/Blendivore.ini" > "$data/Korvenix Blendivore/Blendivore.ini"

fail() { echo "FAIL: $*" >&2; exit 1; }

# The main window's id once it is in sight and the splash has gone.
# (The window system may add the application's name to a title: "Blendivore splash — ...".)
main_window() {
  local id
  id=$(xwininfo -root -tree 2>/dev/null | grep '"\*\?Korvenix Blendivore": ("Blendivore"' |
       awk '{ p = $NF; sub(/^\+/, "", p); split(p, xy, "+"); if (xy[1] !~ /^-/) { print $1; exit } }')
  [ -n "$id" ] || return 1
  xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' || return 1
  xwininfo -root -tree 2>/dev/null | grep -q '"Blendivore splash[" ]' && return 1
  echo "$id"
}
wait_for_main_window() {
  for _ in $(seq 1 300); do
    if id=$(main_window); then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}
# Top-level windows other than the main window and the splash (message boxes).
other_windows() {
  xwininfo -root -tree 2>/dev/null | grep '("Blendivore"' | grep -v '"\*\?Korvenix Blendivore": ("Blendivore"' |
    grep -v '"Blendivore splash[" ]' | grep -c 'x[0-9]*+' || true
}
# The window's title once it is the one given, or after 30 s whatever it is then.
wait_for_title() {
  local id=$1 wanted=$2 title=
  for _ in $(seq 1 300); do
    title=$(xwininfo -id "$id" 2>/dev/null | sed -n 's/.*"\(.*\)"$/\1/p' | head -1)
    [ "$title" = "$wanted" ] && break
    sleep 0.1
  done
  echo "$title"
}
# A later start, with no document, is answered by the running editor: its start-up is over and it
# is handling events, so that a message of the start-up is up by then.
answers_a_later_start() { timeout 60 "$editor"; }
# Ends the editor as a session end does; a message box up at the time is closed by it.
end_editor() {
  local pid=$1
  for _ in $(seq 1 20); do
    kill -TERM "$pid" 2>/dev/null || break
    for _ in $(seq 1 10); do kill -0 "$pid" 2>/dev/null || break 2; sleep 0.1; done
  done
  wait "$pid"; local s=$?; [ $s -eq 0 ] || echo "editor $pid ended with $s" >&2; return $s
}

# A first start makes the settings and the private temporary folder; it is then killed.
"$editor" &
first=$!
wait_for_main_window > /dev/null || fail "the first start showed no main window"
[ -d "$temporary" ] || fail "no private temporary folder at $temporary"
[ "$(stat -c %a "$temporary")" = 700 ] || fail "the temporary folder is open to others"
kill -9 $first
wait $first 2>/dev/null

# 1.
cp "$sample" "$autosave"
thumb=$(od -An -tu4 -j16 -N4 "$autosave" | tr -d ' ')
[ "$thumb" -gt 0 ] || fail "the sample project has no thumbnail to tell it from an autosave"
"$editor" &
second=$!
id=$(wait_for_main_window) || fail "no main window with an autosave project to recover"
# The recovered project is unsaved: its title carries the modified mark.
title=$(wait_for_title "$id" "*Korvenix Blendivore")
[ "$title" = "*Korvenix Blendivore" ] || fail "the recovered project's window is titled '$title'"
answers_a_later_start || fail "the editor with the recovered project did not answer a later start"
# One note says that the work was recovered, and nothing else comes up.
[ "$(other_windows)" -eq 1 ] || fail "the recovery was not told by one note: $(xwininfo -root -tree | grep '("Blendivore"')"
[ -f "$autosave" ] || fail "the autosave project went away when it was recovered"
end_editor $second || fail "the editor with the recovered project did not end cleanly"
thumb=$(od -An -tu4 -j16 -N4 "$autosave" | tr -d ' ')
[ "$thumb" -eq 0 ] || fail "the session's end did not write the restored (changed) project as an autosave"

# 2.
printf 'Blendivore\0\0\013\0\0\0not a project' > "$autosave"
"$editor" &
third=$!
for _ in $(seq 1 300); do [ -f "$autosave.bad" ] && break; sleep 0.1; done
[ -f "$autosave.bad" ] || fail "the corrupt autosave was not set aside"
[ -f "$autosave" ] && fail "the corrupt autosave is still in place"
end_editor $third
"$editor" &
fourth=$!
wait_for_main_window > /dev/null || fail "no main window at the start after the corrupt autosave"
answers_a_later_start || fail "the start after the corrupt autosave did not answer a later start"
[ "$(other_windows)" -eq 0 ] || fail "the start after the corrupt autosave was not quiet: $(xwininfo -root -tree | grep '("Blendivore"')"
[ -f "$autosave" ] && fail "an autosave appeared at a quiet start"
[ -f "$autosave.bad" ] || fail "the set-aside autosave went away"
end_editor $fourth || fail "the quiet start did not end cleanly"
echo "PASS"
