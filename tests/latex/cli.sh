#!/usr/bin/env bash
# Command-line behaviour of voltaro-export, one case per ctest test: exit status, what goes to
# stdout and stderr, and the texts of the preambles.
#
# Usage: cli.sh EXPORTER CASE WORKDIR DATADIR [DIAGRAM]
#   DIAGRAM  the shipped example that the pdf_svg_example_* cases compile
set -u

exporter=$1
cas=$2
work=$3
donnees=$4

# As root, the cases that drop privileges need a folder that "nobody" can reach, which the build tree
# may not be (a clone inside a private temporary folder): then every case works in one of its own.
if [ "$(id -u)" -eq 0 ]; then
    work=$(mktemp -d "/tmp/voltaro-cli.XXXXXX") || exit 1
    chmod 755 "$work"
    trap 'rm -rf "$work"' EXIT
fi
rm -rf "$work"
mkdir -p "$work/config"
export XDG_CONFIG_HOME="$work/config"
# The preambles --pdf and --svg dump stay with the case.
export XDG_CACHE_HOME="$work/cache"
cd "$work" || exit 1

echec() {
    echo "FAILED ($cas): $*"
    for f in out err; do
        if [ -s "$f" ]; then
            echo "---- std$f ----"
            head -n 40 "$f"
        fi
    done
    exit 1
}

# Runs the exporter with the given arguments; leaves stdout in out, stderr in err, status in rc.
lance() {
    "$exporter" "$@" >out 2>err
    rc=$?
}

# The same as an ordinary user, so that file permissions bind it: as root (as CI runs), through
# setpriv as "nobody", once the work folder is handed over.
lance_sans_privileges() {
    if [ "$(id -u)" -ne 0 ]; then
        lance "$@"
        return
    fi
    chown -R nobody:nogroup "$work"
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$exporter" "$@" >out 2>err
    rc=$?
}

# An error: non-zero status (the one given), nothing on stdout, one line on stderr naming the program.
attend_erreur() {
    local statut=$1
    [ "$rc" -eq "$statut" ] || echec "exit status $rc, expected $statut"
    [ ! -s out ] || echec "stdout is not empty"
    [ "$(wc -l <err)" -eq 1 ] || echec "stderr is not one line"
    grep -q '^voltaro-export: .' err || echec "stderr does not start with 'voltaro-export: '"
}

attend_succes() {
    [ "$rc" -eq 0 ] || echec "exit status $rc, expected 0"
    [ ! -s err ] || echec "stderr is not empty"
}

# Preamble of the TikZ dialect without a settings file ("Straight" off).
preambule_tikz='\usepackage{tikz}
\usepackage[european,cuteinductors,siunitx]{circuitikz}
%Remplacer l= par l_= pour changer la position des étiquettes
\usetikzlibrary{babel}
%Sinon problème avec babel. On peut aussi essayer \shorthandoff{;?!:} puis \shorthandon{;?!:}'

preambule_pst='\usepackage{siunitx}
\usepackage{pstricks,pst-circ}
\usepackage{auto-pst-pdf}
% Définition interrupteur commandé
\makeatletter % Need for anything that contains an @ command
\newCircDipole{interC}%
\def\pst@draw@interC{%
\pspolygon[arrows=-,linewidth=1.5\pslinewidth](-0.25,-0.3)(-0.25,0.3)(0.25,0)
\psline[arrows=-,linewidth=1.5\pslinewidth](0.3,0.3)(0.3,-0.3)
\psline[arrows=-](0.3,0.1)(0.6,0.2)
\psline[arrows=-](0.3,0.2)(0.6,0.3)
\pnode(-0.3,0){dipole@1}
\pnode(+0.3,0){dipole@2}}
\makeatother % End of region containing @ commands
% fin interrupteur
% Options possibles
%\psset{intensitywidth=3\pslinewidth}
%\psset[arrowlength=1.4] par défaut
%\psset[arrowinset=0.4] par défaut
%\psset{arrowsize=0.15cm 2}'

diagramme="$donnees/dipoles.pst"

case "$cas" in
missing_file)
    lance --tikz "$work/absent.pst"
    attend_erreur 1
    grep -qF "absent.pst" err || echec "the message does not name the file"
    ;;
directory_as_diagram)
    lance --pst "$work"
    attend_erreur 1
    ;;
unreadable_file)
    printf '[D0]\r\nX=100\r\n\r\n' >secret.pst
    chmod 000 secret.pst
    lance_sans_privileges secret.pst
    attend_erreur 1
    grep -qF "secret.pst" err || echec "the message does not name the file"
    ;;
unknown_option)
    lance --bogus "$diagramme"
    attend_erreur 2
    grep -qF -- "--bogus" err || echec "the message does not name the option"
    ;;
missing_output_name)
    lance "$diagramme" -o
    attend_erreur 2
    ;;
missing_diagram)
    lance --tikz
    attend_erreur 2
    ;;
two_diagrams)
    lance "$diagramme" "$diagramme"
    attend_erreur 2
    ;;
preamble_with_standalone)
    lance --preamble --standalone "$diagramme"
    attend_erreur 2
    ;;
unwritable_output)
    lance -o "$work/no/such/folder/x.tex" "$diagramme"
    attend_erreur 1
    [ ! -e "$work/no" ] || echec "something was created"
    ;;
help)
    lance --pst --help
    [ "$rc" -eq 0 ] || echec "exit status $rc, expected 0"
    [ ! -s err ] || echec "stderr is not empty"
    usage='Usage: voltaro-export [--tikz|--pst] [--preamble] [--standalone] [-o FILE] DIAGRAM.pst'
    [ "$(head -n 1 out)" = "$usage" ] || echec "the first line is not the usage"
    grep -q -- '--tikz .*(the default)' out || echec "the default dialect is not documented"
    ;;
preamble_tikz)
    lance --preamble --tikz
    attend_succes
    [ "$(cat out)" = "$preambule_tikz" ] || echec "not the TikZ preamble"
    [ "$(tail -c 1 out | od -An -c | tr -d ' ')" = '\n' ] || echec "no final newline"
    ;;
preamble_default_dialect)
    lance --preamble
    attend_succes
    [ "$(cat out)" = "$preambule_tikz" ] || echec "the default dialect is not TikZ"
    ;;
preamble_tikz_straight)
    printf '[Tension]\r\nStraight=1\r\n\r\n' >config/voltaro.ini
    lance --preamble --tikz
    attend_succes
    attendu=${preambule_tikz/european,cuteinductors/european,straightvoltages,cuteinductors}
    [ "$(cat out)" = "$attendu" ] || echec "not the TikZ preamble with straight voltages"
    ;;
preamble_pst)
    lance --pst --preamble
    attend_succes
    [ "$(cat out)" = "$preambule_pst" ] || echec "not the PSTricks preamble"
    ;;
output_file)
    # -o writes exactly what stdout would have shown.
    lance --pst "$diagramme"
    attend_succes
    mv out attendu.txt
    lance --pst -o sortie.tex "$diagramme"
    attend_succes
    [ ! -s out ] || echec "stdout is not empty with -o"
    cmp -s attendu.txt sortie.tex || echec "the file differs from the standard output"
    ;;
output_is_input)
    # However the diagram is named again as the output, it is refused and left as it was.
    cp "$diagramme" d.pst
    ln -s d.pst lien.pst
    ln d.pst dur.pst
    for sortie in d.pst ./d.pst "$work/d.pst" lien.pst dur.pst; do
        lance --standalone -o "$sortie" d.pst
        attend_erreur 2
        grep -qF "d.pst" err || echec "-o $sortie: the message does not name the diagram"
        lance --png "$sortie" ./d.pst
        attend_erreur 2
        cmp -s "$diagramme" d.pst || echec "-o/--png $sortie: the diagram was changed"
    done
    [ -L lien.pst ] || echec "the link was replaced"
    ;;
output_full_disk)
    # A write that fails half way (as on a full disk) names the file and the reason, and leaves the
    # previous file whole, for text and images alike.
    printf 'previous export\n' >sortie.tex
    cp sortie.tex ancien.tex
    lance --png image.png "$diagramme"
    cp image.png ancienne.png
    (
        trap '' XFSZ
        ulimit -f 2
        "$exporter" --standalone -o sortie.tex "$donnees/stress.pst" >out 2>err
        echo $? >rc_texte
        "$exporter" --png image.png "$donnees/stress.pst" >out_png 2>err_png
        echo $? >rc_png
    )
    rc=$(cat rc_texte)
    attend_erreur 1
    grep -qF "sortie.tex: File too large" err || echec "the message does not name the file and reason"
    cmp -s sortie.tex ancien.tex || echec "the previous export was damaged"
    [ "$(cat rc_png)" -eq 1 ] || echec "image: exit status $(cat rc_png), expected 1"
    grep -qF "image.png: File too large" err_png || echec "image: the message does not name the file and reason"
    cmp -s image.png ancienne.png || echec "the previous image was damaged"
    [ "$(find . -name '.voltaro-*' | wc -l)" -eq 0 ] || echec "a temporary file was left"
    ;;
read_only_output)
    # A write-protected output is the user's way to keep it, also from the administrator.
    printf 'kept\n' >garde.tex
    chmod 444 garde.tex
    lance -o garde.tex "$diagramme"
    attend_erreur 1
    grep -qF "garde.tex: the file is read-only" err || echec "the message does not say why"
    [ "$(cat garde.tex)" = kept ] || echec "the file was overwritten"
    # An output in a folder this user cannot write.
    mkdir verrou
    chmod 555 verrou
    cp "$diagramme" d.pst
    lance_sans_privileges -o verrou/x.tex d.pst
    attend_erreur 1
    grep -qF "verrou/x.tex: the folder verrou cannot be written (Permission denied)" err ||
        echec "folder: the message does not say why"
    ;;
unreadable_settings)
    # An unreadable settings file (a folder in its place, or no permission) means no settings: one
    # warning, then the export as without settings; the file stays as it was.
    mkdir config/voltaro.ini
    for args in "--preamble" "--tikz $diagramme" "--pst --standalone $diagramme"; do
        # shellcheck disable=SC2086
        lance $args
        [ "$rc" -eq 0 ] || echec "$args: exit status $rc, expected 0"
        [ -s out ] || echec "$args: nothing exported"
        [ "$(wc -l <err)" -eq 1 ] || echec "$args: not one warning"
        grep -qF "voltaro-export: warning: $work/config/voltaro.ini: Is a directory" err ||
            echec "$args: the warning does not name the file and the reason"
    done
    rmdir config/voltaro.ini
    printf '[Tension]\r\nStraight=1\r\n' >config/voltaro.ini
    chmod 000 config/voltaro.ini
    lance_sans_privileges --preamble --tikz
    [ "$rc" -eq 0 ] || echec "no permission: exit status $rc, expected 0"
    [ "$(cat out)" = "$preambule_tikz" ] || echec "no permission: not the preamble without settings"
    grep -qF "voltaro.ini: Permission denied" err || echec "no permission: the warning does not say why"
    ;;
unreachable_diagram)
    # Whatever keeps a diagram from being read is named, with the file: never "no such file" for a
    # file that is there, never a wait on a pipe without a writer.
    ln -s boucle2.pst boucle1.pst
    ln -s boucle1.pst boucle2.pst
    lance boucle1.pst
    attend_erreur 1
    grep -qF "boucle1.pst: Too many levels of symbolic links" err || echec "link loop: $(cat err)"
    mkfifo tube.pst
    timeout 20 "$exporter" tube.pst >out 2>err
    rc=$?
    [ "$rc" -ne 124 ] || echec "waited on a pipe without a writer"
    attend_erreur 1
    grep -qF "tube.pst: not a regular file" err || echec "pipe: $(cat err)"
    mkdir ferme
    cp "$diagramme" ferme/d.pst
    chmod 600 ferme
    lance_sans_privileges ferme/d.pst
    attend_erreur 1
    grep -qF "ferme/d.pst: Permission denied" err || echec "folder without search permission: $(cat err)"
    ;;
far_coordinates)
    # TeX reads no coordinate of 16000 cm or more: a clear error, no text, in both dialects.
    printf '[D0]\r\nX=100\r\nY=100\r\n[D1]\r\nX=3e38\r\nY=100\r\n' >loin.pst
    for dialecte in --tikz --pst; do
        lance "$dialecte" loin.pst
        attend_erreur 1
        grep -qF "16000 cm" err || echec "$dialecte: the message does not give the limit"
    done
    ;;
empty_diagram)
    : >vide.pst
    lance --tikz vide.pst
    attend_succes
    [ "$(cat out)" = $'\\begin{tikzpicture}\n\\end{tikzpicture}' ] || echec "not an empty picture"
    ;;
every_diagram)
    # Each test diagram exports in both dialects, bare and standalone, without a word on stderr.
    n=0
    for f in "$donnees"/*.pst; do
        for dialecte in tikz pst; do
            lance "--$dialecte" "$f"
            attend_succes
            # A PSTricks picture carries its corners.
            if [ "$dialecte" = tikz ]; then debut='\\begin\{tikzpicture\}' fin='\end{tikzpicture}'
            else debut='\\begin\{pspicture\}\(-?[0-9.]+,-?[0-9.]+\)\(-?[0-9.]+,-?[0-9.]+\)' fin='%\normalsize'; fi
            grep -qxE -- "$debut" out || echec "$f ($dialecte): no $debut line"
            [ "$(tail -n 1 out)" = "$fin" ] || echec "$f ($dialecte): does not end with $fin"
            lance "--$dialecte" --standalone "$f"
            attend_succes
            [ "$(head -n 1 out | cut -c1-14)" = '\documentclass' ] ||
                echec "$f ($dialecte): no \\documentclass"
            [ "$(tail -n 1 out)" = '\end{document}' ] || echec "$f ($dialecte): no \\end{document}"
            n=$((n + 1))
        done
    done
    [ "$n" -gt 0 ] || echec "no diagram found in $donnees"
    ;;
png)
    # The image of a diagram as the editor shows it: a PNG as wide as the page at least, written
    # without a display; combined with a LaTeX-only option it is a usage error.
    unset DISPLAY WAYLAND_DISPLAY
    lance --png dessin.png "$donnees/dipoles.pst"
    [ "$rc" -eq 0 ] || echec "exit status $rc, expected 0"
    [ ! -s out ] || echec "stdout is not empty"
    [ "$(head -c 8 dessin.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || echec "not a PNG file"
    largeur=$(od -An -tu1 -j16 -N4 dessin.png | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    [ "$largeur" -ge 840 ] || echec "image $largeur pixels wide, narrower than the page"
    lance --png dessin2.png --standalone "$donnees/dipoles.pst"
    attend_erreur 2
    lance --png /nonexistent-folder/dessin.png "$donnees/dipoles.pst"
    [ "$rc" -eq 1 ] || echec "unwritable image: exit status $rc, expected 1"
    # A hand-edited element as far as a float reaches: the image stops at two metres.
    printf '[D0]\r\nX=3e38\r\nY=-3e38\r\nA=-2147483648\r\nnom=R\r\nM=0\r\n' >loin.pst
    lance --png loin.png loin.pst
    [ "$rc" -eq 0 ] || echec "far element: exit status $rc, expected 0"
    largeur=$(od -An -tu1 -j16 -N4 loin.png | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    [ "$largeur" -eq 8000 ] || echec "far element: image $largeur pixels wide, expected 8000"
    ;;
pdf_svg_usage)
    # --pdf and --svg compile the standalone document: they take a name and combine with no other
    # output. With no TeX on the PATH the program says which one is missing and where it comes from,
    # and leaves the files in place.
    lance --pdf "$donnees/dipoles.pst"
    attend_erreur 2
    lance --svg x.svg --png x.png "$donnees/dipoles.pst"
    attend_erreur 2
    lance --pdf x.pdf --standalone "$donnees/dipoles.pst"
    attend_erreur 2
    echo ancien >garde.pdf
    PATH='' "$exporter" --tikz --pdf garde.pdf "$diagramme" >out 2>err
    rc=$?
    attend_erreur 3
    grep -qF 'pdflatex is not installed' err || echec "the message does not name pdflatex"
    grep -qF 'texlive-latex-base' err || echec "the message does not name the package"
    [ "$(cat garde.pdf)" = ancien ] || echec "the previous PDF was touched"
    PATH='' "$exporter" --pst --svg x.svg "$diagramme" >out 2>err
    rc=$?
    attend_erreur 3
    grep -qF 'latex is not installed' err || echec "the message does not name latex"
    [ ! -e x.svg ] || echec "an SVG was written"
    # The picture is never written over the diagram it comes from.
    cp "$diagramme" d.pst
    lance --pdf d.pst d.pst
    attend_erreur 2
    lance --svg ./d.pst d.pst
    attend_erreur 2
    cmp -s "$diagramme" d.pst || echec "the diagram was changed"
    # Both pictures into one file, however named, would keep only the last.
    mkdir -p sous
    ln -sf x.pdf lien.svg
    for svg in x.pdf ./sous/../x.pdf lien.svg; do
        lance --pdf x.pdf --svg "$svg" "$diagramme"
        attend_erreur 2
        grep -qF 'name one file' err || echec "$svg: the message does not say why"
        [ ! -e x.pdf ] || echec "$svg: a picture was written"
    done
    ;;
pdf_svg_missing_step)
    # The PSTricks chain with dvips, its second program, missing: the message names dvips and its
    # package, not latex, which ran.
    mkdir bin
    IFS=: read -ra dossiers <<<"$PATH"
    for d in "${dossiers[@]}"; do
        [ -d "$d" ] && ln -s "$d"/* bin/ 2>/dev/null
    done
    rm -f bin/dvips
    [ -e bin/latex ] || echec "latex is not on the PATH"
    PATH="$work/bin" "$exporter" --pst --pdf x.pdf "$diagramme" >out 2>err
    rc=$?
    attend_erreur 3
    grep -qF 'dvips is not installed' err || echec "the message does not name dvips"
    grep -qF 'texlive-binaries' err || echec "the message does not name the package"
    [ ! -e x.pdf ] || echec "a PDF was written"
    ;;
pdf_svg_all_or_none)
    # The SVG cannot be written (a read-only file): the PDF written just before gets its previous
    # content back, or goes when it was new.
    echo svg >garde.svg
    chmod 444 garde.svg
    for pdf in garde.pdf neuf.pdf; do
        echo ancien >garde.pdf
        lance --pdf "$pdf" --svg garde.svg "$diagramme"
        [ "$rc" -eq 1 ] || echec "$pdf: exit status $rc, expected 1"
        grep -qF 'garde.svg: the file is read-only' err || echec "$pdf: the message does not name the SVG"
        [ "$(cat garde.pdf)" = ancien ] || echec "$pdf: the previous PDF was replaced"
        [ ! -e neuf.pdf ] || echec "$pdf: a new PDF was left"
        [ "$(cat garde.svg)" = svg ] || echec "$pdf: the SVG was touched"
    done
    ;;
pdf_svg_broken)
    # A label holding a command no package defines: TeX's error lines and the line of the document
    # go to stderr, and the previous files stay as they were.
    printf '[A0]\r\nX=100\r\nY=100\r\nA=0\r\nnom=\\pasDeTelleCommande\r\n\r\n' >casse.pst
    for dialecte in tikz pst; do
        echo ancien >garde.pdf
        lance "--$dialecte" --pdf garde.pdf --svg garde.svg casse.pst
        [ "$rc" -eq 3 ] || echec "$dialecte: exit status $rc, expected 3"
        [ ! -s out ] || echec "$dialecte: stdout is not empty"
        grep -q '^voltaro-export: p\?d\?f\?latex failed on the .* document of casse.pst$' err ||
            echec "$dialecte: the first line does not say what failed"
        grep -qF '! Undefined control sequence.' err || echec "$dialecte: no TeX error line"
        grep -q 'line [0-9]* of the document: .*\\pasDeTelleCommande' err ||
            echec "$dialecte: the offending line is not shown"
        [ "$(cat garde.pdf)" = ancien ] || echec "$dialecte: the previous PDF was touched"
        [ ! -e garde.svg ] || echec "$dialecte: an SVG was written"
    done
    ;;
pdf_svg_hostile)
    # Labels from someone else's diagram that read a file outside TeX's own: refused in both dialects
    # with a plain message, and nothing of the file reaches a PDF or an SVG.
    printf 'MOTSECRET\n' >"$work/secret.txt"
    for label in "\\input{$work/secret.txt}" "\\newread\\r\\openin\\r $work/secret.txt \\read\\r to\\x\\x"; do
        printf '[A0]\r\nX=100\r\nY=100\r\nA=0\r\nnom=%s\r\n\r\n' "$label" >hostile.pst
        for dialecte in tikz pst; do
            lance "--$dialecte" --pdf h.pdf --svg h.svg hostile.pst
            [ "$rc" -eq 3 ] || echec "$dialecte $label: exit status $rc, expected 3"
            grep -qF "The diagram tried to use files outside TeX's own files (reading $work/secret.txt)" err ||
                echec "$dialecte $label: the message does not say which file was refused"
            [ ! -e h.pdf ] && [ ! -e h.svg ] || echec "$dialecte $label: a file was written"
        done
    done
    # The time limit comes from the settings file, and the message gives it.
    printf '[Latex]\nTimeLimit=2\n' >config/voltaro.ini
    printf '[A0]\r\nX=100\r\nY=100\r\nA=0\r\nnom=\\def\\x{\\x}\\x\r\n\r\n' >boucle.pst
    lance --tikz --pdf b.pdf boucle.pst
    [ "$rc" -eq 3 ] || echec "endless label: exit status $rc, expected 3"
    grep -qF 'pdflatex was stopped after running for 2 seconds on boucle.pst' err ||
        echec "the message does not give the time limit of the settings"
    ;;
pdf_svg_example_tikz | pdf_svg_example_pst)
    # A shipped example compiles into a one-page PDF and an SVG that parses as XML: the one compile of
    # the example in this dialect, which also shows that a user opening it gets LaTeX that works.
    dialecte=${cas##*_}
    f=${5:?the example to compile}
    nom=$(basename "$f" .pst)
    lance "--$dialecte" --pdf "$nom.pdf" --svg "$nom.svg" "$f"
    attend_succes
    [ ! -s out ] || echec "$nom: stdout is not empty"
    pdfinfo "$nom.pdf" >info 2>&1 || echec "$nom: pdfinfo rejects the PDF: $(head -n 3 info)"
    grep -q '^Pages: *1$' info || echec "$nom: the PDF has not one page"
    xmllint --noout "$nom.svg" 2>xml || echec "$nom: the SVG does not parse: $(head -n 3 xml)"
    grep -q '<svg' "$nom.svg" || echec "$nom: no <svg> element"
    ;;
*)
    echo "unknown case: $cas" >&2
    exit 2
    ;;
esac
echo "ok: $cas"
