# Shared by ./play, ./check and .ci/run, which run from the repository's root.

game_packages=(clang-16 lld-16 cmake ninja-build ccache pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev libx11-dev libicu-dev nlohmann-json3-dev
    libpugixml-dev libfmt-dev libspdlog-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-morisawa-bizud-gothic fonts-morisawa-bizud-mincho)

# On Debian 12, installs those of the packages that are missing. Elsewhere it names them.
install_packages() {
    if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
        echo "This is not Debian 12, so nothing is installed for you. The build needs the equivalents of: $*"
        return
    fi
    local missing=() package as_root=()
    for package; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Installing them needs root, and there is no sudo here. As root, run" >&2
            echo "    apt-get install --no-install-recommends ${missing[*]}" >&2
            echo "and then $0 again." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "build/$preset" "$@"
}

# run_tests PRESET
run_tests() {
    ctest --test-dir "build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error
}
