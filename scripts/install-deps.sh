#!/usr/bin/env bash
# Installs from Debian what the build, the tests and the demo need; only what is missing.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  libxml2-dev libxml2-utils libsqlite3-dev sqlite3 libpcre2-dev
  zlib1g-dev libminizip-dev unzip
  libssl-dev openssl libengine-gost-openssl
  qt6-base-dev fonts-dejavu-core fonts-liberation xvfb xauth
  libreoffice-writer-nogui poppler-utils
  libgdal-dev libgeos-dev libxlsxwriter-dev libcurl4-openssl-dev proj-data iso-codes
  locales
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
