# Shared by ./run and ./check.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    local wanted installed missing sudo=()
    wanted=$(sed 's/#.*//' "$root/packages.txt" | xargs -n 1 | sort -u)
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort -u || true)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed") | xargs)
    [[ -n $missing ]] || return 0

    echo "Installing: $missing" >&2
    [[ $EUID -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update >&2
    # shellcheck disable=SC2086
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing >&2
}

# build PRESET FOLDER [TARGET...]. Progress goes to stderr: `./run host` speaks its protocol on stdout.
build() {
    local preset=$1 folder=$root/$2
    shift 2
    # Ninja would only say that it cannot write its log, once it has begun.
    if [[ -e $folder && ! -w $folder ]] || [[ ! -e $folder && ! -w $root ]]; then
        echo "${0##*/}: $(id -un) cannot write into $folder, where the build goes" >&2
        exit 1
    fi
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    ninja -C "$folder" "$@" >&2 </dev/null
}
