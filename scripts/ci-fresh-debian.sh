#!/usr/bin/env bash
# Runs the README's test command as root in a freshly bootstrapped minimal
# Debian 12 root (scripts/fresh-root.sh), so that a package the scripts
# forget to install, or a font or file only the development machine has,
# fails CI. The project goes in with `git archive HEAD`: committed files
# only. With --package-to DIR it then makes the Debian package of that
# build there and copies it into DIR (for scripts/ci-fresh-package.sh).
# Needs root (debootstrap, chroot, mount).
# Usage: scripts/ci-fresh-debian.sh [--package-to DIR] [command run in the project, default ./scripts/test.sh]
set -euo pipefail
package_to=""
if [ "${1:-}" = --package-to ]; then
  [ $# -ge 2 ] && [ -d "$2" ] || { echo "ci-fresh-debian: --package-to needs a folder" >&2; exit 1; }
  package_to="$(realpath -m "$2")"  # before the cd: it may be relative
  shift 2
fi
cd "$(dirname "$0")/.."
command="${*:-./scripts/test.sh}"
fresh_root_name=ci-fresh-debian
. scripts/fresh-root.sh
git rev-parse --verify -q HEAD >/dev/null || { say "not a git checkout with a commit"; exit 1; }

fresh_root_prepare
fresh_root root
mkdir -p "$root/root/cirquet"
git archive --format=tar HEAD | tar -x -C "$root/root/cirquet"

say "running '$command' in the fresh root"
in_fresh_root "$root" "cd /root/cirquet && $command"

if [ -n "$package_to" ]; then
  say "making the Debian package of that build"
  in_fresh_root "$root" "cd /root/cirquet && cpack --config build/default/CPackConfig.cmake -G DEB -B /root/package >/root/package.log 2>&1" ||
    { cat "$root/root/package.log" >&2; say "cpack failed"; exit 1; }
  cp "$root"/root/package/cirquet_*.deb "$package_to"/
fi
