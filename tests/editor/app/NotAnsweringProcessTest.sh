#!/usr/bin/env bash
# A second start beside an editor that does not answer, on the X server xvfb-run gives it:
#   NotAnsweringProcessTest.sh EDITOR
# 1. A first start runs and is then stopped (SIGSTOP), as a hung editor is.
# 2. A second start with a project says in a window, within 5 s, that Blendivore runs but does not
#    answer, naming the file (and the same on stderr); closed, it ends with the status of a hand-off
#    nobody took.
# 3. The first, let go on (SIGCONT), does not open the file the second gave up on, and answers the
#    next start, whose file it does open.
set -uo pipefail
editor=$1
data=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill -CONT $first 2>/dev/null; kill -9 $(jobs -p) 2>/dev/null; rm -rf "$data"' EXIT
export HOME=$data/home XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data/home/.config XDG_RUNTIME_DIR=$data/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
source "$(dirname "${BASH_SOURCE[0]}")/ProcessTestSteps.sh"
write_answered_settings
document="$data/Given up.blp"
cp "$(dirname "$editor")/../Resources/Samples/Cat.blp" "$document" || fail "no sample project to hand over"
opened_title='"Given up - Korvenix Blendivore": ("Blendivore"'

# 1.
"$editor" &
first=$!
wait_for_main_window > /dev/null || fail "the main window did not come into sight"
sleep 0.5
kill -STOP $first

# 2.
"$editor" "$document" 2> "$data/second.err" &
second=$!
start=$(date +%s%N)
box=
for _ in $(seq 1 100); do
  box=$(xdotool search --all --onlyvisible --pid $second 2>/dev/null | head -n 1)
  [ -n "$box" ] && break
  kill -0 $second 2>/dev/null || break
  sleep 0.05
done
took=$(( ($(date +%s%N) - start) / 1000000 ))
[ -n "$box" ] || fail "the second start showed no window (stderr: $(cat "$data/second.err"))"
[ $took -lt 5000 ] || fail "the second start's window came after $took ms"
grep -qF "does not answer" "$data/second.err" || fail "stderr does not say the running editor does not answer: $(cat "$data/second.err")"
grep -qF "$document" "$data/second.err" || fail "the message does not name the file: $(cat "$data/second.err")"
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key --window "$box" Return
for _ in $(seq 1 100); do kill -0 $second 2>/dev/null || break; sleep 0.05; done
kill -0 $second 2>/dev/null && { kill $second; fail "the second start's window did not close on Return"; }
wait $second
status=$?
[ $status -eq 6 ] || fail "the second start ended with $status, not 6"

# 3.
kill -CONT $first
sleep 3
xwininfo -root -tree | grep "$opened_title" > /dev/null && fail "the first start opened the file the second had withdrawn"
[ "$(other_windows)" -eq 0 ] || fail "the first start shows a window after the withdrawn hand-off"
timeout 30 "$editor" "$document"
status=$?
[ $status -eq 0 ] || fail "the next start was not answered (status $status)"
opened=0
for _ in $(seq 150); do
  if xwininfo -root -tree | grep "$opened_title" > /dev/null; then opened=1; break; fi
  sleep 0.1
done
[ $opened -eq 1 ] || fail "the first start did not open the file the next start handed over"
kill -TERM $first
wait $first
echo "PASS"
