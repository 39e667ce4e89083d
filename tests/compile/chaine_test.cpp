// The steps of a chain of several programs: when one of them is missing or fails, the result names
// that one, not the chain's first, and the package that brings it. Each program of the longest chain
// (PSTricks to SVG: latex, dvips, ps2pdf, pdftocairo) is taken off the PATH in turn, then replaced by
// one that fails.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include "compile/compilation.h"
#include "fixture.h"
#include "latex/autonome.h"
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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
