#!/usr/bin/env bash
# Exports one diagram with `voltaro-export --standalone` and compiles the document with TeX Live:
# pdflatex for TikZ; latex, dvips then Ghostscript over the PostScript for PSTricks, because a
# pst-circ macro given wrong arguments may only fail once the PostScript runs. Any error fails the
# test, a missing program included (scripts/install-deps installs them all); the LaTeX error lines of
# the log and the offending source line are shown.
#
# Usage: compile.sh EXPORTER tikz|pst DIAGRAM WORKDIR [SETTINGS [TEXT...]]
#   SETTINGS  a settings file used as the user's voltaro.ini ("" for none: a first start)
#   TEXT      texts that the exported document must contain
# With VOLTARO_FORMAT naming the folder that format.sh filled, a document whose preamble is that
# format's word for word starts from the format instead of compiling its preamble again.
set -u

if [ $# -lt 4 ]; then
    echo "usage: compile.sh EXPORTER tikz|pst DIAGRAM WORKDIR [SETTINGS [TEXT...]]" >&2
    exit 2
fi
exporter=$1
dialect=$2
diagram=$3
work=$4
settings=${5:-}
shift $(($# < 5 ? $# : 5))

case "$dialect" in
tikz) outils=(pdflatex) ;;
pst) outils=(latex dvips gs) ;;
*)
    echo "unknown dialect: $dialect" >&2
    exit 2
    ;;
esac
for outil in "${outils[@]}"; do
    if ! command -v "$outil" >/dev/null 2>&1; then
        echo "FAILED: $outil is not installed (scripts/install-deps installs it)"
        exit 1
    fi
done

# Every test has a folder of its own, so that ctest -j runs them side by side.
rm -rf "$work"
mkdir -p "$work/config"
if [ -n "$settings" ]; then
    cp "$settings" "$work/config/voltaro.ini"
fi
# The user's own settings would change element defaults: the test brings its own.
export XDG_CONFIG_HOME="$work/config"
export XDG_CACHE_HOME="$work/cache"

document="$work/diagramme.tex"
if ! "$exporter" "--$dialect" --standalone -o "$document" "$diagram"; then
    echo "FAILED: voltaro-export --$dialect --standalone $diagram"
    exit 1
fi

for texte in "$@"; do
    if ! grep -qF -- "$texte" "$document"; then
        echo "FAILED: the exported document does not contain: $texte"
        exit 1
    fi
done

# Shows the errors of a TeX log: each "!" line with what follows it, then the document line that
# the log points at.
montre_erreurs() {
    local log=$1
    echo "---- errors in $(basename "$log") ----"
    grep -n -A6 '^!' "$log" | head -n 60
    local ligne
    ligne=$(grep -o -m1 '^l\.[0-9]*' "$log" | cut -c3-)
    if [ -n "$ligne" ]; then
        echo "---- line $ligne of the exported document ----"
        sed -n "${ligne}p" "$document"
    fi
}

# The shared format holds the preamble only when it is this document's, line for line.
format=()
depart="its own preamble"
if [ -n "${VOLTARO_FORMAT:-}" ] && [ -s "$VOLTARO_FORMAT/preambule.fmt" ] &&
    cmp -s "$VOLTARO_FORMAT/preambule.tex" <(sed -n '/^\\begin{document}$/q;p' "$document"); then
    format=(-fmt="$VOLTARO_FORMAT/preambule.fmt")
    depart="the shared format"
fi

cd "$work" || exit 1
case "$dialect" in
tikz)
    if ! timeout 300 pdflatex "${format[@]}" -interaction=nonstopmode -halt-on-error diagramme.tex \
        >pdflatex.out 2>&1; then
        echo "FAILED: pdflatex on the TikZ export of $diagram"
        montre_erreurs diagramme.log
        exit 1
    fi
    ;;
pst)
    if ! timeout 300 latex "${format[@]}" -interaction=nonstopmode -halt-on-error diagramme.tex \
        >latex.out 2>&1; then
        echo "FAILED: latex on the PSTricks export of $diagram"
        montre_erreurs diagramme.log
        exit 1
    fi
    if ! dvips -q diagramme.dvi -o diagramme.ps >dvips.out 2>&1; then
        echo "FAILED: dvips on the PSTricks export of $diagram"
        cat dvips.out
        exit 1
    fi
    if ! timeout 300 gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=nullpage diagramme.ps >gs.out 2>&1; then
        echo "FAILED: Ghostscript on the PostScript of $diagram"
        grep -v 'Transparency operations ignored' gs.out | head -n 30
        exit 1
    fi
    ;;
esac
echo "compiled: $diagram ($dialect, from $depart)"
