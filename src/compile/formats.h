// Preloaded preambles: TeX spends most of a diagram's run loading the same packages, so each dialect's
// preamble is dumped once into a format (mylatexformat, run on the standalone document itself) and
// later runs start from it.
//
// A format is named after its dialect and its preamble's text, so a changed preamble finds no format
// and gets one of its own. Beside it, a list of every file the dump read (the base format, the
// packages, their configuration, the fonts they loaded, and the engine itself) with its size and
// modification time: an installation or package that changed since leaves the format unused, and the
// run goes the full way while a new one is made.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The folder of the user's cache where formats are kept ($XDG_CACHE_HOME/voltaro/formats).
QString dossierFormats();

// The document up to its "\begin{document}", which the format holds; empty when it has none.
QByteArray preambuleDocument(const QByteArray& document);

// The format of that preamble in the dialect, inside dossier, with its ".fmt" ending.
QString cheminFormat(const QString& dossier, bool tikz, const QByteArray& preambule);

// The format is there with its list, and every file on the list is as the dump found it.
bool formatValable(const QString& format);

// Puts the dumped file in place of format, with the list of the files it was made from; a format
// running TeX may be reading is replaced whole, never written over. False when it cannot be kept.
bool installeFormat(const QString& dumpe, const QString& format, const QStringList& fichiers);

// Drops a format TeX could not use, so that the next run makes it again.
void oublieFormat(const QString& format);

// Each preamble ever used (a setting changed, a preamble edited) would leave a format of several
// megabytes behind: past this many, the oldest go when a new one is made.
constexpr int formatsGardes = 8;

// Keeps the garder newest formats of the folder, with their lists, and drops the others.
void elagueFormats(const QString& dossier, int garder);
