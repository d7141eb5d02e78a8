#!/usr/bin/env bash
# Renders the application icon's PNG sizes from assets/icons/tessellune.svg (needs rsvg-convert,
# Debian's librsvg2-bin). The PNGs are kept in the repository so a build needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/../assets/icons"
for size in 16 24 32 48 64 128 256 512; do
    rsvg-convert -w "$size" -h "$size" tessellune.svg -o "tessellune-$size.png"
done
