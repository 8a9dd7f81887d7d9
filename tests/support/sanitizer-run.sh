#!/usr/bin/env bash
# Runs a test program of the sanitizer build: sanitizer-run.sh PROGRAM [ARGUMENTS...]
# The leak checker of this compiler's runtime can misplace the thread-local block of a library loaded
# by dlopen and crash scanning it ("Tracer caught signal 11"), failing a program whose tests all
# passed. The build loads the one library known to cause it, Mesa's LLVM, at start
# (cmake/Sanitizers.cmake); for any other, such a run, and only such a run, is started again, at
# most twice. Any other outcome, a leak report or a failed test among them, is the program's own and
# is passed on as it is.
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for attempt in 1 2 3; do
  "$@" > "$out" 2> "$err"
  status=$?
  cat "$out"
  cat "$err" >&2
  if [ "$status" -ne 0 ] && [ "$attempt" -lt 3 ] && grep -q '^Tracer caught signal' "$err" &&
     ! grep -q 'ERROR: LeakSanitizer: detected memory leaks' "$err" && ! grep -q '^\[  FAILED  \]' "$out"; then
    echo "sanitizer-run: the leak checker's tracer crashed after the tests; running again" >&2
    continue
  fi
  exit "$status"
done
