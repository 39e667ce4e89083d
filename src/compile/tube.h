// The named pipe a TeX started in advance reads its document from: TeX opens it, with its format loaded,
// and waits there until the document is written.
#pragma once

#include <QByteArray>
#include <QString>

// Makes the pipe and opens it both ways, so that neither TeX's opening nor a write ever waits, and a
// TeX that has died never makes a write fail with a signal. The descriptor is kept from the programs
// started later. -1 when it cannot be made.
int ouvreTube(const QString& chemin);

// The pipe holds octets written at once, without TeX reading any: a longer document goes the usual way.
bool tubeContient(int tube, qsizetype octets);

// Writes the whole document, or nothing usable (false).
bool ecritTube(int tube, const QByteArray& document);

// The reader has taken from the written octets: it holds the pipe open, so closing this end now ends
// its file after the document instead of losing the document.
bool tubeEntame(int tube, qsizetype ecrits);
