# shellcheck shell=bash
# What ./play, ./check and .ci/run share: installing the packages of packages.txt, and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { echo "${0##*/}: $*" >&2; }

die() {
    say "$@"
    exit 1
}

# The names of the groups that start with $1, one a line.
groups_like() { sed -n "s/^\[\($1.*\)\]$/\1/p" "$root/packages.txt"; }

packages_of() {
    awk -v group="[$1]" '/^\[/ { inside = ($0 == group); next } inside && /^[a-z0-9]/ { print $1 }' "$root/packages.txt"
}

is_installed() { [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]; }

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs what group $1 lacks. When that cannot be done it names what is missing, and fails.
install_group() {
    local package missing=()
    for package in $(packages_of "$1"); do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ! command -v apt-get >/dev/null; then
        say "there is no apt here; [$1] needs what Debian calls: ${missing[*]}"
        return 1
    fi
    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        say "there is no sudo here; as root, run: apt-get install ${missing[*]}"
        return 1
    fi

    say "installing [$1]: ${missing[*]}"
    if [[ -z ${lists_updated:-} ]]; then
        lists_updated=yes
        as_root apt-get update -qq >&2 </dev/null || say "could not update the package lists; trying those that are here"
    fi
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends --no-remove \
        -o DPkg::Lock::Timeout=120 "${missing[@]}" >&2 </dev/null && return 0
    say "could not install [$1]: ${missing[*]}"
    return 1
}

# Without Debian's package database nothing can be told about what is installed, so the build gets to find out.
require_group() {
    install_group "$1" || ! command -v dpkg-query >/dev/null || exit 1
}

require_every_group() {
    local groups group
    mapfile -t groups < <(groups_like "")
    for group in "${groups[@]}"; do require_group "$group"; done
}

# A compiler can take a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET TARGET... The tests are part of the build wherever their library is installed.
build() (
    local preset=$1 tests=ON output
    shift
    [[ $* == all ]] || is_installed libgmock-dev || tests=OFF
    cd "$root" || exit 1
    output=$(cmake --preset "$preset" "-DPARADE_TESTS=$tests" 2>&1) || die "cannot configure the build:"$'\n'"$output"
    cmake --build --preset "$preset" --parallel "$(job_count)" --target "$@" >&2
)

run_tests() (
    cd "$root" && ctest --preset "$1" --parallel "$(job_count)"
)
