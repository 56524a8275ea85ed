#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition with Emscripten into build-web/ (or $ORBLINE_WEB_BUILD_DIR):
# the static site (index.html, orbline.js, orbline.wasm), the single file orbline.html
# and orbline-trace.js for Node. Arguments go to CMake's configuration.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORBLINE_WEB_BUILD_DIR:-$root/build-web}"
# Debian's Emscripten runs its tools with node and finds their modules here when the
# machine's Node is not Debian's.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build" --parallel "$(( $(nproc) < 8 ? $(nproc) : 8 ))"
