# Bash completion of tolvan's command line: options, then .bas and .bbc programs and folders, and
# nothing once the program file has been named (its arguments are the program's own).
source "$TOLVAN_SOURCE/data/tolvan.bash-completion"
mkdir -p games/old
touch hello.bas HELLO.BBC notes.txt games/invaders.bas games/old/elite.bbc
complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _tolvan
    [ ${#COMPREPLY[@]} -gt 0 ] && printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
    echo "|"
}
complete_words tolvan -q
#> -quit |
complete_words tolvan --
#> -- --help --version |
complete_words tolvan ''
#> HELLO.BBC games/ hello.bas |
complete_words tolvan -quit ''
#> HELLO.BBC games/ hello.bas |
complete_words tolvan -lib h
#> hello.bas |
complete_words tolvan games/
#> games/invaders.bas games/old/ |
complete_words tolvan -size 1M -load games/old/
#> games/old/elite.bbc |
# After the program file, or the value of -quit, -load and -chain: nothing.
complete_words tolvan hello.bas ''
#> |
complete_words tolvan hello.bas -
#> |
complete_words tolvan -quit hello.bas ''
#> |
complete_words tolvan -lib hello.bas -ig
#> -ignore |
complete_words tolvan -- ''
#> HELLO.BBC games/ hello.bas |
complete_words tolvan -- -x.bas ''
#> |
