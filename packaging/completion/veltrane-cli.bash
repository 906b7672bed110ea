# bash completion for veltrane-cli: its commands and options, and for the arguments that name them the
# goods of the market, the areas, the places and the friends of the saved game on the line's --data-dir
# (named in the line's --lang).
# The lists come from veltrane-cli itself (--help, and --json of the reading commands), so they follow
# the installed version and the game in progress.

_veltrane_cli_json_names() {
    # the "name" members of a reading command's JSON answer, one per line
    "$1" "${@:3}" "$2" --json 2>/dev/null | sed -n 's/^ *"name": "\(.*\)",\{0,1\}$/\1/p' | sort -u
}

_veltrane_cli() {
    local cur prog=${COMP_WORDS[0]} command="" i
    cur=${COMP_WORDS[COMP_CWORD]}
    local common=()
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            --data-dir | --assets | --lang) common+=("${COMP_WORDS[i]}" "${COMP_WORDS[i + 1]}"); ((i++)) ;;
            -*) ;;
            *) [ -z "$command" ] && command=${COMP_WORDS[i]} ;;
        esac
    done
    case ${COMP_WORDS[COMP_CWORD - 1]} in
        --data-dir | --assets) COMPREPLY=($(compgen -d -- "$cur")); return ;;
        --area) COMPREPLY=($(compgen -W "$(_veltrane_cli_areas "$prog")" -- "$cur")); return ;;
        --lang) COMPREPLY=($(compgen -W "zh en" -- "$cur")); return ;;
    esac
    if [ -z "$command" ]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--help --version --data-dir --assets --seed --analytics --lang" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$("$prog" --help 2>/dev/null | sed -n 's/^  \([a-z][a-z-]*\)  .*/\1/p')" -- "$cur"))
        fi
        return
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$("$prog" "$command" --help 2>/dev/null | sed -n 's/^  \(-[^ ]*\).*/\1/p' | tr ',' '\n')" -- "$cur"))
        return
    fi
    local words
    case $command in
        buy | put-on-sale | take-off-sale) words=$(_veltrane_cli_json_names "$prog" market "${common[@]}") ;;
        travel) words=$(_veltrane_cli_areas "$prog") ;;
        sell-item) words=$(_veltrane_cli_json_names "$prog" items "${common[@]}") ;;
        talk | give | dine | pitch | invite) words=$(_veltrane_cli_json_names "$prog" friends "${common[@]}") ;;
        visit) words=$'咖啡馆\n写字楼\n人才市场\n集市\nCoffeeHouse\nOffice\nRecruitmentMarket\nFair' ;;
        *) return ;;
    esac
    local IFS=$'\n'
    COMPREPLY=($(compgen -W "$words" -- "$cur"))
}

_veltrane_cli_areas() {
    # "华东 East、华南 South、..." in the Chinese help of travel: the Chinese names and the ids, which the
    # command takes in either language
    "$1" --lang zh travel --help 2>/dev/null | sed -n 's/^  AREA .*）  *//p' | sed 's/、/\n/g' | tr ' ' '\n'
}

complete -F _veltrane_cli veltrane-cli
