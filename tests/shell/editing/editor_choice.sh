# EDIT finds its editor as Debian's tools do: VISUAL, then EDITOR (a command of any length, with
# options), then the first of sensible-editor, editor and vi on PATH; with none it says so. The
# program goes to the editor in a temporary file whose name ends in ".bas".
mkdir all some one none
for name in sensible-editor editor vi; do
    for dir in all some one; do
        case "$dir/$name" in some/sensible-editor|one/sensible-editor|one/editor) continue ;; esac
        printf '#!/bin/sh\necho "%s edits a .${1##*.} file" > "%s/used.txt"\n' "$name" "$PWD" > "$dir/$name"
        chmod +x "$dir/$name"
    done
done
printf '#!/bin/sh\necho "${0##*/} $1 edits a .${2##*.} file" > "%s/used.txt"\n' "$PWD" > my-own-editor-with-a-long-name
chmod +x my-own-editor-with-a-long-name
edit() {
    rm -f used.txt
    printf '10 PRINT "x"\nEDIT\n' | env -u VISUAL -u EDITOR "$@" "$TOLVAN" 2>&1 | grep -v 'Tolvan Basic\|bytes free\|^$'
    cat used.txt 2>/dev/null || true
}
edit VISUAL="$PWD/my-own-editor-with-a-long-name --visual" EDITOR=vi PATH="$PWD/all"
#> my-own-editor-with-a-long-name --visual edits a .bas file
edit EDITOR="$PWD/my-own-editor-with-a-long-name --editor" PATH="$PWD/all"
#> my-own-editor-with-a-long-name --editor edits a .bas file
edit PATH="$PWD/all"
#> sensible-editor edits a .bas file
edit PATH="$PWD/some"
#> editor edits a .bas file
edit PATH="$PWD/none:$PWD/one"
#> vi edits a .bas file
edit PATH="$PWD/none"
#> Edit session failed (no editor found: set VISUAL or EDITOR)
