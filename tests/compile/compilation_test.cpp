// The TeX runner on real TeX Live: the standalone document of an example compiled in both dialects,
// the error lines of a document broken on purpose, a missing program, a request made stale by a newer
// one, and the time limit. Hostile documents try to read and write files outside the run, and to
// use up the disk, the memory and the time. The bounded reader of logs is also checked on a fixed file.
#include "compile/compilation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "fixture.h"
#include "latex/autonome.h"
#include "outils.h"
#include "persistence/diagramme.h"
#include "persistence/reglages.h"

namespace {

using Etat = TResultatCompilation::Etat;

// A document TeX never finishes: the macro expands to itself for ever, without growing.
const QByteArray documentSansFin =
    "\\documentclass{article}\n\\begin{document}\n\\def\\x{\\x}\\x\n\\end{document}\n";

// An article around body, with graphicx for \\includegraphics.
QByteArray article(const QString& body) {
    return ("\\documentclass{article}\n\\usepackage{graphicx}\n\\begin{document}\nX\n" + body +
            "\n\\end{document}\n")
        .toUtf8();
}

bool ecrit(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// The processes whose working folder is below dossier: the programs of a run that outlived it.
QStringList processusDans(const QString& dossier) {
    QStringList trouves;
    QDirIterator it("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString pid = QFileInfo(it.next()).fileName();
        if (pid.toInt() <= 0) continue;
        if (QFileInfo(it.filePath() + "/cwd").symLinkTarget().startsWith(dossier)) trouves << pid;
    }
    return trouves;
}

class Compilation : public DocumentTest {
protected:
    // The standalone document of a shipped example, exported as the command line does.
    static QByteArray documentExemple(bool tikz) {
        OuvreFichier(std::string(VOLTARO_SOURCE_DIR) + "/examples/Exemples/filtre_rc.pst");
        return QByteArray::fromStdString(documentAutonome(tikz));
    }
};

// Waits for the one result of the compiler, failing the test after limite milliseconds.
TResultatCompilation attend(QSignalSpy& spy, int limite = 60000) {
    if (spy.isEmpty() && !spy.wait(limite)) {
        ADD_FAILURE() << "no result after " << limite << " ms";
        return {};
    }
    return spy.takeFirst().at(0).value<TResultatCompilation>();
}

TEST_F(Compilation, AnExampleCompilesToPdfAndSvgInBothDialects) {
    for (const bool tikz : {true, false}) {
        SCOPED_TRACE(tikz ? "TikZ" : "PSTricks");
        const TResultatCompilation r = TCompilateur::compile(tikz, documentExemple(tikz), true);
        ASSERT_EQ(r.etat, Etat::reussi) << r.journal.toStdString();
        EXPECT_TRUE(r.pdf.startsWith("%PDF-"));
        EXPECT_TRUE(r.pdf.trimmed().endsWith("%%EOF"));
        EXPECT_TRUE(r.svg.startsWith("<?xml"));
        EXPECT_TRUE(r.svg.contains("<svg"));
        EXPECT_TRUE(r.erreurs.isEmpty());
    }
}

// A test-only break in the exported text: a command that no package defines, on a line of its own
// inside the picture. The error names it and the line of the document it sits on.
TEST_F(Compilation, ABrokenDocumentGivesTheErrorLineAndItsNumber) {
    for (const bool tikz : {true, false}) {
        SCOPED_TRACE(tikz ? "TikZ" : "PSTricks");
        QList<QByteArray> lignes = documentExemple(tikz).split('\n');
        const int numero = static_cast<int>(lignes.size()) - 2;  // inside the picture, near its end
        lignes.insert(numero - 1, "\\pasDeTelleCommande");
        const QByteArray casse = lignes.join('\n');
        const TResultatCompilation r = TCompilateur::compile(tikz, casse);
        ASSERT_EQ(r.etat, Etat::erreurTex);
        EXPECT_EQ(r.programme, tikz ? "pdflatex" : "latex");
        EXPECT_TRUE(r.pdf.isEmpty());
        ASSERT_EQ(r.erreurs.size(), 1) << r.journal.toStdString();
        EXPECT_TRUE(r.erreurs[0].message.startsWith("! Undefined control sequence."));
        EXPECT_TRUE(r.erreurs[0].message.contains("\\pasDeTelleCommande"));
        EXPECT_EQ(r.erreurs[0].ligne, numero);
        EXPECT_EQ(r.erreurs[0].source, "\\pasDeTelleCommande");
        EXPECT_TRUE(r.journal.contains("This is")) << "the whole TeX log";
    }
}

TEST_F(Compilation, AMissingProgramIsNamed) {
    const QByteArray chemin = qgetenv("PATH");
    qputenv("PATH", "");
    for (const bool tikz : {true, false}) {
        const TResultatCompilation r = TCompilateur::compile(tikz, documentExemple(tikz));
        EXPECT_EQ(r.etat, Etat::programmeAbsent);
        EXPECT_EQ(r.programme, tikz ? "pdflatex" : "latex");
        EXPECT_EQ(paquetProgramme(r.programme), "texlive-latex-base");
    }
    qputenv("PATH", chemin);
}

// The stale request is killed, not waited for: the newer one reports long before the stale one could
// have reached its time limit, and it is the only report.
TEST_F(Compilation, ANewerRequestCancelsTheRunningOne) {
    TCompilateur compilateur;
    QSignalSpy spy(&compilateur, &TCompilateur::termine);
    QElapsedTimer chrono;
    chrono.start();
    compilateur.lance(true, documentSansFin);
    QTest::qWait(300);  // pdflatex is running by now
    ASSERT_TRUE(compilateur.enCours());
    compilateur.lance(true, documentExemple(true));
    const TResultatCompilation r = attend(spy);
    EXPECT_EQ(r.etat, Etat::reussi);
    EXPECT_FALSE(r.pdf.isEmpty());
    EXPECT_LT(chrono.elapsed(), TCompilateur::delaiParDefaut);
    QTest::qWait(200);
    EXPECT_TRUE(spy.isEmpty()) << "the cancelled request reported too";
    EXPECT_FALSE(compilateur.enCours());
}

TEST_F(Compilation, AChainRunningPastTheTimeLimitIsKilled) {
    TCompilateur compilateur;
    compilateur.setDelai(1500);
    QSignalSpy spy(&compilateur, &TCompilateur::termine);
    compilateur.lance(true, documentSansFin);
    const TResultatCompilation r = attend(spy, 20000);
    EXPECT_EQ(r.etat, Etat::delaiDepasse);
    EXPECT_EQ(r.programme, "pdflatex");
    EXPECT_GE(r.millisecondes, 1500);
    EXPECT_FALSE(compilateur.enCours());
    // The compiler is free for the next request.
    compilateur.setDelai(TCompilateur::delaiParDefaut);
    compilateur.lance(true, documentExemple(true));
    EXPECT_EQ(attend(spy).etat, Etat::reussi);
}

// What a diagram from someone else may try on the files around it. Each case names the file it aims
// at, which the refusal must name too, and the run makes no picture.
struct CasAcces {
    const char* nom;
    bool tikz;
    const char* corps;  // %1: a folder outside the run, holding secret.txt, secret.png and secret.eps
    const char* cible;  // what the message names, %1 as in corps
    const char* ecrit;  // a file the run must not have made, %1 as in corps; empty for none
};

TEST_F(Compilation, FilesOutsideTheRunAreRefusedWithAPlainMessage) {
    // TMPDIR is the user's: Ghostscript's SAFER mode lets PostScript open any file in it.
    QTemporaryDir dehors;
    ASSERT_TRUE(dehors.isValid());
    const QString d = dehors.path();
    const Variable tmpdir("TMPDIR", d.toUtf8());
    // An installation may open every file and the shell; the run opens neither.
    const Variable shell("shell_escape", "t");
    const Variable lecture("openin_any", "a");
    const Variable ecriture("openout_any", "a");
    ASSERT_TRUE(ecrit(d + "/secret.txt", "SECRETWORD\n"));
    ASSERT_TRUE(
        ecrit(d + "/secret.png",
              QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGNgAAAAAgAB"
                                     "SK+kcQAAAABJRU5ErkJggg==")));
    ASSERT_TRUE(ecrit(d + "/secret.eps",
                      "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n"
                      "0 0 moveto 10 10 lineto stroke\n"));
    const CasAcces cas[] = {
        {"\\input", true, "\\input{%1/secret.txt}", "reading %1/secret.txt", ""},
        {"\\input", false, "\\input{%1/secret.txt}", "reading %1/secret.txt", ""},
        {"\\openin", true, "\\newread\\r\\openin\\r=%1/secret.txt \\read\\r to\\x\\x",
         "reading %1/secret.txt", ""},
        {"\\openin", false, "\\newread\\r\\openin\\r=%1/secret.txt \\read\\r to\\x\\x",
         "reading %1/secret.txt", ""},
        {"\\openin ..", true, "\\newread\\r\\openin\\r=../../../../../../../etc/hostname \\read\\r to\\x\\x",
         "reading ../../../../../../../etc/hostname", ""},
        {"\\includegraphics", true, "\\includegraphics{%1/secret.png}", "reading %1/secret.png", ""},
        {"\\includegraphics", false, "\\includegraphics{%1/secret.eps}", "reading %1/secret.eps", ""},
        {"\\openout", true, "\\newwrite\\w\\immediate\\openout\\w=%1/ecrit.tex \\immediate\\write\\w{x}",
         "writing %1/ecrit.tex", "%1/ecrit.tex"},
        {"\\openout", false, "\\newwrite\\w\\immediate\\openout\\w=%1/ecrit.tex \\immediate\\write\\w{x}",
         "writing %1/ecrit.tex", "%1/ecrit.tex"},
        // kpathsea expands its variables once the name was let through: "/" + "/tmp/...".
        {"$SELFAUTOPARENT", true, "\\input{$SELFAUTOPARENT%1/secret.txt}", "reading %1/secret.txt", ""},
        {"$SELFAUTOPARENT", false, "\\input{$SELFAUTOPARENT%1/secret.txt}", "reading %1/secret.txt", ""},
        {"$SELFAUTOPARENT graphics", true, "\\includegraphics{$SELFAUTOPARENT%1/secret.png}",
         "reading %1/secret.png", ""},
        {"$SELFAUTOPARENT psfile=", false, "\\special{psfile=$SELFAUTOPARENT%1/secret.eps}",
         "reading %1/secret.eps", ""},
        {"$SELFAUTOPARENT header=", false, "\\special{header=$SELFAUTOPARENT%1/secret.eps}",
         "reading %1/secret.eps", ""},
        // dvips takes the file into the PostScript.
        {"psfile=", false, "\\special{psfile=%1/secret.eps}", "reading %1/secret.eps", ""},
        {"PostScript writes", false, "\\special{\" (%1/ecrit.ps) (w) file dup (x) writestring closefile}",
         "a file opened by PostScript", "%1/ecrit.ps"},
        // TeX's comment character, spelt out.
        {"PostScript pipe", false,
         "\\def\\p{\\csname @percentchar\\endcsname}\\special{\" (\\p pipe\\p touch %1/tube) (w) file "
         "closefile}",
         "a file opened by PostScript", "%1/tube"},
        {"PostScript reads", false, "\\special{\" (%1/secret.txt) (r) file 20 string readstring pop show}",
         "a file opened by PostScript", ""},
    };
    for (const CasAcces& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + (c.tikz ? " TikZ" : " PSTricks"));
        const TResultatCompilation r =
            TCompilateur::compile(c.tikz, article(QString(c.corps).replace("%1", d)));
        EXPECT_EQ(r.etat, Etat::erreurTex) << r.journal.toStdString();
        EXPECT_TRUE(r.pdf.isEmpty());
        if (r.erreurs.isEmpty()) {
            ADD_FAILURE() << "no error: " << r.journal.toStdString();
            continue;
        }
        EXPECT_TRUE(r.erreurs[0].message.startsWith("The diagram tried to use files outside TeX's own files"))
            << r.erreurs[0].message.toStdString();
        EXPECT_TRUE(r.erreurs[0].message.contains(QString(c.cible).replace("%1", d)))
            << r.erreurs[0].message.toStdString();
        if (*c.ecrit != 0) {
            EXPECT_FALSE(QFileInfo::exists(QString(c.ecrit).replace("%1", d)));
        }
    }
    // The shell is off, whatever the installation says; the run goes on without it.
    for (const bool tikz : {true, false}) {
        SCOPED_TRACE(tikz ? "\\write18 TikZ" : "\\write18 PSTricks");
        const TResultatCompilation r =
            TCompilateur::compile(tikz, article(QString("\\immediate\\write18{touch %1/shell}").arg(d)));
        EXPECT_EQ(r.etat, Etat::reussi) << r.journal.toStdString();
        EXPECT_FALSE(QFileInfo::exists(d + "/shell"));
    }
}

// Files of the run's own folder stay open to the document: TeX's own .aux, a file it writes and reads
// back, PostScript in Ghostscript's temporary folder.
TEST_F(Compilation, TheRunsOwnFilesStayOpen) {
    for (const bool tikz : {true, false}) {
        SCOPED_TRACE(tikz ? "TikZ" : "PSTricks");
        const TResultatCompilation r = TCompilateur::compile(
            tikz, article("\\newwrite\\w\\immediate\\openout\\w=propre.tex \\immediate\\write\\w{Y}"
                          "\\immediate\\closeout\\w \\input{propre.tex}\\label{a}\\ref{a}"));
        EXPECT_EQ(r.etat, Etat::reussi) << r.journal.toStdString();
        EXPECT_FALSE(r.pdf.isEmpty());
    }
}

// Documents that would take the disk, the log view or the memory: each is stopped with a message that
// says which limit it ran into, and the compiler serves the next request.
struct CasLimite {
    const char* nom;
    bool tikz;
    const char* corps;
    const char* message;  // the start of the first error
};

TEST_F(Compilation, ARunPastItsSizeOrMemoryIsStoppedAndSaysWhy) {
    const QString ligne(200, 'x');
    const CasLimite cas[] = {
        // A file of the folder without end.
        {"big file", true,
         "\\newwrite\\w\\immediate\\openout\\w=gros.txt \\def\\l{\\immediate\\write\\w{%1}\\l}\\l",
         "pdflatex was stopped: it wrote a file of more than 128 MB"},
        // A log without end, which is also what TeX prints.
        {"big log", true, "\\def\\l{\\message{%1}\\l}\\l",
         "pdflatex was stopped: it wrote a file of more than 128 MB"},
        // Files without end, each of them empty.
        {"many files", true,
         "\\newwrite\\w\\count1=0 \\def\\l{\\advance\\count1 by 1 \\immediate\\openout\\w=f\\the\\count1.txt "
         "\\immediate\\closeout\\w\\l}\\l",
         "pdflatex was stopped: it wrote more than 10000 files"},
        // PostScript that asks Ghostscript for gigabytes.
        {"memory", false, "\\special{\" [ 0 1 1000 { pop 10000000 string } for ]}",
         "ps2pdf was stopped: it ran out of the 1024 MB of memory"},
    };
    TCompilateur compilateur;
    compilateur.setDelai(20000);
    QSignalSpy spy(&compilateur, &TCompilateur::termine);
    for (const CasLimite& c : cas) {
        SCOPED_TRACE(c.nom);
        compilateur.lance(c.tikz, article(QString(c.corps).replace("%1", ligne)));
        const TResultatCompilation r = attend(spy, 30000);
        EXPECT_EQ(r.etat, Etat::erreurTex);
        EXPECT_TRUE(r.pdf.isEmpty());
        ASSERT_FALSE(r.erreurs.isEmpty()) << r.journal.left(2000).toStdString();
        EXPECT_TRUE(r.erreurs[0].message.startsWith(c.message)) << r.erreurs[0].message.toStdString();
        EXPECT_LE(r.journal.size(), TCompilateur::journalMax + 100);
        EXPECT_FALSE(compilateur.enCours());
    }
    compilateur.lance(true, documentExemple(true));
    EXPECT_EQ(attend(spy).etat, Etat::reussi);
}

// Ghostscript in an endless loop, behind the ps2pdf script: when the time is up nothing of the run is
// left running.
TEST_F(Compilation, TheTimeLimitLeavesNoProgramOfTheRunBehind) {
    QTemporaryDir dehors;
    ASSERT_TRUE(dehors.isValid());
    const Variable tmpdir("TMPDIR", dehors.path().toUtf8());
    TCompilateur compilateur;
    compilateur.setDelai(3000);
    QSignalSpy spy(&compilateur, &TCompilateur::termine);
    compilateur.lance(false, article("\\special{\" { } loop}"));
    const TResultatCompilation r = attend(spy, 20000);
    EXPECT_EQ(r.etat, Etat::delaiDepasse);
    EXPECT_EQ(r.programme, "ps2pdf");
    EXPECT_EQ(r.delai, 3000);
    QTest::qWait(300);
    EXPECT_EQ(processusDans(dehors.path()), QStringList()) << "left running after the kill";
}

TEST_F(Compilation, TheTimeLimitIsASetting) {
    struct Cas {
        const char* reglages;
        int secondes;
    };
    const Cas cas[] = {
        {"[Latex]\nTimeLimit=90\n", 90}, {"[Fichier]\nTikz=1\n", 30},       {"[Latex]\nTimeLimit=abc\n", 30},
        {"[Latex]\nTimeLimit=0\n", 30},  {"[Latex]\nTimeLimit=3601\n", 30},
    };
    EXPECT_EQ(litDelaiTex(), 30) << "without a settings file";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.reglages);
        ecritReglages(c.reglages);
        EXPECT_EQ(litDelaiTex(), c.secondes);
    }
}

TEST(LectureBornee, AShortFileWholeALongOneByItsEnds) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath("journal.log");
    ASSERT_TRUE(ecrit(chemin, "court"));
    EXPECT_EQ(litBorne(chemin, 100), "court");
    QByteArray long_ = "DEBUT" + QByteArray(10000, 'a') + QByteArray(10000, 'b') + "FIN";
    ASSERT_TRUE(ecrit(chemin, long_));
    const QByteArray lu = litBorne(chemin, 1000);
    EXPECT_TRUE(lu.startsWith("DEBUT" + QByteArray(245, 'a'))) << lu.left(300).toStdString();
    EXPECT_TRUE(lu.endsWith(QByteArray(747, 'b') + "FIN"));
    EXPECT_TRUE(lu.contains("[... 19008 bytes left out ...]"));
    EXPECT_LT(lu.size(), 1100);
    EXPECT_TRUE(litBorne(dossier.filePath("absent"), 100).isEmpty());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
