#!/usr/bin/env bash
# Compiles once the preamble that voltaro-export writes for a first start (no settings file) into a
# TeX format, which every compile test of the dialect then starts from instead of reading tikz,
# circuitikz or pst-circ again. A document whose preamble is not that one word for word is compiled
# without it (compile.sh compares them). Leaves preambule.tex and preambule.fmt in WORKDIR.
#
# Usage: format.sh EXPORTER tikz|pst WORKDIR
set -u

if [ $# -ne 3 ]; then
    echo "usage: format.sh EXPORTER tikz|pst WORKDIR" >&2
    exit 2
fi
exporter=$1
dialect=$2
work=$3

case "$dialect" in
tikz) tex=pdflatex ;;
pst) tex=latex ;;
*)
    echo "unknown dialect: $dialect" >&2
    exit 2
    ;;
esac

rm -rf "$work"
mkdir -p "$work/config"
export XDG_CONFIG_HOME="$work/config"
cd "$work" || exit 1

: >vide.pst
if ! "$exporter" "--$dialect" --standalone -o amorce.tex vide.pst; then
    echo "FAILED: voltaro-export --$dialect --standalone on an empty diagram"
    exit 1
fi
# Everything before \begin{document}: what the format holds, and what compile.sh compares.
sed -n '/^\\begin{document}$/q;p' amorce.tex >preambule.tex
if ! grep -q '^\\documentclass' preambule.tex; then
    echo "FAILED: no preamble in the standalone document"
    exit 1
fi
# mylatexformat dumps the state TeX reaches at \begin{document}.
if ! timeout 300 "$tex" -ini -interaction=nonstopmode -halt-on-error -jobname=preambule "&$tex" \
    mylatexformat.ltx amorce.tex >format.out 2>&1 || [ ! -s preambule.fmt ]; then
    echo "FAILED: $tex could not dump the $dialect preamble into a format"
    grep -A6 '^!' format.out | head -n 40
    exit 1
fi
echo "format: $work/preambule.fmt ($dialect)"
