#!/usr/bin/env bash
# Builds the libFuzzer targets of the readers of outside files (clang, in build-fuzz/) and runs each
# for SECONDS (default 600), several at once. Each target fuzz_NAME starts from its seeds in
# fuzz/corpus/NAME; a crash, a hang or a leak is kept as fuzz/crashes/fuzz_NAME-<kind>-<hash> and
# makes the script fail. Prints every target's executions per second.
#
#   tools/fuzz.sh [SECONDS] [--keep] [TARGET...]
#
# --keep merges what the run found into fuzz/corpus/NAME, minimised (only inputs that add coverage).
# Without it the seeds are left as they are; the test command runs `tools/fuzz.sh 20` as a smoke run.
# BV_FUZZ_JOBS sets how many targets run at once (default: half the processors).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=600
keep=0
targets=()
for arg in "$@"; do
  case "$arg" in
    --keep) keep=1 ;;
    ''|*[!0-9]*) targets+=("$arg") ;;
    *) seconds=$arg ;;
  esac
done

cmake -S . -B build-fuzz -G Ninja -DBV_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$(nproc)"

if [ ${#targets[@]} -eq 0 ]; then
  for exe in build-fuzz/fuzz/fuzz_*; do
    [ -x "$exe" ] && [ -f "$exe" ] && targets+=("$(basename "$exe")")
  done
fi

# Extra read-only seeds beside a target's own corpus (the files the program itself ships), and
# options of a target of its own.
extra_seeds() {
  case "$1" in
    fuzz_language) echo resources/Language ;;
    fuzz_xml_document) echo fuzz/corpus/project_xml ;;
  esac
}
extra_options() {
  case "$1" in
    # The model file has three sizes, the shipped one the largest; it is the seed, copied into the scratch corpus.
    # Each run loads a whole model and searches a face with it: seconds, more on a busy machine.
    fuzz_face_shape_model) echo -max_len=850000 -timeout=120 ;;
    # The decoders take pictures of up to 2 GiB of pixels, as the program does, and so that memory;
    # yet no input a fuzzer makes may take them long: a picture its bytes cannot hold is refused
    # before it is made, so an input slower than two seconds is a fault, kept as a timeout.
    fuzz_picture_*) echo -rss_limit_mb=4096 -timeout=2 ;;
  esac
}

jobs=${BV_FUZZ_JOBS:-$(( ($(nproc) + 1) / 2 ))}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p fuzz/crashes

run_one() {
  local target=$1 name=${1#fuzz_}
  local seeds="fuzz/corpus/$name" work="$scratch/$name"
  mkdir -p "$work" "$seeds"
  local extra options
  extra=$(extra_seeds "$target")
  options=$(extra_options "$target")
  [ "$target" = fuzz_face_shape_model ] && cp engine/zor/face-shape-model.bin "$work/"
  # -close_fd_mask=3: the readers' own messages stay out of the log; the report goes to a file.
  # Scratch files of the targets live in memory where the machine has a memory file system.
  [ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
  # A target's own options come last: libFuzzer takes the last value of a flag.
  if "build-fuzz/fuzz/$target" "$work" "$seeds" $extra -max_total_time="$seconds" -timeout=25 \
       -rss_limit_mb=2560 $options -print_final_stats=1 -close_fd_mask=1 \
       -artifact_prefix="fuzz/crashes/$target-" >"$scratch/$target.log" 2>&1; then
    local rate
    rate=$(grep -m1 'stat::average_exec_per_sec' "$scratch/$target.log" | awk '{print $2}')
    printf '%-26s ok      %8s exec/s\n' "$target" "${rate:-?}"
    if [ "$keep" -eq 1 ]; then
      "build-fuzz/fuzz/$target" -merge=1 "$seeds" "$work" >/dev/null 2>&1 || true
    fi
  else
    printf '%-26s FAILED  (log below)\n' "$target"
    tail -n 40 "$scratch/$target.log"
    return 1
  fi
}
export -f run_one extra_seeds extra_options
export seconds keep scratch

printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {}
