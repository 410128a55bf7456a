# Shared by ./play and ./check, which run it from the project's root: installs what is missing, then builds.

say() { printf '\033[1m%s\033[0m\n' "$*" >&2; }
die() { say "$*"; exit 1; }

# Installs the Debian packages, one a line in the given lists, that are not installed yet.
install_packages() {
    command -v dpkg-query >/dev/null || { say "This is not Debian: assuming the packages of $* are installed."; return; }
    local installed package missing=() as_root=()
    installed=$'\n'$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')$'\n'
    for package in $(sed 's/#.*//' "$@"); do
        # Node.js and npm often come from somewhere else than Debian, and any of them will do.
        [[ $package == nodejs ]] && command -v node >/dev/null && continue
        [[ $package == npm ]] && command -v npm >/dev/null && continue
        [[ $installed == *$'\n'$package$'\n'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "Installing needs root or sudo."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Installs the font and the icons at the versions that package-lock.json pins.
install_asset_packages() {
    cmp -s package-lock.json node_modules/.installed-lock && return
    say "Installing the font and the icons"
    npm ci --ignore-scripts
    cp package-lock.json node_modules/.installed-lock
}

# configure FOLDER [CMAKE OPTIONS]: sets a build folder up, once.
configure() {
    local folder=$1
    shift
    [[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja "$@"
}

# build FOLDER [TARGETS]
build() {
    local folder=$1
    shift
    NINJA_STATUS='[%f/%t] ' ninja -C "$folder" "$@" >&2
}
