# Steps the editor process tests share (sourced by them; run under xvfb-run). Before sourcing, a
# script sets $editor (the editor program) and $data (the private folder that stands for the user's
# data folder, XDG_DATA_HOME).

fail() { echo "FAIL: $*" >&2; exit 1; }

# A listing piped into grep is read whole (grep > /dev/null, not grep -q): under pipefail, a grep
# that stops at its first match fails the pipeline through the writer's broken pipe.

# The settings of a user who has answered the set-up window once (language chosen, diagnosis
# recorded) and turned the start-up wizard off: the default settings with those answers, and any
# further sed expressions given, so that no set-up page or wizard comes up.
write_answered_settings() {
  mkdir -p "$data/Korvenix Blendivore"
  sed -e 's/^Language=$/Language=English/' -e 's/^Diagnosed=0$/Diagnosed=1/' -e 's/^DontShowWizard=0$/DontShowWizard=1/' \
      "$@" "$(dirname "$editor")/../Resources/Blendivore.ini" > "$data/Korvenix Blendivore/Blendivore.ini"
}

# The titles the main window takes: "Korvenix Blendivore", or a project's "NAME - Korvenix
# Blendivore", each with the modified mark "*" or without.
main_title='"\*\?\([^"]* - \)\?Korvenix Blendivore": ("Blendivore"'

# The main window's id once it is in sight at its place and start-up is over (the splash gone).
main_window() {
  local id
  # "0x20000a "Korvenix Blendivore": (...)  800x600+240+212  +240+212": in sight when x is not negative.
  id=$(xwininfo -root -tree 2>/dev/null | grep "$main_title" |
       awk '{ p = $NF; sub(/^\+/, "", p); split(p, xy, "+"); if (xy[1] !~ /^-/) { print $1; exit } }')
  [ -n "$id" ] || return 1
  xwininfo -id "$id" 2>/dev/null | grep 'IsViewable' > /dev/null || return 1
  # Start-up is over once the splash has closed.
  xwininfo -root -tree 2>/dev/null | grep '"Blendivore splash[" ]' > /dev/null && return 1
  echo "$id"
}

wait_for_main_window() {
  for _ in $(seq 1 300); do
    if id=$(main_window); then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

# How many top-level windows of the editor other than the main window and the splash are in sight
# (message boxes, notes, dialogs).
other_windows() {
  local n=0 id
  for id in $(xwininfo -root -tree 2>/dev/null | grep '("Blendivore"' | grep -v "$main_title" |
              grep -v '"Blendivore splash[" ]' | grep 'x[0-9]*+' | awk '{ print $1 }'); do
    xwininfo -id "$id" 2>/dev/null | grep 'IsViewable' > /dev/null && n=$((n + 1))
  done
  echo $n
}

wait_for_other_windows() {
  local wanted=$1
  for _ in $(seq 1 100); do
    [ "$(other_windows)" -eq "$wanted" ] && return 0
    sleep 0.1
  done
  return 1
}

window_title() { xwininfo -id "$1" 2>/dev/null | sed -n 's/.*"\(.*\)"$/\1/p' | head -1; }

# The window's title once it is the one given, or after 30 s whatever it is then.
wait_for_title() {
  local id=$1 wanted=$2 title=
  for _ in $(seq 1 300); do
    title=$(window_title "$id")
    [ "$title" = "$wanted" ] && break
    sleep 0.1
  done
  echo "$title"
}

# A later start, with no document, is answered by the running editor: its start-up is over and it
# is handling events, so that a message of the start-up is up by then.
answers_a_later_start() { timeout 60 "$editor"; }

# Ends the editor as a session end does (SIGTERM, again while it runs); a message box up at the time
# is closed by it. The editor's exit status.
end_editor() {
  local pid=$1
  for _ in $(seq 1 20); do
    kill -TERM "$pid" 2>/dev/null || break
    for _ in $(seq 1 10); do kill -0 "$pid" 2>/dev/null || break 2; sleep 0.1; done
  done
  wait "$pid"; local s=$?; [ $s -eq 0 ] || echo "editor $pid ended with $s" >&2; return $s
}
