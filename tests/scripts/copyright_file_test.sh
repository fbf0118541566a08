#!/usr/bin/env bash
# The copyright file is written from its template and any font licence
# file: a machine-readable one gives the fields of its stanza for all its
# files, and no other; any other text becomes the licence's text, with
# blank lines as " .". Either way every line is a field, an indented
# continuation or a blank line between stanzas.
# Usage: copyright_file_test.sh COPYRIGHT_SCRIPT TEMPLATE
set -euo pipefail
script="$1"
template="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED ($case): $1"; echo "--- written:"; cat "$work/copyright" 2>/dev/null || true; exit 1; }

# A machine-readable licence file whose stanza for all its files is not its
# first and has trailing spaces, and a plain one with a run of blank lines;
# then the font stanza each must give, up to its comment.
mkdir "$work/readable" "$work/plain"
cat >"$work/readable/input" <<'TEXT'
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Faces

Files: debian/*
Copyright: 2020 A Packager
License: GPL-2+

Files: *
Copyright: 2003 A Foundry 
 and others
License: foundry-licence
 Use them freely.
 .
 No warranty.

Files: tools/*
Copyright: 2021 A Tool Maker
License: MIT
TEXT
cat >"$work/readable/stanza" <<'TEXT'
Files: DejaVu*.ttf
Copyright: 2003 A Foundry
 and others
License: foundry-licence
 Use them freely.
 .
 No warranty.
TEXT
printf 'Faces licence\n\nUse them freely.   \n\n\n\nNo warranty.\n\n' >"$work/plain/input"
cat >"$work/plain/stanza" <<'TEXT'
Files: DejaVu*.ttf
Copyright: Bitstream, Inc. (Bitstream Vera); the DejaVu changes are in the public domain
License: bitstream-vera
 Faces licence
 .
 Use them freely.
 .
 .
 .
 No warranty.
TEXT

for case in readable plain; do
  rm -f "$work/copyright"
  cmake -DTEMPLATE="$template" -DFONT_COPYRIGHT="$work/$case/input" -DOUTPUT="$work/copyright" -P "$script" \
    >"$work/log" 2>&1 || { cat "$work/log"; fail "the script failed"; }
  if bad="$(grep -nvE '^$|^[A-Za-z-]+: [^ ]|^ [^ ]' "$work/copyright")"; then fail "lines of no field: $bad"; fi
  got="$(awk '$0 == "Files: DejaVu*.ttf" {on = 1} on && /^(Comment: |$)/ {exit} on' "$work/copyright")"
  [ "$got" = "$(cat "$work/$case/stanza")" ] || fail "the font stanza differs:
$(diff <(cat "$work/$case/stanza") <(echo "$got") || true)"
done
echo "passed"
