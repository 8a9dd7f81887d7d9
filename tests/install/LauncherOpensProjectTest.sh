#!/usr/bin/env bash
# The installed editor started as the desktop starts it (run under xvfb-run):
#   LauncherOpensProjectTest.sh BUILD_FOLDER
# `cmake --install` into a scratch prefix; the desktop entry is launched with a project file, as a
# double click on it in a file manager does, and the editor comes up with that project open; a later
# start of bin/blendivore with another project hands it to the running editor, which opens it; told
# to end, the editor ends with status 0.
set -uo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null; [ -n "${editor_pid:-}" ] && kill -9 "$editor_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; fail "the install failed"; }
entry="$prefix/share/applications/blendivore.desktop"
# A user who has answered the set-up window once (language chosen, diagnosis recorded) and turned the
# start-up wizard off, so that no set-up page or wizard comes up over the project.
mkdir -p "$XDG_DATA_HOME/Korvenix Blendivore"
sed -e 's/^Language=$/Language=English/' -e 's/^Diagnosed=0$/Diagnosed=1/' -e 's/^DontShowWizard=0$/DontShowWizard=1/' \
    "$prefix/lib/blendivore/Resources/Blendivore.ini" > "$XDG_DATA_HOME/Korvenix Blendivore/Blendivore.ini" ||
  fail "no default settings installed"

wait_for_title() {
  for _ in $(seq 1 300); do
    xwininfo -root -tree 2>/dev/null | grep -qF "\"$1 - Korvenix Blendivore\": (" && return 0
    sleep 0.1
  done
  return 1
}

first="$scratch/First project.blp"
second="$scratch/Second project.blp"
cp "$prefix/lib/blendivore/Resources/Samples/Cat.blp" "$first" || fail "no sample project installed"
cp "$prefix/lib/blendivore/Resources/Samples/Head.blp" "$second" || fail "no second sample project installed"

# The entry's command line with %F replaced by the file, as the desktop runs it.
gio launch "$entry" "$first" > "$scratch/launch.log" 2>&1 || { cat "$scratch/launch.log"; fail "gio could not launch the entry"; }
wait_for_title "First project" || fail "the editor did not come up with the project it was given"
editor_pid=$(pgrep -f -n "^$prefix/lib/blendivore/bin/Blendivore|^$prefix/bin/blendivore")
[ -n "$editor_pid" ] || fail "no editor process from the installed launcher"

timeout 30 "$prefix/bin/blendivore" "$second"
status=$?
[ $status -eq 0 ] || fail "a later start ended with $status"
wait_for_title "Second project" || fail "the running editor did not open the project a later start gave it"
kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended when the later start came"

kill -TERM "$editor_pid"
for _ in $(seq 1 100); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$editor_pid" 2>/dev/null && fail "the editor did not end when told to"
editor_pid=
echo "PASS"
