#!/usr/bin/env bash
# Proves the Debian package where a user installs it: in a freshly
# bootstrapped minimal Debian 12 root (scripts/fresh-root.sh) with nothing
# else installed, scripts/package-check.sh installs it with apt-get (its
# dependencies from the mirror), starts the installed program until its
# main window is up and removes it again. Needs root.
# Usage: scripts/ci-fresh-package.sh DIR   (DIR holds one cirquet_*.deb)
set -euo pipefail
dir="$(realpath -m "${1:?usage: ci-fresh-package.sh DIR}")"  # before the cd: it may be relative
cd "$(dirname "$0")/.."
fresh_root_name=ci-fresh-package
. scripts/fresh-root.sh
debs=("$dir"/cirquet_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { say "no single cirquet_*.deb in $dir"; exit 1; }

fresh_root_prepare
fresh_root root
mkdir -p "$root/root/check"
cp "${debs[0]}" scripts/package-check.sh "$root/root/check/"
say "installing $(basename "${debs[0]}") in a fresh root"
if in_fresh_root "$root" "cd /root/check && ./package-check.sh ./$(basename "${debs[0]}")"; then
  say "package: passed"
else
  say "package: FAILED"
  exit 1
fi
