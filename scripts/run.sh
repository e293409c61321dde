#!/usr/bin/env bash
# Builds the release configuration and runs the main job: the module's declarations, then the scene a
# user gets by adding the head rig (its head and both eyes in place, out/scene.obj), and a default
# head and a default eyeball on their own, all written as OBJ files into out/.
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
"$host" rig --obj "$out/scene.obj"
"$host" head --obj "$out/head.obj"
"$host" eyeball --obj "$out/eyeball.obj"
echo "OBJ files: $out/scene.obj $out/head.obj $out/eyeball.obj"
