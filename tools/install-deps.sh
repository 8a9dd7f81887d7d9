#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when any is missing, and
# makes the de_DE.UTF-8 locale that the editor's tests run under a second time.
set -euo pipefail

packages=(
  build-essential libc6-dev cmake ninja-build pkg-config
  libgtest-dev libgmock-dev
  libcairo2-dev libjpeg62-turbo-dev libpng-dev libtiff-dev libgif-dev libimagequant-dev zlib1g-dev liblcms2-dev
  libdeflate-dev
  libegl-dev libgl-dev libegl-mesa0 libgl1-mesa-dri
  qt6-base-dev libqt6opengl6-dev
  # Qt Test, which the test programs and the editor export benchmark link
  libqt6test6
  qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  imagemagick libjpeg-turbo-progs fonts-dejavu-core fonts-liberation2
  # a press (CMYK) colour profile, which the tests embed in ink pictures
  libgs-common
  libavformat-dev libavcodec-dev libavutil-dev libswresample-dev libswscale-dev
  # the player template: run paths of the libraries the package carries, and the pointer-shape
  # library Qt's X platform opens by name, which the package carries too
  patchelf libxcursor1
  libzip-dev xdg-utils xdg-user-dirs desktop-file-utils shared-mime-info libglib2.0-bin libfile-mimeinfo-perl gtk-update-icon-cache
  libeigen3-dev libxml2-dev opencv-data libopencv-dev libqhull-dev
  # CGAL's Delaunay triangulation, a reference of the mesh benchmark
  libcgal-dev
  gifsicle ffmpeg libxml2-utils
  clang libclang-rt-14-dev
  xvfb xauth x11-utils
  # a window manager and typed keys for trying the program by hand on the virtual screen
  openbox xdotool
  # the web page export played in a browser, from disk and through a small http server
  chromium python3
  locales
)
locale_line='de_DE.UTF-8 UTF-8'

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the locale de_DE.UTF-8"
  if grep -qx "# *$locale_line" /etc/locale.gen 2>/dev/null; then
    "${sudo[@]}" sed -i "s/^# *$locale_line\$/$locale_line/" /etc/locale.gen
  elif ! grep -qx "$locale_line" /etc/locale.gen 2>/dev/null; then
    echo "$locale_line" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${sudo[@]}" locale-gen >/dev/null
fi
