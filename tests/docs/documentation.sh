#!/usr/bin/env bash
# The documentation that ships: the manual pages and what `cmake --install` puts in place.
#
# Usage: documentation.sh man_pages SOURCE_DIR EXPORTER
#        documentation.sh installation BUILD_DIR WORKDIR
#   man_pages     both pages render without a warning from groff, and the exporter's page documents
#                 every option its --help lists
#   installation  an install under a fresh prefix holds both programs, their manual pages, the
#                 examples and the PDF manual (the build made it: TeX is there wherever this runs)
set -u

echec() {
    echo "FAILED: $*"
    exit 1
}

case "${1:-}" in
man_pages)
    source=$2
    exporter=$3
    command -v groff >/dev/null 2>&1 || echec "groff is not installed (scripts/install-deps installs it)"
    for page in "$source/docs/voltaro.1" "$source/docs/voltaro-export.1"; do
        avis=$(groff -man -Tutf8 -ww -z "$page" 2>&1) || echec "groff fails on $page"
        [ -z "$avis" ] || echec "groff warns on $page: $avis"
    done
    rendu=$(groff -man -Tutf8 -P-c -P-b -P-u "$source/docs/voltaro-export.1" 2>/dev/null)
    options=$("$exporter" --help | grep -oE '^  (-[a-z], )?--?[a-z]+' | grep -oE -- '--?[a-z]+')
    [ -n "$options" ] || echec "no option read from --help"
    # Each option has an entry of its own: its tag at the left margin of the OPTIONS section.
    for option in $options; do
        grep -qE -- "^ {7}(-[a-z], )?$option( |,|$)" <<<"$rendu" ||
            echec "the manual page of voltaro-export has no entry for $option"
    done
    ;;
installation)
    build=$2
    work=$3
    rm -rf "$work"
    mkdir -p "$work"
    cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
        echec "cmake --install failed: $(tail -n 5 "$work/install.log")"
    for f in bin/voltaro bin/voltaro-export share/man/man1/voltaro.1 share/man/man1/voltaro-export.1 \
        share/voltaro/Exemples/Exemples.ini share/doc/voltaro/voltaro-manual.pdf; do
        [ -s "$work/prefix/$f" ] || echec "$f is not installed"
    done
    head -c 5 "$work/prefix/share/doc/voltaro/voltaro-manual.pdf" | grep -q '%PDF-' ||
        echec "the installed manual is not a PDF"
    ;;
*)
    echo "usage: documentation.sh man_pages|installation ..." >&2
    exit 2
    ;;
esac
