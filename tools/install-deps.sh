#!/bin/sh
# Installs the Debian packages of tools/debian-packages.txt, and of any further lists given as
# arguments, that are missing, through apt-get (as root) or sudo apt-get; does nothing at all when
# every package is present. Then makes sure the Russian locale exists, which the tests run under.
set -eu
here=$(dirname "$0")

missing=""
for package in $(cat "$here/debian-packages.txt" "$@" | grep -v '^#' | sed 's/#.*//'); do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $package" ;;
  esac
done

if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi

if [ -n "$missing" ]; then
  echo "Installing Debian packages:$missing"
  # Another apt run (an unattended upgrade, a second build) may hold the lock: wait for it.
  $as_root apt-get -o DPkg::Lock::Timeout=600 update
  DEBIAN_FRONTEND=noninteractive $as_root apt-get -o DPkg::Lock::Timeout=600 install -y \
    --no-install-recommends $missing
fi

if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  echo "Generating the ru_RU.UTF-8 locale for the tests"
  $as_root localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
