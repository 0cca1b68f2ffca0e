#!/usr/bin/env bash
# Installs the Debian packages NUTRIVAL needs to build, run and test.
# Only packages that are missing are installed; safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-16 libclang-rt-16-dev
  qt6-base-dev qt6-charts-dev qt6-svg-dev
  qt6-l10n-tools libqt6opengl6-dev libgl-dev
  libsqlite3-dev libxlsxwriter-dev nlohmann-json3-dev libzip-dev libcsv-dev libcli11-dev libglpk-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth poppler-utils fonts-dejavu-core fonts-liberation unzip dpkg-dev file
  x11-utils shared-mime-info libglib2.0-bin desktop-file-utils
  lintian appstream man-db python3 python3-jsonschema clang-format-14 libexpected-dev locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The exports are checked under a Swedish desktop's locale as well as C.
if ! locale -a 2>/dev/null | grep -qix 'sv_SE.utf8'; then
  $SUDO localedef -i sv_SE -f UTF-8 sv_SE.UTF-8
fi
