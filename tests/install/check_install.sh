#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates the desktop entry and the AppStream metadata,
# checks the icons and the version, and starts the installed game headless from somewhere else, where
# it must find its assets under the prefix.
# Usage: check_install.sh CMAKE BUILD_DIR APP_ID VERSION
set -euo pipefail
cmake=$1 build=$2 app_id=$3 version=$4

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for file in bin/tessellune bin/tessellune-tool share/tessellune/config/puzzle_presets.json \
            share/tessellune/fonts/Inter-Regular.otf share/tessellune/icons/tessellune-256.png \
            share/doc/Tessellune/LICENSE share/doc/Tessellune/CREDITS.md \
            "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
            "share/icons/hicolor/scalable/apps/$app_id.svg"; do
    [ -e "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -e "$icon" ] || fail "no ${size}x${size} icon"
    # Bytes 16-23 of a PNG are its width and height.
    [ "$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ')" = " 0 0 $((size >> 8)) $((size & 255)) 0 0 $((size >> 8)) $((size & 255))" ] ||
        fail "the ${size}x${size} icon has another size"
done

desktop="$prefix/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry names another icon"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "appstreamcli rejects the metadata: $(appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml")"

[ "$("$prefix/bin/tessellune" --version)" = "Tessellune $version" ] || fail "--version prints something else"

log="$prefix/game.log"
(cd / && "$prefix/bin/tessellune" --headless --frames 5 --data-dir "$prefix/data" --log 2>"$log") ||
    fail "the installed game did not run: $(cat "$log")"
grep -qx "\[info\] Assets in $prefix/share/tessellune" "$log" || fail "the installed game used other assets: $(grep Assets "$log")"
grep -q "Catalogue: [1-9]" "$log" || fail "the installed game found no pictures: $(cat "$log")"
echo "installed and ran from $prefix"
