#!/usr/bin/env bash
# Installs what is missing, builds the application folder and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

app=build/app
if [ -x "$app/bin/Blendivore" ]; then
  exec "$app/bin/Blendivore" "$@"
fi
echo "Built the application folder $app, but the editor $app/bin/Blendivore is missing." >&2
exit 1
