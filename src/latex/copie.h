// The code the editor's Latex menu copies, in the interface language. The command line and the
// preview keep the French comments the exporter has always written (their texts are compared with
// stored results); only the comments differ, never a line TeX reads.
#pragma once

#include <string>

enum class LangueCommentaires { francais, anglais };

// The PSTricks preamble, opened by a comment that says how to compile it: latex then dvips, since
// auto-pst-pdf stops pdflatex unless it runs with -shell-escape and packages beyond TeX Live's base.
void preambulePSTCopie(LangueCommentaires langue);
void preambuleTikzCopie(LangueCommentaires langue);
// The PSTricks picture; the TikZ picture carries no comment and is copied as schemaTikz writes it.
void schemaPSTCopie(LangueCommentaires langue);

// The comment line that opens a copied PSTricks preamble.
std::string commentaireCompilationPST(LangueCommentaires langue);
