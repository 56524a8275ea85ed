#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition and serves it on this machine; prints the address.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORBLINE_WEB_BUILD_DIR:-$root/build-web}"
port="${ORBLINE_WEB_PORT:-8000}"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build-web.sh"
echo "ORBLINE in a browser: http://localhost:$port/"
echo "The single file (works from disk): $build/orbline.html"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build"
