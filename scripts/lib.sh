# Shared by scripts/run and scripts/test: package install and build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages [TAG]: installs what scripts/packages lists and is missing, with the lines
# tagged TAG (test, windows) besides the untagged ones.
install_packages() {
    local with_tag="${1:-}" missing=() name tag
    while read -r name tag; do
        case "$name" in '' | '#'*) continue ;; esac
        if [ -n "$tag" ] && [ "$tag" != "$with_tag" ]; then continue; fi
        if ! dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$name")
        fi
    done <"$ROOT/scripts/packages"
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Instalando: ${missing[*]}"
        as_root apt-get update -q
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

# build DIR [cmake options...]
build() {
    local dir="$1"
    shift
    cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$ROOT/$dir" --parallel "$(nproc)"
}
