# shellcheck shell=bash
# Shared by scripts/test and scripts/demo: installs what the build needs on a
# Debian 12 machine and configures and builds one preset.

# Debian packages the build, the tests and the demo need.
TRELLIS_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libqt6sql6-sqlite
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  xvfb trayer xdotool x11-utils imagemagick
  # the X11 tests: a window manager, and the accessibility bus in a private
  # D-Bus session read from Python
  openbox dbus dbus-bin dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  python3
  python3-vobject
  # cpack's DEB generator runs dpkg-shlibdeps and file(1) on every binary
  dpkg-dev file bash-completion man-db
  # the package test: lintian, and the MIME database's builder (the desktop
  # entries' and AppStream checkers are Roster Desk's, below)
  lintian shared-mime-info
  libssl-dev libgcrypt20-dev
  # the benchmarks' peers: libcsv for the CSV import, Evolution's and KDE's
  # vCard readers for the vCard import
  libcsv-dev
  libebook-contacts1.2-dev libkf5contacts-dev
  clang libclang-rt-14-dev llvm
  # Roster Desk: Qt Linguist's lupdate and lrelease for its translations and
  # Qt's own texts in the 14 languages (its dialogs' buttons), the
  # print support's PDF read back as text and pictures in its tests, and the
  # checkers of its desktop entry and AppStream metainfo
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
  poppler-utils desktop-file-utils appstream
  # scripts/lint: the formatter and clang-tidy of the same LLVM release as
  # the fuzz build's clang, and shellcheck
  clang-format-14 clang-tidy-14 shellcheck
)

install_packages() {
  local missing=()
  for p in "${TRELLIS_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

build_preset() {
  local preset=$1
  cmake --preset "$preset"
  cmake --build --preset "$preset"
}
