#!/usr/bin/env bash
# `cpack -G DEB` makes a package of the installed files under /usr whose
# dependencies are read from the program's libraries, with the files Debian
# asks of every package: the machine-readable copyright file and the
# changelog of the packaged version.
# Usage: deb_package_test.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
build="$1"
version="$2"
id="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $1"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/cirquet_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single cirquet_*.deb: ${debs[*]}"
deb="${debs[0]}"
[ "$(basename "$deb")" = "cirquet_${version}_$(dpkg --print-architecture).deb" ] || fail "named $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = cirquet ] || fail "package $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version)"
depends="$(field Depends)"
IFS=',' read -r -a entries <<<"$depends"
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6; do
  found=false
  for entry in "${entries[@]}"; do
    entry="${entry# }"
    [[ "$entry" == "$lib (>= "*")" ]] && found=true
  done
  $found || fail "Depends lacks a versioned $lib: $depends"
done
# One contact: the name's comma would part an unquoted one in two, and
# CPack would split a quoted one at its spaces.
[ "$(field Maintainer)" = '"Quillonex PCB Design, Inc." <sales@quillonex.example>' ] ||
  fail "Maintainer $(field Maintainer)"
[ "$(field Recommends)" = xdg-utils ] || fail "Recommends $(field Recommends), not xdg-utils"

files="$(dpkg-deb -c "$deb" | awk '{print $NF}')"
for f in ./usr/bin/cirquet ./usr/share/cirquet/EULA.pdf "./usr/share/applications/$id.desktop" \
         "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
         "./usr/share/icons/hicolor/48x48/apps/$id.png"; do
  grep -qx -- "$f" <<<"$files" || fail "the package lacks $f"
done

dpkg-deb -x "$deb" "$work/root"
doc="$work/root/usr/share/doc/cirquet"
changes="$(dpkg-parsechangelog -l "$doc/changelog.gz" -S Version 2>&1)" || fail "the changelog does not parse: $changes"
[ "$changes" = "$version" ] || fail "the changelog's latest entry is $changes, not $version"

# The copyright file: fields and their indented continuation lines, the
# program under the GPL, the carried fonts and the JSON library compiled in
# with their licences in full.
copyright="$doc/copyright"
head -n 1 "$copyright" | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "the copyright file is not machine-readable"
if bad="$(grep -nvE '^$|^[A-Za-z-]+: |^ ' "$copyright")"; then fail "copyright lines of no field: $bad"; fi
stanza() { awk -v files="Files: $1" '$0 == files {on = 1} on && $0 == "" {exit} on' "$copyright"; }
program="$(stanza '*')"
grep -qx "License: GPL-3+" <<<"$program" || fail "the program's stanza does not say GPL-3+"
grep -qF "/usr/share/common-licenses/GPL-3" <<<"$program" || fail "the program's stanza does not point to the GPL's text"
fonts="$(stanza 'DejaVu*.ttf')"
grep -q "^Copyright: .*Bitstream" <<<"$fonts" || fail "the fonts' stanza names no copyright"
grep -qx " Font Software, including without limitation the rights to use, copy, merge," <<<"$fonts" ||
  fail "the fonts' stanza lacks their licence"
json="$(stanza 'nlohmann/*')"
grep -q "^Copyright: .*Niels Lohmann" <<<"$json" || fail "the JSON library's stanza names no copyright"
grep -qx "License: Expat" <<<"$json" || fail "the JSON library's stanza does not say Expat"
awk '$0 == "License: Expat" && prev == "" {on = 1} on' "$copyright" |
  grep -qx " The above copyright notice and this permission notice shall be included in all" ||
  fail "the Expat licence's text is missing"
echo "passed"
