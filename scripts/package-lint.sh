#!/usr/bin/env bash
# Checks a Debian package of Cirquet with lintian, as a distribution would:
# fails on any error or warning, and on any hardening tag (those come as
# information only). Installs lintian when it is missing.
# Usage: scripts/package-lint.sh ./cirquet_VERSION_ARCH.deb
set -euo pipefail
deb="${1:?usage: package-lint.sh ./cirquet_VERSION_ARCH.deb}"
[ -f "$deb" ] || { echo "package-lint: no such file: $deb" >&2; exit 1; }

if ! command -v lintian >/dev/null 2>&1; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 ||
      { echo "package-lint: lintian is missing; as root: apt-get update && apt-get install -y lintian" >&2; exit 1; }
    SUDO="sudo"
  fi
  echo "Installing: lintian"
  $SUDO apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq lintian >/dev/null
fi

# lintian ends with 2 on an error or warning tag, with 1 when it could not
# check the package; the hardening tags, only information, are read here.
status=0
report="$(lintian -I --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1)" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 2 ]; then
  echo "$report" >&2
  echo "package-lint: lintian could not check $deb (status $status)" >&2
  exit 1
fi
faults="$(grep -E '^(E|W): |^I: [^ ]+ hardening-' <<<"$report" || true)"
if [ -n "$faults" ] || [ "$status" -ne 0 ]; then
  echo "$faults" >&2
  echo "package-lint: failed: lintian reports errors, warnings or missing hardening" >&2
  exit 1
fi
echo "lint: passed"
