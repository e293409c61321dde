#!/usr/bin/env bash
# Builds the release configuration and runs the main job: the module's declarations, then a default
# head and a default eyeball written as OBJ files into out/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF -DQV_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
host="$build/bin/quorventa-host"
"$host" info
out="$root/out"
mkdir -p "$out"
"$host" head --obj "$out/head.obj"
"$host" eyeball --obj "$out/eyeball.obj"
echo "OBJ files: $out/head.obj $out/eyeball.obj"
