#!/usr/bin/env bash
# Checks that dependencies point one way:
# - the engine's folders form a stack, each including only headers of its own folder or of folders
#   below it (engine/Blendivore.h, the records that cross the library's boundary, is for all);
# - the engine includes no Qt and nothing of platform/framework, the one Qt-based platform layer;
# - no other platform layer includes Qt;
# - only engine/exports defines the library's exported functions;
# - the tools, which are programs of their own, stand on the program's code, never on the tests':
#   no file under tools/ includes a header of tests/, and none of their targets links the tests'
#   helpers or builds a source of tests/.
#
#   tools/check-layers.sh
set -euo pipefail
cd "$(dirname "$0")/.."
[ -d engine ] && [ -d platform ] || { echo "check-layers: run from the source tree" >&2; exit 2; }

# The engine's folders from the top of the stack down; folders on one line are peers.
layers="
exports
output
preview
morph
keyframe
timing
captions filters overlays face
draw geometry image
gl
zor
"

failures=$(
  {
    grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' engine \
      --include='*.h' --include='*.cpp' --include='*.c' || true
  } | awk -v layers="$layers" '
    BEGIN {
      n = split(layers, rows, "\n"); level = 0
      for (i = 1; i <= n; i++) {
        if (rows[i] == "") continue
        m = split(rows[i], names, " ")
        for (j = 1; j <= m; j++) rank[names[j]] = level
        level++
      }
    }
    {
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      line = rest; sub(/:.*/, "", line)
      header = rest
      sub(/^[^:]*:[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]/, "", header)
      sub(/[">].*$/, "", header)
      split(file, parts, "/")
      folder = parts[2]
      if (parts[3] == "") next  # the library'"'"'s own files at the top
      if (!(folder in rank)) { print file ": engine/" folder "/ is not in the stack of tools/check-layers.sh"; next }
      if (header == "engine/Blendivore.h") next
      if (header ~ /^engine\//) {
        split(header, hp, "/")
        if (hp[3] == "") { print file ":" line ": includes " header ", which lies above every folder"; next }
        other = hp[2]
        if (!(other in rank)) print file ":" line ": includes " header " of a folder outside the stack"
        else if (rank[other] < rank[folder])
          print file ":" line ": engine/" folder "/ includes " header " of engine/" other "/, above it"
      } else if (header ~ /^platform\/framework\//) {
        print file ":" line ": the engine includes the Qt-based " header
      } else if (header ~ /^Q/) {
        print file ":" line ": the engine includes Qt (" header ")"
      }
    }' | sort -u
  # The exports are defined in engine/exports alone.
  { grep -rnE '^[[:space:]]*extern[[:space:]]+"C"' engine --include='*.cpp' --include='*.c' || true; } |
    grep -v '^engine/exports/' | cut -d: -f1,2 | sed 's|$|: defines an exported function outside engine/exports|' || true
  # Platform layers other than platform/framework stay free of Qt.
  { grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' platform --include='*.h' --include='*.cpp' || true; } |
    grep -v '^platform/framework/' | cut -d: -f1,2 | sed 's/$/: a platform layer other than platform\/framework includes Qt/' || true
  # The tools include nothing of the tests.
  { grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]tests/' tools \
      --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.c' || true; } |
    cut -d: -f1,2 | sed 's/$/: a tool includes a header of the tests/' || true
  # Nor do their targets link the tests' helpers or compile the tests' sources.
  { grep -rnE '\bbv_test_[a-z_]+\b|\$\{CMAKE_SOURCE_DIR\}/tests/' tools \
      --include='CMakeLists.txt' --include='*.cmake' || true; } |
    cut -d: -f1,2 | sed 's/$/: a tool is built on the tests'"'"' code/' || true
)

if [ -n "$failures" ]; then
  echo "Dependencies that point the wrong way, or exports out of place:" >&2
  sed 's/^/  /' <<< "$failures" >&2
  exit 1
fi
echo "check-layers: the engine's folders form one stack, its exports sit in engine/exports, Qt stays out of the engine and platform, and the tools stand on no test code"
