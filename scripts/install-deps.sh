#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# The one list of the project's dependencies; CMake finds each of them.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang clang-format libclang-rt-14-dev
  libglm-dev nlohmann-json3-dev libsqlite3-dev libbullet-dev
  libfmt-dev libspdlog-dev libcli11-dev libtinyxml2-dev
  libssl-dev libcurl4-openssl-dev libspng-dev libturbojpeg0-dev
  libfreetype-dev fonts-dejavu-core fonts-droid-fallback
  libgtest-dev libgmock-dev libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
