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
source "$(dirname "${BASH_SOURCE[0]}")/ProcessTestSteps.sh"
# A user who has answered the set-up window once and turned the new-project wizard off.
write_answered_settings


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
