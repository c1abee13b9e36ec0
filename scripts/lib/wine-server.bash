# Puts Wine's wineserver on the PATH where the Wine package leaves it out (as Debian's from 2025
# on does, keeping it beside Wine's own libraries); sourced by what calls wineserver.
if ! command -v wineserver >/dev/null; then
    for wine_folder in /usr/lib/*/wine /usr/lib/wine; do
        if [[ -x "$wine_folder/wineserver" ]]; then
            PATH=$PATH:$wine_folder
            break
        fi
    done
    unset wine_folder
fi
