#!/usr/bin/env bash
# A small host: it opens the sample book in AR, and prints what the player asks. See docs/host-protocol.md.
#
#   examples/host.sh               on the film of the book's pages
#   examples/host.sh --camera 0    on a camera; print build/share/soma/samples/pages/*.jpg
set -euo pipefail
build=$(realpath "${SOMA_BUILD:-$(dirname "$0")/../build}")
book=$build/share/soma/samples
[[ $* == *--camera* ]] || set -- --camera "$book/pages/film.mp4" "$@"

coproc player { exec "$build/bin/soma" host "$@"; }
# shellcheck disable=SC2154
id=$player_PID input=${player[1]}
exec {output}<&"${player[0]}"
trap 'kill "$id"' TERM INT

say() { printf '%s\n' "$1" >&"$input"; }
# An answer names the number of its question.
answer() {
    if [[ $line =~ \"id\":([0-9]+) ]]; then
        say "{\"result\":$1,\"id\":${BASH_REMATCH[1]}}"
    fi
}
answer_text() {
    local text=${1//\\/\\\\}
    answer "\"${text//\"/\\\"}\""
}

say '{"call":"ShowAR"}'
while IFS= read -r line <&"$output"; do
    echo "player: $line"
    case $line in
    '{"call":"GetCommonPath"'*) answer_text "$book" ;;
    '{"call":"BookModelXML"'*) answer_text "$book/3dmodel.xml" ;;
    '{"call":"Hot'*) answer true ;;
    '{"call":"UnityQuit"'*) exec {input}>&- ;;
    esac
done
wait "$id"
