# What ./play, ./check and ./bench share. Source it from the repository's root.

# install_packages SECTION...: installs what is missing of those sections of packages.txt.
install_packages() {
    local package missing=() as_root=()
    for package in $(awk -v wanted=" $* " '
        /^\[/ { chosen = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        chosen && !/^#/' scripts/packages.txt); do
        [[ $package =~ ^(nodejs|npm)$ ]] && command -v npm >/dev/null && continue
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        ((EUID == 0)) || as_root=(sudo)
        "${as_root[@]}" apt-get update -qq
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
    fi
    if ! cmp -s package-lock.json node_modules/.installed; then
        echo "Installing the npm packages of package.json"
        npm ci --no-audit --no-fund --ignore-scripts --loglevel=error
        cp package-lock.json node_modules/.installed
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [[ $preset == web ]]; then
        TIRVAST_WEB_LIBS=$(scripts/web-libs) || return
        export TIRVAST_WEB_LIBS
    fi
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
