// The TeX runner on real TeX Live: the standalone document of an example compiled in both dialects,
// the error lines of a document broken on purpose, a missing program, a request made stale by a newer
// one, and the time limit. The log reader is also checked on fixed logs, without TeX.
#include "compile/compilation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "fixture.h"
#include "latex/autonome.h"
#include "persistence/diagramme.h"

namespace {

using Etat = TResultatCompilation::Etat;

// A document TeX never finishes: the macro expands to itself for ever, without growing.
const QByteArray documentSansFin =
    "\\documentclass{article}\n\\begin{document}\n\\def\\x{\\x}\\x\n\\end{document}\n";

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

struct CasJournal {
    const char* nom;
    const char* journal;
    int nombre;           // errors found
    const char* premier;  // message of the first
    int ligne;            // its document line
};

TEST(JournalTex, ErrorLinesAndTheDocumentLineTheyPointAt) {
    const QByteArray document = "un\ndeux\ntrois \\faute\nquatre\n";
    const CasJournal cas[] = {
        // The usual shape: message, context, then "l.N" and the text read so far.
        {"undefined", "(./d.tex\n! Undefined control sequence.\nl.3 trois \\faute\n\n", 1,
         "! Undefined control sequence.\nl.3 trois \\faute", 3},
        // Context lines between the message and "l.N" are kept, blank lines dropped.
        {"context", "! Missing $ inserted.\n<inserted text> \n                $\n\nl.2 deux\n", 1,
         "! Missing $ inserted.\n<inserted text>\n$\nl.2 deux", 2},
        // -halt-on-error's own closing line is not an error of the document.
        {"halt",
         "! Emergency stop.\n<*> d.tex\n\n!  ==> Fatal error occurred, no output PDF file produced!\n", 1,
         "! Emergency stop.\n<*> d.tex", 0},
        // Two errors in a row, the first without a line.
        {"two", "! Font not found.\n! Undefined control sequence.\nl.1 un\n", 2, "! Font not found.", 0},
        // A line number past the end of the document names no text.
        {"past the end", "! Oops.\nl.99 x\n", 1, "! Oops.\nl.99 x", 99},
        {"clean", "This is pdfTeX\nOutput written on d.pdf (1 page).\n", 0, "", 0},
    };
    for (const CasJournal& c : cas) {
        SCOPED_TRACE(c.nom);
        const QList<TErreurTex> erreurs = erreursJournal(QString::fromUtf8(c.journal), document);
        ASSERT_EQ(erreurs.size(), c.nombre);
        if (c.nombre == 0) continue;
        EXPECT_EQ(erreurs[0].message.toStdString(), c.premier);
        EXPECT_EQ(erreurs[0].ligne, c.ligne);
        const QString source =
            c.ligne >= 1 && c.ligne <= 4 ? QString::fromUtf8(document.split('\n')[c.ligne - 1]) : "";
        EXPECT_EQ(erreurs[0].source, source);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
