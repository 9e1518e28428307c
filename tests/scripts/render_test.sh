#!/usr/bin/env bash
# art/render names the packages that it lacks, and stops before drawing anything.
set -euo pipefail
cd "$(dirname "$0")/../.."
# Only the pictures and sounds need Python; the game builds and runs without it.
command -v python3 >/dev/null || exit 77
python=$(python3 -c 'import sys; print(sys.executable)')
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
mkdir -p "$stubs/bare" "$stubs/bin" "$stubs/dpkg" "$stubs/modules/PIL"
touch "$stubs/modules/PIL/__init__.py"
printf '#!/bin/sh\nexit 0\n' > "$stubs/bin/rsvg-convert"
printf '#!/bin/sh\n[ "$2" = "BIZ UDPGothic" ]\n' > "$stubs/bin/fc-list"
# With no fontconfig yet, the package manager says which fonts are there.
printf '#!/bin/sh\n[ "$3" = fonts-morisawa-bizud-gothic ] && printf "install ok installed"\n' > "$stubs/dpkg/dpkg-query"
chmod +x "$stubs/bin/"* "$stubs/dpkg/"*

# The sound font is a file in its place, which no stub can stand for.
font=fluid-soundfont-gm
[[ ! -e /usr/share/sounds/sf2/FluidR3_GM.sf2 ]] || font=

failures=0
# expect PATH PYTHONPATH WHAT MISSING...: -S keeps the system's own modules out of reach.
expect() {
    local path=$1 modules=$2 what=$3 said status=0
    shift 3
    local wanted="Rendering ${what:-everything} needs these packages, which are missing: $*"
    said=$(env PATH="$path" PYTHONPATH="$modules" "$python" -S art/render $what 2>&1) || status=$?
    if [[ $status != 1 || $said != "$wanted" ]]; then
        printf 'art/render %s with PATH=%s printed (status %s):\n%s\nexpected:\n%s\n\n' "$what" "$path" "$status" \
            "$said" "$wanted"
        failures=$((failures + 1))
    fi
}

pictures="librsvg2-bin pngquant fonts-noto-cjk fonts-kouzan-mouhitsu"
expect "$stubs/bare" "" map python3-pil python3-numpy $pictures fonts-morisawa-bizud-gothic
expect "$stubs/dpkg" "" map python3-pil python3-numpy $pictures
expect "$stubs/bin" "$stubs/modules" portraits python3-numpy pngquant fonts-noto-cjk fonts-kouzan-mouhitsu
expect "$stubs/bin" "$stubs/modules" sound python3-numpy abcmidi fluidsynth $font vorbis-tools
expect "$stubs/bare" "" "" python3-pil python3-numpy abcmidi fluidsynth $font vorbis-tools $pictures \
    fonts-morisawa-bizud-gothic
exit $((failures > 0))
