# Sourced by ./play and ./check, with $root set to the project's folder.

# Installs whichever of the packages in packages.txt are missing.
install_packages() {
    local package missing=() elevate=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see to it that the equivalents of packages.txt are installed." >&2
        return
    fi
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        [ "$(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | sort | grep -x -m1 installed)" ] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
        # A system given a root password when it was installed has no sudo.
        echo "There is no sudo, so su asks for root's password." >&2
        su root -c "apt-get update &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
        return
    fi
    [ "$(id -u)" -eq 0 ] || elevate=(sudo)
    "${elevate[@]}" apt-get update
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$preset"
    cmake --build "$folder" ${1:+--target "$@"}
}
