# shellcheck shell=bash
# Sourced by the CI scripts that work in a freshly bootstrapped minimal
# Debian 12 root: `debootstrap --variant=minbase bookworm` off the Debian
# mirror this machine's apt uses, kept as a tarball in $CIRQUET_CI_CACHE
# (default /var/cache/cirquet-ci) and made again when older than a week.
# Needs root (debootstrap, chroot, mount). The sourcing script sets `set -euo
# pipefail` and names itself in $fresh_root_name for its messages.
#   fresh_root_prepare       the tarball, bootstrapped when missing or old
#   fresh_root VAR           a new root from it, /proc, /sys and /dev mounted;
#                            its path in VAR, removed when the script exits
#   in_fresh_root ROOT CMD   CMD run by bash as root in ROOT with a clean
#                            environment (CI=true)
suite=bookworm
cache="${CIRQUET_CI_CACHE:-/var/cache/cirquet-ci}"
arch="$(dpkg --print-architecture)"
tarball="$cache/debian-$suite-minbase-$arch.tar.gz"

say() { echo "${fresh_root_name:-fresh-root}: $*" >&2; }
[ "$(id -u)" -eq 0 ] || { say "needs root (debootstrap, chroot, mount)"; exit 1; }

# The first Debian archive in this machine's apt sources that serves the
# suite, in the one-line or the deb822 format; else Debian's own.
debian_sources() {  # prints "URI SUITE" for every Debian archive entry
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -E 's/#.*//; s/\[[^]]*\]//' "$f" | awk '$1 == "deb" { print $2, $3 }'
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = ""; FS = "\n" }
      { uris = ""; suites = ""; deb = 0
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^Types:/ && $i ~ /[[:space:]]deb([[:space:]]|$)/) deb = 1
          if ($i ~ /^URIs:/) { uris = $i; sub(/^URIs:[[:space:]]*/, "", uris) }
          if ($i ~ /^Suites:/) { suites = $i; sub(/^Suites:[[:space:]]*/, "", suites) }
        }
        if (!deb) next
        nu = split(uris, u, /[[:space:]]+/); ns = split(suites, s, /[[:space:]]+/)
        for (a = 1; a <= nu; a++) for (b = 1; b <= ns; b++) if (u[a] != "" && s[b] != "") print u[a], s[b] }' "$f"
  done
}
sources="$(debian_sources | awk -v s="$suite" '$2 ~ "^" s "(-updates|-security|/updates)?$"' | sort -u)"
mirror="$(awk -v s="$suite" '$2 == s { print $1; exit }' <<<"$sources")"
mirror="${mirror:-http://deb.debian.org/debian}"

fresh_root_prepare() {
  say "mirror $mirror"
  if ! command -v debootstrap >/dev/null; then
    say "installing debootstrap"
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
  fi
  mkdir -p "$cache"
  # One bootstrap at a time, also between CI runs side by side.
  exec 9>"$cache/lock"
  flock -w 1800 9 || { say "waited 30 minutes for $cache/lock (another bootstrap); giving up"; exit 1; }
  if [ -z "$(find "$tarball" -mtime -7 2>/dev/null)" ]; then
    say "bootstrapping a minimal $suite root (kept in $tarball)"
    local fresh
    fresh="$(mktemp -d /var/tmp/cirquet-bootstrap.XXXXXX)"
    fresh_bootstrap="$fresh"
    debootstrap --variant=minbase "$suite" "$fresh" "$mirror" >"$fresh.log" 2>&1 ||
      { tail -n 30 "$fresh.log" >&2; exit 1; }
    chmod 755 "$fresh"
    tar -C "$fresh" -czf "$tarball.tmp" .
    mv "$tarball.tmp" "$tarball"
    fresh_remove "$fresh"
    rm -f "$fresh.log"
    fresh_bootstrap=""
  fi
  flock -u 9
}

fresh_roots=()
fresh_bootstrap=""  # a bootstrap under way, with its log and tarball.tmp
# Unmounts everything below a root, deepest first (what a test mounted under
# its /tmp too, not only our own mounts), then removes it; never crosses into
# a mount that is still there.
fresh_remove() {  # root
  local m
  findmnt -r -n -o TARGET | awk -v r="$1/" 'index($0, r) == 1 { print gsub("/", "/"), $0 }' |
    sort -rn | cut -d' ' -f2- | while read -r m; do
      umount "$m" 2>/dev/null || umount -l "$m" || true
    done
  rm -rf --one-file-system "$1"
}
fresh_root_cleanup() {
  local p r
  for r in "${fresh_roots[@]}" ${fresh_bootstrap:+"$fresh_bootstrap"}; do
    # What still runs in the root after an interruption goes first.
    for p in /proc/[0-9]*; do
      [ "$(readlink "$p/root" 2>/dev/null)" != "$r" ] || kill -KILL "${p#/proc/}" 2>/dev/null || true
    done
  done
  for r in "${fresh_roots[@]}"; do fresh_remove "$r"; done
  if [ -n "$fresh_bootstrap" ]; then
    fresh_remove "$fresh_bootstrap"
    rm -f "$fresh_bootstrap.log" "$tarball.tmp"
  fi
}
trap fresh_root_cleanup EXIT
trap 'exit 130' INT TERM

fresh_root() {  # VAR
  local new
  new="$(mktemp -d /var/tmp/cirquet-ci-root.XXXXXX)"
  fresh_roots+=("$new")
  printf -v "$1" '%s' "$new"
  tar -C "$new" -xzf "$tarball"
  chmod 755 "$new"  # the machine's root directory: every user passes
  # Network names and the Debian entries this machine's apt uses (the mirror
  # with its updates and security suites), nothing else of the host.
  rm -f "$new/etc/resolv.conf"  # a link there would lead out of the root
  cp /etc/resolv.conf "$new/etc/resolv.conf"
  {
    echo "deb $mirror $suite main"
    # Without a host entry, <<< still hands awk one empty line.
    awk -v s="$suite" 'NF >= 2 && $2 != s { print "deb", $1, $2, "main" }' <<<"$sources"
  } >"$new/etc/apt/sources.list"
  # Packages installed in a chroot start no services.
  printf '#!/bin/sh\nexit 101\n' >"$new/usr/sbin/policy-rc.d"
  chmod +x "$new/usr/sbin/policy-rc.d"
  fresh_mount "$new" proc proc /proc
  fresh_mount "$new" sysfs sysfs /sys
  fresh_mount "$new" bind /dev /dev
  fresh_mount "$new" bind /dev/pts /dev/pts
  fresh_mount "$new" tmpfs tmpfs /dev/shm
}

fresh_mount() {  # root type-or-bind source target
  local root="$1"
  mkdir -p "$root$4"
  if [ "$2" = bind ]; then mount --bind "$3" "$root$4"; else mount -t "$2" "$3" "$root$4"; fi
  # Where the host shares its mounts (systemd does), what is mounted below a
  # bind in the root must not show on the host's own /dev.
  mount --make-private "$root$4"
}

in_fresh_root() {  # root command
  chroot "$1" /usr/bin/env -i HOME=/root USER=root LOGNAME=root TERM=dumb LANG=C.UTF-8 CI=true \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "$2" </dev/null
}
