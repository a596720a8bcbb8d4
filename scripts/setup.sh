#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when missing.
# Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  nlohmann-json3-dev libglm-dev libsqlite3-dev libicu-dev libpugixml-dev
  libbullet-dev librecast-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev libgl-dev libgl1-mesa-dri xvfb xauth
  libgtest-dev libgmock-dev libbenchmark-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "setup: missing packages ${missing[*]}; run as root or install sudo" >&2
  exit 1
fi
echo "setup: installing ${missing[*]}"
"${run[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
