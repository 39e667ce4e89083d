// The steps of a chain of several programs: when one of them is missing or fails, the result names
// that one, not the chain's first, and the package that brings it. Each program of the longest chain
// (PSTricks to SVG: latex, dvips, ps2pdf, pdftocairo) is taken off the PATH in turn, then replaced by
// one that fails. The preview's Ghostscript, started in advance, falls back to ps2pdf when it fails
// or is missing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "compile/compilation.h"
#include "fixture.h"
#include "latex/autonome.h"
#include "outils.h"
#include "persistence/diagramme.h"

namespace {

using Etat = TResultatCompilation::Etat;

// A PATH of one folder that holds a link to every program of the user's PATH but the one left out,
// set for the life of the object; a stand-in may be put in its place.
class CheminSans {
public:
    explicit CheminSans(const QString& exclu) : Favant(qgetenv("PATH")) {
        QSet<QString> vus{exclu};
        for (const QString& d : QString::fromLocal8Bit(Favant).split(':', Qt::SkipEmptyParts)) {
            QDirIterator it(d, QDir::Files | QDir::Executable);
            while (it.hasNext()) {
                const QFileInfo f(it.next());
                if (vus.contains(f.fileName())) continue;
                vus.insert(f.fileName());
                QFile::link(f.absoluteFilePath(), Fdossier.filePath(f.fileName()));
            }
        }
        qputenv("PATH", Fdossier.path().toLocal8Bit());
    }
    ~CheminSans() { qputenv("PATH", Favant); }
    CheminSans(const CheminSans&) = delete;
    CheminSans& operator=(const CheminSans&) = delete;

    bool valide() const { return Fdossier.isValid(); }
    // A program of that name which says it cannot go on and exits with status 3.
    bool ajouteEnEchec(const QString& nom) const {
        QFile f(Fdossier.filePath(nom));
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write(("#!/bin/sh\necho '" + nom + ": cannot go on' >&2\nexit 3\n").toUtf8());
        f.close();
        return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A program of that name that runs script (sh).
    bool ajoute(const QString& nom, const QByteArray& script) const {
        QFile f(Fdossier.filePath(nom));
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write("#!/bin/sh\n" + script);
        f.close();
        return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QByteArray Favant;
    QTemporaryDir Fdossier;
};

class ChaineCompilation : public DocumentTest {
protected:
    static QByteArray documentPstricks() {
        OuvreFichier(std::string(VOLTARO_SOURCE_DIR) + "/examples/Exemples/filtre_rc.pst");
        return QByteArray::fromStdString(documentAutonome(false));
    }
};

struct CasEtape {
    const char* programme;
    const char* paquet;
};

const CasEtape etapes[] = {
    {"latex", "texlive-latex-base"},
    {"dvips", "texlive-binaries"},
    {"ps2pdf", "ghostscript"},
    {"pdftocairo", "poppler-utils"},
};

TEST_F(ChaineCompilation, TheMissingStepIsNamed) {
    const QByteArray document = documentPstricks();
    for (const CasEtape& c : etapes) {
        SCOPED_TRACE(c.programme);
        const CheminSans chemin(c.programme);
        ASSERT_TRUE(chemin.valide());
        const TResultatCompilation r = TCompilateur::compile(false, document, true);
        EXPECT_EQ(r.etat, Etat::programmeAbsent) << r.journal.toStdString();
        EXPECT_EQ(r.programme.toStdString(), c.programme);
        EXPECT_EQ(paquetProgramme(r.programme).toStdString(), c.paquet);
        EXPECT_TRUE(r.pdf.isEmpty());
    }
}

TEST_F(ChaineCompilation, TheFailingStepIsNamedWithWhatItSaid) {
    const QByteArray document = documentPstricks();
    for (const CasEtape& c : etapes) {
        SCOPED_TRACE(c.programme);
        const CheminSans chemin(c.programme);
        ASSERT_TRUE(chemin.valide());
        ASSERT_TRUE(chemin.ajouteEnEchec(c.programme));
        const TResultatCompilation r = TCompilateur::compile(false, document, true);
        EXPECT_EQ(r.etat, Etat::erreurTex) << r.journal.toStdString();
        EXPECT_EQ(r.programme.toStdString(), c.programme);
        ASSERT_FALSE(r.erreurs.isEmpty());
        EXPECT_EQ(r.erreurs[0].message.toStdString(), std::string(c.programme) + ": cannot go on");
        EXPECT_TRUE(r.pdf.isEmpty());
        EXPECT_TRUE(r.svg.isEmpty());
    }
}

// The Ghostscript that waits for the preview's PostScript may be missing or fail where ps2pdf, which
// runs Ghostscript on a file, does not: the picture is ps2pdf's, or its words for what went wrong.
struct CasGhostscript {
    const char* nom;
    const char* script;  // the stand-in for gs, %1 the real one; empty: no gs at all
    Etat etat;
    const char* message;  // what the first error says
};

TEST_F(ChaineCompilation, TheWaitingGhostscriptFallsBackToPs2pdf) {
    const QString gs = QStandardPaths::findExecutable("gs");
    ASSERT_FALSE(gs.isEmpty());
    // The last argument of the Ghostscript that waits is its pipe; ps2pdf's is the file dvips wrote, and
    // its Ghostscript the real one.
    const char* const debut = "for a; do f=$a; done\nif [ -p \"$f\" ]; then\n";
    const char* const fin = "\nfi\nexec %1 \"$@\"\n";
    const CasGhostscript cas[] = {
        {"fails on the PostScript", "cat \"$f\" >/dev/null; echo 'gs: cannot go on' >&2; exit 3",
         Etat::reussi, ""},
        {"killed on the PostScript", "cat \"$f\" >/dev/null; kill -9 $$", Etat::reussi, ""},
        {"does not wait for it", "exit 3", Etat::reussi, ""},
        {"fails on anything", "echo 'gs: cannot go on' >&2; exit 3", Etat::erreurTex, "gs: cannot go on"},
        {"missing", nullptr, Etat::erreurTex, "gs: not found"},
    };
    const QByteArray document = documentPstricks();
    const QString cache = QString::fromStdString((dossier / "formats").string());
    for (const CasGhostscript& c : cas) {
        SCOPED_TRACE(c.nom);
        const CheminSans chemin("gs");
        ASSERT_TRUE(chemin.valide());
        if (c.script != nullptr) {
            QString script =
                c.etat == Etat::reussi ? debut + QString(c.script) + fin : QString(c.script) + "\n";
            ASSERT_TRUE(chemin.ajoute("gs", script.replace("%1", gs).toUtf8()));
        }
        TCompilateur compilateur;
        compilateur.setDossierFormats(cache);
        demande(compilateur, false, document);  // its preamble dumped, the next TeX waits
        ASSERT_NE(compilateur.processusAvance(), 0);
        if (c.script == nullptr) {
            EXPECT_EQ(compilateur.ghostscriptAvance(), 0);
        }
        const TResultatCompilation r = demande(compilateur, false, document);
        EXPECT_EQ(r.etat, c.etat) << r.journal.toStdString();
        if (c.etat == Etat::reussi) {
            EXPECT_TRUE(r.chaud);
            EXPECT_FALSE(r.ghostscriptChaud);
            EXPECT_TRUE(r.pdf.startsWith("%PDF"));
            // Where ps2pdf succeeds, the way that failed is not taken again.
            EXPECT_EQ(compilateur.ghostscriptAvance(), 0);
            EXPECT_NE(compilateur.processusAvance(), 0) << "the TeX still waits";
        } else {
            // ps2pdf is the script that hands over to gs.
            EXPECT_EQ(r.programme, "ps2pdf");
            ASSERT_FALSE(r.erreurs.isEmpty());
            EXPECT_TRUE(r.erreurs[0].message.contains(c.message)) << r.erreurs[0].message.toStdString();
            EXPECT_TRUE(r.pdf.isEmpty());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
