#!/usr/bin/env bash
# Runs every fuzz target for its share of the given seconds, each from the seed corpus kept in the
# repository plus one seed of more than a megabyte built here, so inputs may grow that large. Prints
# each target's executions per second; exits non-zero on the first finding (the input is kept in the
# current folder as crash-*, leak-*, timeout-* or oom-*).
#
# Usage: lance.sh FOLDER_OF_TARGETS SECONDS
set -euo pipefail
cibles=$1
secondes=$2
racine=$(cd "$(dirname "$0")/../.." && pwd)

# Leaks of the system's own libraries that no code of ours can free are not findings.
export LSAN_OPTIONS="suppressions=$racine/tests/fuzz/fuites_connues.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# The diagrams of the tests and examples, and one of about 1.2 MB: the stress diagram repeated, its
# wires referring to elements of the first copy.
mkdir -p "$travail/diagrammes" "$travail/reglages" "$travail/libelles" "$travail/export"
cp "$racine"/tests/data/*.pst "$racine"/examples/Exemples/*.pst "$travail/diagrammes"/
for _ in $(seq 28); do cat "$racine/tests/data/stress.pst"; done >"$travail/diagrammes/grand.pst"
# Hostile sizes of the shapes in corpus/diagrammes: one key repeated 50,000 times in one section
# (350 KB), and 30,000 wires between the same two terminals (1.6 MB).
cp "$racine"/tests/fuzz/corpus/diagrammes/* "$travail/diagrammes"/
{
    printf '[D0]\r\nX=100\r\nY=200\r\n'
    for _ in $(seq 50000); do printf 'X=100\r\n'; done
} >"$travail/diagrammes/cle_repetee_grande.pst"
{
    sed '/^\[L2\]/,$d' "$racine/tests/fuzz/corpus/diagrammes/fils_sur_une_borne.pst"
    for k in $(seq 2 30001); do printf '[L%d]\r\nX=0\r\nY=0\r\nA=0\r\nnom=\r\nOD=0\r\nOF=1\r\nD=1\r\nF=2\r\n\r\n' "$k"; done
} >"$travail/diagrammes/fils_sur_une_borne_grand.pst"
cp "$racine"/tests/fuzz/corpus/reglages/* "$travail/reglages"/
reglages=$(cat "$racine/tests/fuzz/corpus/reglages/complet.ini")
for _ in $(seq 4000); do printf '%s\r\n' "$reglages"; done >"$travail/reglages/grand.ini"
# Labels as users type them: indices, exponents, commands the typesetter knows and one it does not.
printf '%s' 'V_{cc}' >"$travail/libelles/1"
printf '%s' '$\alpha^2\,\mathrm{d}x_{1}$ \'"'"'e \foo' >"$travail/libelles/2"

# Command lines of the exporter: a count of words, the words' numbers in fuzz_export.cpp's table,
# then the diagram's bytes. Written ones, outputs that are the diagram under another name, a dangling
# link, a read-only file, an image, the TeX chain.
petit="$racine/examples/Exemples/filtre_rc.pst"
ligne=0
for mots in '\004\003\004\030\015' '\004\001\004\017\015' '\003\005\031\016' \
    '\005\006\037\007\040\015' '\003\004\035\026' '\003\004\032\020' '\002\002\021'; do
    ligne=$((ligne + 1))
    { printf "$mots"; cat "$petit"; } >"$travail/export/$ligne"
done

part=$((secondes / 5))
[ "$part" -ge 1 ] || part=1
for cible in fuzz_fichier:diagrammes fuzz_dessin:diagrammes fuzz_reglages:reglages fuzz_libelle:libelles \
    fuzz_export:export; do
    nom=${cible%%:*}
    corpus=${cible##*:}
    "$cibles/$nom" -max_total_time="$part" -rss_limit_mb=4096 -max_len=2097152 -timeout=25 \
        -print_final_stats=1 "$travail/$corpus" >"$travail/$nom.log" 2>&1 || {
        tail -n 60 "$travail/$nom.log"
        echo "fuzz: $nom found a fault"
        exit 1
    }
    execs=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$travail/$nom.log" | grep -o '[0-9]*$')
    total=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$travail/$nom.log" | grep -o '[0-9]*$')
    echo "fuzz: $nom ran $total inputs in $part s ($execs a second) without a finding"
done
