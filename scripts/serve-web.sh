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
# Python's file server with the page's Content Security Policy and the cross-origin
# isolation headers, which give the page's clock its fine resolution.
cd "$build"
exec python3 - "$port" <<'PY'
import http.server, sys

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def end_headers(self):
        self.send_header("Content-Security-Policy",
                         "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'")
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Handler).serve_forever()
PY
