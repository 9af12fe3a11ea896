# Sourced by ./play and ./check, which set $root to the project's folder.

say() { printf '%s\n' "$*" >&2; }
fail() { say "$@"; exit 1; }

listed_packages() { sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$root/packages.txt"; }

is_debian_12() (
  . /etc/os-release 2>/dev/null && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ]
)

missing_packages() {
  local installed
  # Unquoted, so that each package is a word. The query fails if it has never heard of one.
  installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' $(listed_packages) 2>/dev/null || true)
  listed_packages | grep -vxFf <(sed -n 's/^installed //p' <<<"$installed") || true
}

# Other systems name their packages differently, so there we look for the programs and leave libraries to CMake.
name_missing_programs() {
  local program missing=()
  for program in c++ cmake ninja pkg-config rsvg-convert abc2midi fluidsynth sox espeak-ng; do
    command -v "$program" >/dev/null || missing+=("$program")
  done
  [ ${#missing[@]} -eq 0 ] ||
    fail "Missing: ${missing[*]}. Set-up is automatic only on Debian 12; install your system's match for packages.txt."
}

install_packages() {
  if ! is_debian_12; then
    name_missing_programs
    return
  fi

  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  [ ${#missing[@]} -gt 0 ] || return 0

  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || fail "There is no sudo here. As root, run: apt-get install -y --no-install-recommends ${missing[*]}"
    as_root=(sudo)
  fi
  say "Installing Debian packages: ${missing[*]}"
  "${as_root[@]}" apt-get update -q >&2 || say "The package lists could not be refreshed; trying with the old ones."
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}" >&2 ||
    fail "Could not install: ${missing[*]}"
}

# A compiler needs up to a gigabyte, so a machine with many cores and little memory must leave some idle.
build_jobs() {
  awk -v cores="$(nproc)" '/^MemAvailable:/ { jobs = int($2 / 1000000) }
    END { print (jobs < 1 ? 1 : jobs < cores ? jobs : cores) }' /proc/meminfo
}

# build PRESET FOLDER [TARGET...]: progress goes to standard error, which leaves standard output to the game.
build() {
  local preset=$1 folder=$root/$2
  shift 2
  if [ ! -f "$folder/build.ninja" ]; then
    say "Configuring. The first build takes a few minutes."
    cmake -S "$root" --preset "$preset" --log-level WARNING >/dev/null ||
      fail "Configuring failed. packages.txt lists what the build needs."
  fi
  NINJA_STATUS='[%p] ' cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(build_jobs)}" \
    --target "${@:-all}" >&2 || fail "The build failed."
}
