#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the PNG sizes of the icon from its SVG (rsvg-convert, Debian's librsvg2-bin).
# Run it after changing the SVG; the PNGs are kept in the tree.
set -eu
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert -w "$size" -h "$size" org.orbline.Orbline.svg -o "${size}x${size}/org.orbline.Orbline.png"
done
