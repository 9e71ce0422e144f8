# Installs the Debian packages Norvanta needs, only those missing, with
# sudo apt-get (apt-get alone when run as root). Sourced by scripts/run,
# which installs what building and running need, and by scripts/test, which
# adds what only the tests need.
NORVANTA_PACKAGES=(
  build-essential cmake
  qt6-base-dev qt6-tools-dev qt6-svg-dev libsqlite3-dev
  # The help viewer reads the help file through Qt's SQLite driver.
  libqt6sql6-sqlite
  # The speakers talk to the sound server (PulseAudio, or PipeWire in its place).
  libpulse-dev pkg-config
  # The font configuration is read on a thread of its own while the program starts.
  libfontconfig-dev
  fonts-dejavu-core
  fonts-dejavu-extra # DejaVu Sans Condensed, the printed documents' face
  fonts-liberation # Liberation Sans Narrow, the windows' face
)

NORVANTA_TEST_PACKAGES=(
  ninja-build
  libbenchmark-dev
  # Headless windows, and the X tools a start-up test reads window order with.
  xvfb xauth x11-utils
  # The printed pages are read back as images.
  poppler-utils
  # The sound test plays signals into a private sound server and records it.
  pulseaudio pulseaudio-utils
  # The page setup is tried on a private print server with a queue of its own.
  cups-daemon cups-client
)

# norvanta_install_missing package...
norvanta_install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" != "install ok installed" ]; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  echo "Installing Debian packages with ${sudo:+$sudo }apt-get: ${missing[*]}"
  # Nothing asks a question while installing. sudo hands the command a
  # fresh environment, so the front end is set on the command itself.
  local apt=($sudo env DEBIAN_FRONTEND=noninteractive apt-get)
  "${apt[@]}" update -qq
  "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}
