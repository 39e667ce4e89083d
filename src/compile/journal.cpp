// What the programs of a run leave to read: the "!" lines of a TeX log, the bounded start and end of a
// log or an output, and the files the programs say they refused to the document.
#include <QFile>
#include <QRegularExpression>

#include "compile/compilation.h"

QList<TErreurTex> erreursJournal(const QString& journal, const QByteArray& document) {
    static const QRegularExpression numeroLigne(R"(^l\.([0-9]+))");
    // TeX writes the context of an error within a few lines after it, ending with "l.N".
    constexpr int contexteMax = 12;
    const QStringList lignes = journal.split('\n');
    const QList<QByteArray> source = document.split('\n');
    QList<TErreurTex> erreurs;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        // -halt-on-error adds a line of its own after the error that stopped the run.
        if (!lignes[i].startsWith('!') || lignes[i].contains("==> Fatal error occurred")) continue;
        TErreurTex e;
        QStringList message{lignes[i].trimmed()};
        for (qsizetype j = i + 1; j < lignes.size() && j <= i + contexteMax; ++j) {
            if (lignes[j].startsWith('!')) {
                i = j - 1;
                break;
            }
            const QRegularExpressionMatch m = numeroLigne.match(lignes[j]);
            if (m.hasMatch()) {
                message << lignes[j].trimmed();
                e.ligne = m.captured(1).toInt();
                i = j;
                break;
            }
            if (!lignes[j].trimmed().isEmpty()) message << lignes[j].trimmed();
        }
        e.message = message.join('\n');
        if (e.ligne > 0 && e.ligne <= source.size())
            e.source = QString::fromUtf8(source[e.ligne - 1]).trimmed();
        erreurs << e;
    }
    return erreurs;
}

QByteArray litBorne(const QString& chemin, qint64 max) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const qint64 taille = f.size();
    if (taille <= max) return f.readAll();
    // The start says which program and files; TeX's errors are near the end.
    const qint64 debut = max / 4;
    QByteArray octets = f.read(debut);
    const qint64 fin = max - debut;
    octets += QString("\n[... %1 bytes left out ...]\n").arg(taille - debut - fin).toUtf8();
    if (f.seek(taille - fin)) octets += f.read(fin);
    return octets;
}

QStringList accesRefuses(const QString& sortie) {
    QStringList refus;
    const auto ajoute = [&](const QString& texte) {
        if (!refus.contains(texte)) refus << texte;
    };
    // kpathsea: "pdflatex: Not reading from NAME (openin_any = p)." and its writing twin.
    struct Motif {
        const char* debut;
        const char* fin;
        const char* verbe;
    };
    static const Motif motifs[] = {
        {"Not reading from ", " (openin_any = p)", "reading"},
        {"Not writing to ", " (openout_any = p)", "writing"},
        // dvips -R2, for a figure by an absolute path or through "..".
        {"Could not find figure file ", "; continuing.\nNote that an absolute path", "reading"},
    };
    for (const Motif& m : motifs) {
        const QLatin1String debut(m.debut);
        for (qsizetype i = sortie.indexOf(debut); i >= 0; i = sortie.indexOf(debut, i + 1)) {
            const qsizetype nom = i + debut.size();
            const qsizetype fin = sortie.indexOf(QLatin1String(m.fin), nom);
            const qsizetype ligne = sortie.indexOf('\n', nom);
            if (fin < 0 || (ligne >= 0 && ligne < fin)) continue;
            const QString fichier = sortie.mid(nom, fin - nom);
            // Packages look for /dev/null to learn about the system; refused, it gives them nothing.
            if (fichier != "/dev/null") ajoute(QString(m.verbe) + " " + fichier);
        }
    }
    // Ghostscript under SAFER, for PostScript that opens a file.
    if (sortie.contains(QLatin1String("/invalidfileaccess"))) ajoute("a file opened by PostScript");
    return refus;
}
