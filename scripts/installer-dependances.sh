#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need.
set -euo pipefail
paquets=(build-essential cmake ninja-build ccache pkg-config lld clang
         libgtest-dev libgmock-dev libbenchmark-dev
         libicu-dev libxml2-dev libsqlite3-dev
         libcurl4-openssl-dev libssl-dev libsodium-dev zlib1g-dev libzip-dev python3
         qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation2
         libhunspell-dev hunspell-fr
         poppler-utils
         xvfb xcompmgr libxcb1-dev libxcb-xfixes0-dev)
manquants=()
for p in "${paquets[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${manquants[@]}"
fi
