#!/bin/sh
# Renders the PNG icons of both programs from their hand-drawn SVGs, at the sizes of the hicolor
# theme. The PNGs are committed; run this again after changing an SVG.
#   tools/render-icons.sh        (needs rsvg-convert, Debian package librsvg2-bin)
set -eu
icons="$(dirname "$0")/../packaging/icons/hicolor"
sizes="16 22 24 32 48 64 128 256"

command -v rsvg-convert >/dev/null || {
  echo "rsvg-convert not found: apt-get install librsvg2-bin" >&2
  exit 1
}

for svg in "$icons"/scalable/apps/*.svg; do
  name=$(basename "$svg" .svg)
  for size in $sizes; do
    mkdir -p "$icons/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" --format png \
      --output "$icons/${size}x${size}/apps/$name.png" "$svg"
  done
done
