# shellcheck shell=bash
# What ./play and ./check share. Sourced from the top of the tree.

say() { printf '\n== %s\n' "$*"; }

# Prints the names in packages.txt that are not installed.
missing_packages() {
    local package
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt | while read -r package; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
            grep -x installed >/dev/null || echo "$package"
    done
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        say "This is not Debian: if the build fails, install your system's equivalents of packages.txt"
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]} > 0)) || return 0

    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "That needs root, and there is no sudo here. As root, run this and then try again:" >&2
            echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    # One unreachable source in the list needn't stop us; the install says so if it matters.
    "${as_root[@]}" apt-get update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: everything, when no target is named.
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target} "$@"
}
