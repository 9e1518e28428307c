#!/usr/bin/env bash
# On Debian 12, ./play and ./check install what is missing with sudo, or say what to run as root when there is none.
set -euo pipefail
cd "$(dirname "$0")/../.."
grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release || exit 77

# As root the installer runs as nobody, who may not reach into root's own TMPDIR.
stubs=$(if ((EUID == 0)); then mktemp -d -p /tmp; else mktemp -d; fi)
trap 'rm -rf "$stubs"' EXIT
mkdir -p "$stubs/bare" "$stubs/sudo"
cp tools/setup.sh "$stubs/"
# Only "present" is installed; apt-get and sudo write down how they were called.
printf '#!/bin/sh\n[ "$3" = present ] && echo "install ok installed"\n' > "$stubs/bare/dpkg-query"
printf '#!/bin/sh\necho "apt-get $*" >> "%s/calls"\n' "$stubs" > "$stubs/bare/apt-get"
printf '#!/bin/sh\necho "sudo $*" >> "%s/calls"\n' "$stubs" > "$stubs/sudo/sudo"
chmod -R a+rX "$stubs"
chmod a+x "$stubs/bare/"* "$stubs/sudo/sudo"
chmod a+w "$stubs"
ln -s "$(command -v grep)" "$stubs/bare/grep"

# The installer asks for root only when it is not root already; the copy is where any user can read it.
as_user=()
((EUID != 0)) || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

failures=0
# expect PATH STATUS OUTPUT CALLS
expect() {
    local said status=0
    rm -f "$stubs/calls"
    said=$("${as_user[@]}" env -i PATH="$1" "$BASH" -c 'source "$1"; install_packages present first second' \
        ./play "$stubs/setup.sh" 2>&1) || status=$?
    local calls
    calls=$(cat "$stubs/calls" 2>/dev/null || true)
    if [[ $status != "$2" || $said != "$3" || $calls != "$4" ]]; then
        printf 'With PATH=%s: status %s, printed\n%s\nand called\n%s\n\n' "$1" "$status" "$said" "$calls"
        failures=$((failures + 1))
    fi
}

expect "$stubs/bare" 1 "Installing the missing packages: first second
Installing them needs root, and there is no sudo here. As root, run
    apt-get install --no-install-recommends first second
and then ./play again." ""
expect "$stubs/sudo:$stubs/bare" 0 "Installing the missing packages: first second" \
    "sudo apt-get update -q
sudo env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends first second"
exit $((failures > 0))
