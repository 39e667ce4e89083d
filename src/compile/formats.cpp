/*
 * Names, checks, stores and deletes the cached TeX formats, each a ".fmt" file with a text list
 * beside it. The text cut off by preambuleDocument is what cheminFormat hashes into a file name.
 * installeFormat and formatValable share the line layout made by empreinte: one writes the lines,
 * the other rebuilds them from the disk and compares the bytes. Nothing is kept in memory, so the
 * order in which the two files are removed and written decides what a run that stops halfway
 * leaves behind.
 */
#include "compile/formats.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr QLatin1String debutDocument("\\begin{document}");
constexpr const char* extensionListe = ".fichiers";

QString cheminListe(const QString& format) {
    return format + extensionListe;
}

// One line of the list: size, modification time in milliseconds, path. A file that is gone has none.
QByteArray empreinte(const QString& chemin) {
    const QFileInfo f(chemin);
    if (!f.exists()) return {};
    return QByteArray::number(f.size()) + ' ' + QByteArray::number(f.lastModified().toMSecsSinceEpoch()) +
           ' ' + chemin.toUtf8();
}

}  // namespace

QString dossierFormats() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath("voltaro/formats");
}

QByteArray preambuleDocument(const QByteArray& document) {
    const qsizetype fin = document.indexOf(QByteArray(debutDocument.data(), debutDocument.size()));
    return fin < 0 ? QByteArray() : document.left(fin);
}

QString cheminFormat(const QString& dossier, bool tikz, const QByteArray& preambule) {
    // Half of the SHA-256 is kept: 32 hex digits, or 128 bits.
    const QByteArray cle = QCryptographicHash::hash(preambule, QCryptographicHash::Sha256).toHex().left(32);
    return QDir(dossier).filePath(QString(tikz ? "tikz-" : "pst-") + QString::fromLatin1(cle) + ".fmt");
}

bool formatValable(const QString& format) {
    if (!QFileInfo(format).isFile()) return false;
    QFile liste(cheminListe(format));
    if (!liste.open(QIODevice::ReadOnly)) return false;
    bool vide = true;
    while (!liste.atEnd()) {
        const QByteArray ligne = liste.readLine().chopped(1);
        // The path starts after the second space and may hold spaces itself: "120 1700000000000 /a
        // b.sty" gives "/a b.sty". With no space at all, both searches end at -1 and the line is
        // refused.
        const qsizetype espace = ligne.indexOf(' ', ligne.indexOf(' ') + 1);
        if (espace < 0 || empreinte(QString::fromUtf8(ligne.mid(espace + 1))) != ligne) return false;
        vide = false;
    }
    return !vide;
}

bool installeFormat(const QString& dumpe, const QString& format, const QStringList& fichiers) {
    if (!QDir().mkpath(QFileInfo(format).absolutePath())) return false;
    QByteArray texte;
    for (const QString& f : fichiers) {
        const QByteArray ligne = empreinte(f);
        // A line break in a path would split its entry in two. Leaving here touches nothing
        // already installed.
        if (ligne.isEmpty() || f.contains('\n')) return false;
        texte += ligne + '\n';
    }
    if (texte.isEmpty()) return false;
    // The list goes last: until it is there, the format counts as missing.
    QFile::remove(cheminListe(format));
    QSaveFile fmt(format);
    QFile source(dumpe);
    if (!source.open(QIODevice::ReadOnly) || !fmt.open(QIODevice::WriteOnly)) return false;
    while (!source.atEnd()) {
        const QByteArray bloc = source.read(1024 * 1024);
        // An empty block before the end is a failed read.
        if (bloc.isEmpty() || fmt.write(bloc) != bloc.size()) {
            fmt.cancelWriting();
            return false;
        }
    }
    if (!fmt.commit()) return false;
    QSaveFile liste(cheminListe(format));
    if (!liste.open(QIODevice::WriteOnly) || liste.write(texte) != texte.size() || !liste.commit())
        return false;
    elagueFormats(QFileInfo(format).absolutePath(), formatsGardes);
    return true;
}

void elagueFormats(const QString& dossier, int garder) {
    const QFileInfoList formats =
        QDir(dossier).entryInfoList({"*.fmt"}, QDir::Files, QDir::Time);  // the newest first
    // With ten formats and garder at 8, indexes 8 and 9 go.
    for (qsizetype i = garder; i < formats.size(); ++i) oublieFormat(formats[i].absoluteFilePath());
}

void oublieFormat(const QString& format) {
    QFile::remove(cheminListe(format));
    QFile::remove(format);
}
