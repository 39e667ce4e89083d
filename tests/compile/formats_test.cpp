// The dumped preambles on real TeX Live: a run from a format draws what the full run draws, for every
// shipped example in both dialects; a changed preamble, a changed installation, a missing or a damaged
// format each fall back to the full run and its picture; and the run from a format keeps the fences
// and the error lines of the full one.
#include "compile/formats.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "compile/compilation.h"
#include "fixture.h"
#include "latex/autonome.h"
#include "outils.h"
#include "persistence/diagramme.h"

namespace {

using Etat = TResultatCompilation::Etat;

// A grey page of a PDF as pdftoppm renders it.
struct Page {
    int largeur = 0;
    int hauteur = 0;
    QByteArray gris;
};

Page rend(const QByteArray& pdf) {
    QTemporaryDir d;
    QFile f(d.filePath("p.pdf"));
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size()) return {};
    f.close();
    QProcess p;
    p.start("pdftoppm", {"-r", "100", "-gray", "-singlefile", d.filePath("p.pdf"), d.filePath("p")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    QFile pgm(d.filePath("p.pgm"));
    if (!pgm.open(QIODevice::ReadOnly)) return {};
    // "P5\n<w> <h>\n255\n" then the bytes.
    const QByteArray octets = pgm.readAll();
    const QList<QByteArray> entete = octets.left(64).split('\n');
    if (entete.size() < 4 || entete[0] != "P5") return {};
    const QList<QByteArray> taille = entete[1].split(' ');
    Page page{taille.value(0).toInt(), taille.value(1).toInt(), {}};
    const qsizetype debut = entete[0].size() + entete[1].size() + entete[2].size() + 3;
    page.gris = octets.mid(debut);
    return page;
}

// The same picture: the same size, and no pixel further apart than anti-aliasing puts it.
::testing::AssertionResult memeImage(const QByteArray& a, const QByteArray& b) {
    const Page pa = rend(a);
    const Page pb = rend(b);
    if (pa.gris.isEmpty() || pb.gris.isEmpty()) return ::testing::AssertionFailure() << "not rendered";
    if (pa.largeur != pb.largeur || pa.hauteur != pb.hauteur || pa.gris.size() != pb.gris.size())
        return ::testing::AssertionFailure()
               << pa.largeur << "x" << pa.hauteur << " against " << pb.largeur << "x" << pb.hauteur;
    int ecarts = 0;
    for (qsizetype i = 0; i < pa.gris.size(); ++i)
        if (std::abs(static_cast<uchar>(pa.gris[i]) - static_cast<uchar>(pb.gris[i])) > 64) ++ecarts;
    if (ecarts > pa.gris.size() / 2000)
        return ::testing::AssertionFailure() << ecarts << " pixels differ of " << pa.gris.size();
    return ::testing::AssertionSuccess();
}

class Formats : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        cache = QString::fromStdString((dossier / "formats").string());
    }
    static QByteArray documentDe(const std::filesystem::path& exemple, bool tikz) {
        OuvreFichier(exemple.string());
        return QByteArray::fromStdString(documentAutonome(tikz));
    }
    static QByteArray documentExemple(bool tikz) {
        return documentDe(std::filesystem::path(VOLTARO_SOURCE_DIR) / "examples/Exemples/filtre_rc.pst",
                          tikz);
    }
    TResultatCompilation compile(bool tikz, const QByteArray& document) const {
        return TCompilateur::compile(tikz, document, false, TCompilateur::delaiParDefaut, cache);
    }
    QString format(bool tikz, const QByteArray& document) const {
        return cheminFormat(cache, tikz, preambuleDocument(document));
    }
    QString cache;
};

TEST_F(Formats, TheRunFromAFormatDrawsWhatTheFullRunDrawsForEveryExample) {
    const std::filesystem::path dossierExemples =
        std::filesystem::path(VOLTARO_SOURCE_DIR) / "examples/Exemples";
    std::vector<std::filesystem::path> exemples;
    for (const auto& f : std::filesystem::directory_iterator(dossierExemples))
        if (f.path().extension() == ".pst") exemples.push_back(f.path());
    ASSERT_FALSE(exemples.empty());
    for (const bool tikz : {true, false}) {
        for (const std::filesystem::path& exemple : exemples) {
            SCOPED_TRACE(exemple.stem().string() + (tikz ? " TikZ" : " PSTricks"));
            const QByteArray document = documentDe(exemple, tikz);
            const TResultatCompilation complet = TCompilateur::compile(tikz, document);
            ASSERT_EQ(complet.etat, Etat::reussi) << complet.journal.toStdString();
            // The examples share the preamble of their dialect: the first one dumps it.
            const TResultatCompilation r = compile(tikz, document);
            ASSERT_EQ(r.etat, Etat::reussi) << r.journal.toStdString();
            EXPECT_EQ(r.rapide, exemple != exemples.front());
            ASSERT_TRUE(formatValable(format(tikz, document)));
            const TResultatCompilation rapide = compile(tikz, document);
            ASSERT_EQ(rapide.etat, Etat::reussi) << rapide.journal.toStdString();
            EXPECT_TRUE(rapide.rapide);
            EXPECT_TRUE(memeImage(complet.pdf, rapide.pdf));
        }
    }
}

// What may stand between a document and its format, each ending in the full run and its picture, and
// a new format made for the next run.
struct CasRepli {
    const char* nom;
    // Changes the format (path given) or the document; returns the document to compile.
    QByteArray (*change)(const QString& format, QByteArray document);
    bool oublie;  // the format in place is dropped, having failed a run
};

QByteArray liste(const QString& format) {
    QFile f(format + ".fichiers");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool reecrit(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

TEST_F(Formats, AChangedPreambleOrInstallationOrABrokenFormatFallsBackToTheFullRun) {
    const CasRepli cas[] = {
        {"changed preamble",
         [](const QString&, QByteArray d) {
             return d.replace("\\begin{document}", "\\def\\x{}\n\\begin{document}");
         },
         false},
        {"package changed since the dump",
         [](const QString& f, QByteArray d) {
             // The last file read: a package's modification time one millisecond later.
             QList<QByteArray> lignes = liste(f).trimmed().split('\n');
             QList<QByteArray> champs = lignes.last().split(' ');
             champs[1] = QByteArray::number(champs[1].toLongLong() + 1);
             lignes.last() = champs.join(' ');
             reecrit(f + ".fichiers", lignes.join('\n') + '\n');
             return d;
         },
         false},
        {"package gone",
         [](const QString& f, QByteArray d) {
             reecrit(f + ".fichiers", liste(f) + "1 1 /nonexistent/voltaro/gone.sty\n");
             return d;
         },
         false},
        {"format gone",
         [](const QString& f, QByteArray d) {
             QFile::remove(f);
             return d;
         },
         false},
        {"damaged format",
         [](const QString& f, QByteArray d) {
             QFile fmt(f);
             if (fmt.open(QIODevice::ReadWrite)) {
                 fmt.seek(fmt.size() / 2);
                 fmt.write(QByteArray(4096, '\x5a'));
             }
             return d;
         },
         true},
        {"truncated format",
         [](const QString& f, QByteArray d) {
             QFile fmt(f);
             if (fmt.open(QIODevice::ReadWrite)) fmt.resize(fmt.size() / 3);
             return d;
         },
         true},
    };
    for (const bool tikz : {true, false}) {
        const QByteArray document = documentExemple(tikz);
        const TResultatCompilation complet = TCompilateur::compile(tikz, document);
        ASSERT_EQ(complet.etat, Etat::reussi);
        for (const CasRepli& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + (tikz ? " TikZ" : " PSTricks"));
            const QString f = format(tikz, document);
            if (!formatValable(f)) compile(tikz, document);
            ASSERT_TRUE(formatValable(f));
            const QByteArray change = c.change(f, document);
            const TResultatCompilation r = compile(tikz, change);
            ASSERT_EQ(r.etat, Etat::reussi) << r.journal.toStdString();
            EXPECT_FALSE(r.rapide);
            EXPECT_TRUE(memeImage(complet.pdf, r.pdf));
            if (c.oublie) {
                EXPECT_FALSE(QFileInfo::exists(f)) << "a format that failed is dropped";
                compile(tikz, change);
            }
            // Made again (or for the new preamble), the next run starts from it.
            EXPECT_TRUE(formatValable(format(tikz, change)));
            const TResultatCompilation ensuite = compile(tikz, change);
            EXPECT_TRUE(ensuite.rapide);
            EXPECT_TRUE(memeImage(complet.pdf, ensuite.pdf));
        }
    }
}

// A preamble TeX cannot dump gives the full run's error, and is not dumped again at every run.
TEST_F(Formats, APreambleThatDoesNotCompileReportsTheFullRunsError) {
    const QByteArray document =
        "\\documentclass{article}\n\\usepackage{pasdetelpaquet}\n\\begin{document}\nX\n\\end{document}\n";
    TCompilateur compilateur;
    compilateur.setDossierFormats(cache);
    int dumps = 0;
    QObject::connect(&compilateur, &TCompilateur::formatTermine, [&](bool reussi) {
        EXPECT_FALSE(reussi);
        ++dumps;
    });
    for (int i = 0; i < 2; ++i) {
        const TResultatCompilation r = demande(compilateur, true, document);
        EXPECT_EQ(r.etat, Etat::erreurTex);
        ASSERT_FALSE(r.erreurs.isEmpty());
        EXPECT_TRUE(r.erreurs[0].message.contains("pasdetelpaquet.sty' not found"))
            << r.erreurs[0].message.toStdString();
    }
    EXPECT_EQ(dumps, 1);
    EXPECT_FALSE(QFileInfo::exists(format(true, document)));
}

// From a format, a broken picture names the same line as the full run does, and a file outside the run
// is refused the same way: the format is the one file of the cache TeX may read.
TEST_F(Formats, TheRunFromAFormatKeepsTheErrorLinesAndTheFences) {
    QTemporaryDir dehors;
    ASSERT_TRUE(dehors.isValid());
    QFile secret(dehors.filePath("secret.tex"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("SECRETWORD\n");
    secret.close();
    for (const bool tikz : {true, false}) {
        compile(tikz, documentExemple(tikz));
        ASSERT_TRUE(formatValable(format(tikz, documentExemple(tikz))));
    }
    for (const bool tikz : {true, false}) {
        SCOPED_TRACE(tikz ? "TikZ" : "PSTricks");
        const QByteArray document = documentExemple(tikz);
        QByteArray casse = document;
        casse.replace("\\end{document}", "\\pasDeTelleCommande\n\\end{document}");
        const TResultatCompilation complet = TCompilateur::compile(tikz, casse);
        const TResultatCompilation r = compile(tikz, casse);
        ASSERT_EQ(r.etat, Etat::erreurTex);
        ASSERT_EQ(r.erreurs.size(), 1) << r.journal.toStdString();
        ASSERT_EQ(complet.erreurs.size(), 1);
        EXPECT_EQ(r.erreurs[0].message, complet.erreurs[0].message);
        EXPECT_EQ(r.erreurs[0].ligne, complet.erreurs[0].ligne);
        EXPECT_EQ(r.erreurs[0].source, "\\pasDeTelleCommande");
        EXPECT_TRUE(formatValable(format(tikz, document))) << "the document was at fault, not the format";

        // The files by routes kpathsea lets through, which only the trace of opened files catches: the
        // image reader of pdfTeX and the figures of dvips.
        const QString lecture =
            tikz ? "\\pdfximage{$SELFAUTOPARENT%1}" : "\\special{psfile=$SELFAUTOPARENT%1}";
        const QStringList fichiers{dehors.filePath("secret.tex"),
                                   cheminFormat(cache, !tikz, preambuleDocument(documentExemple(!tikz)))};
        for (const QString& fichier : fichiers) {
            SCOPED_TRACE(fichier.toStdString());
            QByteArray hostile = document;
            hostile.replace("\\end{document}", QString(lecture).arg(fichier).toUtf8() + "\n\\end{document}");
            const TResultatCompilation h = compile(tikz, hostile);
            EXPECT_EQ(h.etat, Etat::erreurTex);
            EXPECT_TRUE(h.pdf.isEmpty());
            ASSERT_FALSE(h.erreurs.isEmpty());
            EXPECT_EQ(h.erreurs[0].message.section(" (", 0, 0).toStdString(),
                      "The diagram tried to use files outside TeX's own files")
                << h.erreurs[0].message.toStdString();
        }
    }
}

// Every preamble ever used leaves its format: past a few, the oldest go when a new one is made, each
// with its list, and a new one always stays.
TEST_F(Formats, OnlyTheNewestFormatsAreKept) {
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString dumpe = d.filePath("format.fmt");
    ASSERT_TRUE(reecrit(dumpe, QByteArray(1000, 'f')));
    const QStringList fichiers{dumpe};
    QStringList faits;
    for (int i = 0; i < formatsGardes + 3; ++i) {
        const QString f = cheminFormat(cache, i % 2 == 0, "\\usepackage{p" + QByteArray::number(i) + "}");
        ASSERT_TRUE(installeFormat(dumpe, f, fichiers));
        ASSERT_TRUE(formatValable(f)) << i;
        faits << f;
        QTest::qWait(20);  // apart in time, as dumps are
    }
    for (int i = 0; i < faits.size(); ++i) {
        SCOPED_TRACE(i);
        const bool garde = i >= faits.size() - formatsGardes;
        EXPECT_EQ(QFileInfo::exists(faits[i]), garde);
        EXPECT_EQ(QFileInfo::exists(faits[i] + ".fichiers"), garde);
    }
    EXPECT_EQ(QDir(cache).entryList(QDir::Files).size(), 2 * formatsGardes);
}

bool vivant(qint64 pid) {
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0;
}

TEST_F(Formats, TheTexStartedInAdvanceDrawsWhatTheFullRunDrawsForEveryExample) {
    std::vector<std::filesystem::path> exemples;
    for (const auto& f :
         std::filesystem::directory_iterator(std::filesystem::path(VOLTARO_SOURCE_DIR) / "examples/Exemples"))
        if (f.path().extension() == ".pst") exemples.push_back(f.path());
    ASSERT_FALSE(exemples.empty());
    for (const bool tikz : {true, false}) {
        TCompilateur compilateur;
        compilateur.setDossierFormats(cache);
        for (const std::filesystem::path& exemple : exemples) {
            SCOPED_TRACE(exemple.stem().string() + (tikz ? " TikZ" : " PSTricks"));
            const QByteArray document = documentDe(exemple, tikz);
            const TResultatCompilation complet = TCompilateur::compile(tikz, document);
            ASSERT_EQ(complet.etat, Etat::reussi) << complet.journal.toStdString();
            // The first request dumps the preamble; each one after it finds its TeX waiting.
            const TResultatCompilation r = demande(compilateur, tikz, document);
            ASSERT_EQ(r.etat, Etat::reussi) << r.journal.toStdString();
            EXPECT_EQ(r.chaud, exemple != exemples.front());
            EXPECT_EQ(r.rapide, r.chaud);
            // For PSTricks, the Ghostscript started with that TeX converted the PostScript.
            EXPECT_EQ(r.ghostscriptChaud, r.chaud && !tikz);
            EXPECT_TRUE(memeImage(complet.pdf, r.pdf));
            EXPECT_NE(compilateur.processusAvance(), 0) << "the next TeX waits";
            EXPECT_EQ(compilateur.ghostscriptAvance() != 0, !tikz) << "and for PSTricks, its Ghostscript";
        }
    }
}

// The TeX started in advance is fenced in as any other: the same error lines, the same refusal of a file
// outside the run, the time limit; a document too long for its pipe goes the usual way.
TEST_F(Formats, TheTexStartedInAdvanceKeepsTheFences) {
    QTemporaryDir dehors;
    ASSERT_TRUE(dehors.isValid());
    ASSERT_TRUE(reecrit(dehors.filePath("secret.tex"), "SECRETWORD\n"));
    for (const bool tikz : {true, false}) {
        SCOPED_TRACE(tikz ? "TikZ" : "PSTricks");
        const QByteArray document = documentExemple(tikz);
        const auto avec = [&](const QByteArray& texte) {
            QByteArray d = document;
            return d.replace("\\end{document}", texte + "\n\\end{document}");
        };
        TCompilateur compilateur;
        compilateur.setDossierFormats(cache);
        compilateur.setDelai(4000);
        ASSERT_EQ(demande(compilateur, tikz, document).etat, Etat::reussi);

        const QByteArray casse = avec("\\pasDeTelleCommande");
        const TResultatCompilation complet = TCompilateur::compile(tikz, casse);
        ASSERT_EQ(complet.erreurs.size(), 1);
        const TResultatCompilation r = demande(compilateur, tikz, casse);
        ASSERT_EQ(r.etat, Etat::erreurTex);
        ASSERT_EQ(r.erreurs.size(), 1) << r.journal.toStdString();
        EXPECT_EQ(r.erreurs[0].message, complet.erreurs[0].message);
        EXPECT_EQ(r.erreurs[0].ligne, complet.erreurs[0].ligne);

        const QString lecture =
            tikz ? "\\pdfximage{$SELFAUTOPARENT%1}" : "\\special{psfile=$SELFAUTOPARENT%1}";
        ASSERT_NE(compilateur.processusAvance(), 0);
        const TResultatCompilation h =
            demande(compilateur, tikz, avec(QString(lecture).arg(dehors.filePath("secret.tex")).toUtf8()));
        EXPECT_EQ(h.etat, Etat::erreurTex);
        EXPECT_TRUE(h.pdf.isEmpty());
        ASSERT_FALSE(h.erreurs.isEmpty());
        EXPECT_EQ(h.erreurs[0].message.section(" (", 0, 0).toStdString(),
                  "The diagram tried to use files outside TeX's own files");

        // TeX never ends this one: killed at the limit, with nothing of it left behind.
        const qint64 attendu = compilateur.processusAvance();
        ASSERT_NE(attendu, 0);
        const TResultatCompilation boucle =
            demande(compilateur, tikz, avec("\\def\\boucle{\\boucle}\\boucle"));
        EXPECT_EQ(boucle.etat, Etat::delaiDepasse);
        EXPECT_LT(boucle.millisecondes, 4000 + 2000);
        EXPECT_FALSE(vivant(attendu));

        // Longer than a pipe is given: read from a file, from the format, as before.
        const TResultatCompilation completNormal = TCompilateur::compile(tikz, document);
        const QByteArray ligne = "%" + QByteArray(40000, 'x') + "\n";
        const TResultatCompilation longue = demande(compilateur, tikz, avec(ligne.repeated(60)));
        ASSERT_EQ(longue.etat, Etat::reussi) << longue.journal.toStdString();
        EXPECT_TRUE(longue.rapide);
        EXPECT_FALSE(longue.chaud);
        EXPECT_TRUE(memeImage(completNormal.pdf, longue.pdf));
    }
}

// The waiting TeX goes as soon as it can no longer serve: another dialect, another preamble, another
// folder of formats, no TeX in advance, the compiler gone.
TEST_F(Formats, TheTexStartedInAdvanceIsKilledWhenItCannotServe) {
    struct Cas {
        const char* nom;
        void (*change)(TCompilateur& c, bool tikz, const QByteArray& document);
    };
    const Cas cas[] = {
        {"other dialect",
         [](TCompilateur& c, bool tikz, const QByteArray&) {
             c.lance(!tikz, "\\documentclass{article}\n\\begin{document}\nX\n\\end{document}\n");
         }},
        {"other preamble",
         [](TCompilateur& c, bool tikz, const QByteArray& d) {
             c.lance(tikz, QByteArray(d).replace("\\begin{document}", "\\def\\y{}\n\\begin{document}"));
         }},
        {"other folder", [](TCompilateur& c, bool, const QByteArray&) { c.setDossierFormats({}); }},
        {"turned off", [](TCompilateur& c, bool, const QByteArray&) { c.setTexAvance(false); }},
        {"Ghostscript turned off",
         [](TCompilateur& c, bool, const QByteArray&) { c.setGhostscriptAvance(false); }},
    };
    for (const bool tikz : {true, false}) {
        const QByteArray document = documentExemple(tikz);
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + (tikz ? " TikZ" : " PSTricks"));
            TCompilateur compilateur;
            compilateur.setDossierFormats(cache);
            demande(compilateur, tikz, document);
            const qint64 pid = compilateur.processusAvance();
            const qint64 gs = compilateur.ghostscriptAvance();
            ASSERT_TRUE(vivant(pid));
            ASSERT_EQ(vivant(gs), !tikz);
            c.change(compilateur, tikz, document);
            EXPECT_FALSE(vivant(pid));
            EXPECT_FALSE(vivant(gs));
            compilateur.annule();
        }
        qint64 pid = 0;
        qint64 gs = 0;
        {
            TCompilateur compilateur;
            compilateur.setDossierFormats(cache);
            demande(compilateur, tikz, document);
            pid = compilateur.processusAvance();
            gs = compilateur.ghostscriptAvance();
            ASSERT_TRUE(vivant(pid));
        }
        EXPECT_FALSE(vivant(pid)) << "the compiler gone";
        EXPECT_FALSE(vivant(gs)) << "the compiler gone";
    }
}

// The Ghostscript started in advance is fenced in as ps2pdf's: SAFER, a temporary folder of its own
// rather than the user's, the memory bound, the time limit. PostScript it refuses fails its step, and
// ps2pdf then says what it says of it; a loop is stopped at the limit and named, with nothing left.
// A file of /proc about a process.
QByteArray proc(qint64 pid, const char* fichier) {
    QFile f(QString("/proc/%1/%2").arg(pid).arg(fichier));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The soft limit of a process, as /proc writes it ("unlimited" or a number).
QByteArray limite(qint64 pid, const char* nom) {
    for (const QByteArray& ligne : proc(pid, "limits").split('\n'))
        if (ligne.startsWith(nom)) return ligne.mid(26).simplified().split(' ').value(0);
    return {};
}

struct CasPostScript {
    const char* nom;
    const char* corps;  // %1: a folder outside the run, the user's TMPDIR, holding secret.txt
    Etat etat;
    const char* message;  // the start of the first error; for a time out, the program named
    const char* ecrit;    // a file the run must not have made, %1 as in corps; empty for none
    int delai;            // the time limit, room for two conversions on a busy machine but for the loop
};

TEST_F(Formats, TheGhostscriptStartedInAdvanceKeepsTheFences) {
    QTemporaryDir dehors;
    ASSERT_TRUE(dehors.isValid());
    const QString d = dehors.path();
    ASSERT_TRUE(reecrit(d + "/secret.txt", "SECRETWORD\n"));
    const char* refus =
        "The diagram tried to use files outside TeX's own files (a file opened by PostScript)";
    const CasPostScript cas[] = {
        {"reads a file of the user's TMPDIR",
         "\\special{\" (%1/secret.txt) (r) file 20 string readstring pop pop}", Etat::erreurTex, refus, "",
         30000},
        {"writes a file", "\\special{\" (%1/ecrit.ps) (w) file dup (x) writestring closefile}",
         Etat::erreurTex, refus, "%1/ecrit.ps", 30000},
        {"asks for gigabytes", "\\special{\" [ 0 1 1000 { pop 10000000 string } for ]}", Etat::erreurTex,
         "ps2pdf was stopped: it ran out of the 1024 MB of memory", "", 30000},
        {"never ends", "\\special{\" { } loop}", Etat::delaiDepasse, "gs", "", 4000},
    };
    const QByteArray document = documentExemple(false);
    const Variable tmpdir("TMPDIR", d.toUtf8());
    TCompilateur compilateur;
    compilateur.setDossierFormats(cache);
    // What the system holds the waiting Ghostscript to, whatever the user's environment says.
    const Variable options("GS_OPTIONS", "-dNOSAFER");
    int delai = cas[0].delai;
    compilateur.setDelai(delai);
    ASSERT_EQ(demande(compilateur, false, document).etat, Etat::reussi);
    const qint64 attendu = compilateur.ghostscriptAvance();
    ASSERT_TRUE(vivant(attendu));
    EXPECT_EQ(limite(attendu, "Max address space"), QByteArray::number(TCompilateur::memoireMax));
    EXPECT_EQ(limite(attendu, "Max file size"), QByteArray::number(TCompilateur::fichierMax));
    EXPECT_EQ(limite(attendu, "Max cpu time"), QByteArray::number(delai / 1000 + 10));
    const QList<QByteArray> arguments = proc(attendu, "cmdline").split('\0');
    EXPECT_TRUE(arguments.contains("-dSAFER"));
    const QList<QByteArray> variables = proc(attendu, "environ").split('\0');
    const QString dossierRun = QFileInfo(QString("/proc/%1/cwd").arg(attendu)).symLinkTarget();
    ASSERT_TRUE(dossierRun.startsWith(d + "/")) << dossierRun.toStdString();
    EXPECT_TRUE(variables.contains("TMPDIR=" + (dossierRun + "/tmp").toUtf8()));
    EXPECT_TRUE(variables.contains("openin_any=p"));
    EXPECT_FALSE(std::any_of(variables.begin(), variables.end(),
                             [](const QByteArray& v) { return v.startsWith("GS_OPTIONS="); }));
    for (const CasPostScript& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.delai != delai) {
            // The TeX and Ghostscript that wait were started under the limit of their request.
            delai = c.delai;
            compilateur.setDelai(delai);
            ASSERT_EQ(demande(compilateur, false, document).etat, Etat::reussi);
        }
        const qint64 gs = compilateur.ghostscriptAvance();
        ASSERT_TRUE(vivant(gs)) << "a Ghostscript waits for the picture";
        QByteArray texte = document;
        texte.replace("\\end{document}", QString(c.corps).replace("%1", d).toUtf8() + "\n\\end{document}");
        const TResultatCompilation r = demande(compilateur, false, texte);
        EXPECT_EQ(r.etat, c.etat) << r.journal.toStdString();
        EXPECT_TRUE(r.pdf.isEmpty());
        if (c.etat == Etat::delaiDepasse) {
            EXPECT_EQ(r.programme.toStdString(), c.message);
        } else if (r.erreurs.isEmpty()) {
            ADD_FAILURE() << "no error: " << r.journal.toStdString();
        } else {
            EXPECT_TRUE(r.erreurs[0].message.startsWith(c.message)) << r.erreurs[0].message.toStdString();
        }
        if (*c.ecrit != 0) {
            EXPECT_FALSE(QFileInfo::exists(QString(c.ecrit).replace("%1", d)));
        }
        EXPECT_FALSE(vivant(gs));
    }
    // None of them was the fault of the way: the next picture still goes to a waiting Ghostscript.
    const TResultatCompilation r = demande(compilateur, false, document);
    ASSERT_EQ(r.etat, Etat::reussi) << r.journal.toStdString();
    EXPECT_TRUE(r.ghostscriptChaud);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
