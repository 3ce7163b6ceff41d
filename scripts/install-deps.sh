#!/usr/bin/env bash
# Installs from Debian what the build, the tests and the demo need; only what is missing.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config python3 python3-fonttools
  libgtest-dev libgmock-dev libbenchmark-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  libxml2-dev libxml2-utils libsqlite3-dev sqlite3 libpcre2-dev libicu-dev
  zlib1g-dev libminizip-dev unzip
  libssl-dev openssl libengine-gost-openssl
  qt6-base-dev fonts-dejavu-core fonts-liberation xvfb xauth
  libreoffice-writer-nogui poppler-utils
  libgdal-dev libgeos-dev libxlsxwriter-dev libcurl4-openssl-dev proj-data
  libgoogle-perftools-dev
  locales
)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A user's locale with a decimal comma, for the tests that the library leaves the host's alone.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
  $SUDO sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
  $SUDO locale-gen >/dev/null
fi
