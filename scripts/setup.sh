#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing ORBLINE need.
# Idempotent: packages already present are skipped, and the package lists are
# refreshed only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n python3
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  xvfb xdotool x11-utils imagemagick openbox
  at-spi2-core dbus-x11 python3-pyatspi
  nlohmann-json3-dev clang clang-format libclang-rt-14-dev valgrind
  desktop-file-utils appstream poppler-utils dpkg-dev file
  librsvg2-bin stress-ng lintian help2man
  emscripten chromium
  # The letters of the forty languages' scripts that DejaVu lacks: Bengali, Devanagari
  # (fonts-noto-core) and Japanese, Korean, Chinese (fonts-noto-cjk); the tests take
  # the fallbacks from these alone (tests/fonts.conf).
  fonts-noto-core fonts-noto-cjk
)
# npm comes with Debian's package or with another build of Node; only the former is
# installed here, and only when there is no npm at all.
if ! command -v npm >/dev/null 2>&1; then packages+=(npm); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The browser tests' npm packages, as the lockfile pins them.
web_tests="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/web"
if [[ ! -d "$web_tests/node_modules/puppeteer-core" ||
      "$web_tests/package-lock.json" -nt "$web_tests/node_modules/.package-lock.json" ]]; then
  (cd "$web_tests" && npm ci --no-audit --no-fund --loglevel=error)
fi
