#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when missing.
# Says which packages and how before it runs apt-get, as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  nlohmann-json3-dev libglm-dev libsqlite3-dev libicu-dev libpugixml-dev libcurl4-openssl-dev
  libbullet-dev librecast-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev libgl-dev libgl1-mesa-dri xvfb xauth
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: these Debian packages are missing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
  echo "setup: installing them with apt-get"
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
  echo "setup: installing them with sudo apt-get; sudo may ask for your password"
else
  echo "setup: run this as root or install sudo to install them" >&2
  exit 1
fi
"${run[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
