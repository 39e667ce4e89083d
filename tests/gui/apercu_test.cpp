// The LaTeX preview panel, the dialect switch and the picture export on the real window, with TeX Live:
// a picture in both dialects, the error lines of a text broken on purpose with the last picture
// greyed, a missing TeX program, a newer edit cancelling a compile, Ctrl+wheel zoom, and File > Export.
#include "editor/apercu.h"

#include <QActionGroup>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QToolBar>
#include <QWheelEvent>
#include <functional>
#include <utility>
#include <vector>

#include "editeur_fixture.h"
#include "persistence/reglages.h"

namespace {

// A document TeX never finishes: the macro expands to itself for ever, without growing.
const QByteArray documentSansFin =
    "\\documentclass{article}\n\\begin{document}\n\\def\\x{\\x}\\x\n\\end{document}\n";

// Inserts a command that no package defines, alone on the line before the picture's last line.
QByteArray casse(QByteArray document) {
    QList<QByteArray> lignes = document.split('\n');
    // A text that ends in a newline splits into a last, empty piece, so size - 2 is the index of
    // its last written line: "a\nb\nc\n" gives four pieces and the command goes in at 2, between b
    // and c. With fewer than two pieces the index would be negative.
    lignes.insert(lignes.size() - 2, "\\pasDeTelleCommande");
    return lignes.join('\n');
}

// Pixels that are neither white nor grey: the colour of a current picture.
struct Encre {
    int sombres = 0;  // dark pixels: something is drawn
    int blancs = 0;   // the paper around it
    int pixels = 0;
    // Starts at white and can only go down, so an empty or wholly white image leaves it at 255.
    int le_plus_sombre = 255;
};
Encre encre(const QImage& image) {
    Encre e;
    const QImage im = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < im.height(); ++y) {
        const uchar* ligne = im.constScanLine(y);
        for (int x = 0; x < im.width(); ++x) {
            e.le_plus_sombre = std::min<int>(e.le_plus_sombre, ligne[x]);
            if (ligne[x] < 100) ++e.sombres;
            if (ligne[x] >= 250) ++e.blancs;
            ++e.pixels;
        }
    }
    return e;
}

// The last picture, out of date: lighter and without colour, its lines still on white paper.
::testing::AssertionResult grisee(const QImage& image) {
    const Encre e = encre(image);
    if (e.le_plus_sombre <= 100) return ::testing::AssertionFailure() << "not greyed";
    if (e.le_plus_sombre == 255) return ::testing::AssertionFailure() << "the picture is gone";
    if (e.blancs < e.pixels / 2)
        return ::testing::AssertionFailure()
               << "a grey block: " << e.blancs << " white pixels of " << e.pixels;
    return ::testing::AssertionSuccess();
}

class Apercu : public EditeurTest {
protected:
    void SetUp() override {
        EditeurTest::SetUp();
        apercu = fenetre->Apercu;
        ASSERT_NE(apercu, nullptr);
        // Built only once the window exists, and before a test opens the panel, so an outcome
        // reported ahead of the call to attend() is recorded too.
        spy = std::make_unique<QSignalSpy>(apercu, &TApercuLatex::actualise);
    }
    // A failed ASSERT in a helper returns from the helper alone: the calling test would go on with
    // the document it had before.
    void ouvreExemple(const char* nom) {
        ASSERT_TRUE(fenetre->OuvreFichier(std::string(VOLTARO_SOURCE_DIR) + "/examples/Exemples/" + nom));
        peint();
    }
    // Waits for the panel to show the outcome of a compile.
    void attend() {
        // An outcome that has already come must not be waited for again, or the call would block
        // until the timeout.
        if (spy->isEmpty()) {
            ASSERT_TRUE(spy->wait(60000)) << "no compile ended";
        }
        // Emptied so that the next call waits for a new outcome. Several outcomes already recorded
        // count as one.
        spy->clear();
    }
    TApercuLatex* apercu = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(Apercu, ShowsTheCompiledPictureInEachDialectAndRemembersThePanel) {
    ASSERT_FALSE(apercu->isVisible());
    ouvreExemple("filtre_rc.pst");
    fenetre->TikzItem->trigger();
    fenetre->ApercuItem->trigger();
    ASSERT_TRUE(apercu->isVisible());
    // The second argument is the opposite of the expected answer, here and after closing, so a
    // function that merely handed it back would fail one of the two checks.
    EXPECT_TRUE(litOptionFenetre("Apercu", false));
    attend();
    EXPECT_TRUE(apercu->etat()->text().startsWith("TikZ : compilé en"))
        << apercu->etat()->text().toStdString();
    // Kept as a copy, because the panel replaces its picture at the next compile and the two
    // dialects are compared at the end.
    const QImage tikz = apercu->imageApercu()->image();
    EXPECT_GT(encre(tikz).sombres, 100) << "the picture is blank";
    EXPECT_FALSE(apercu->erreurs()->isVisible());

    fenetre->PstItem->trigger();
    EXPECT_FALSE(modeTikz);
    EXPECT_TRUE(fenetre->PstItem->isChecked());
    EXPECT_FALSE(fenetre->TikzItem->isChecked());
    attend();
    EXPECT_TRUE(apercu->etat()->text().startsWith("PSTricks : compilé en"))
        << apercu->etat()->text().toStdString();
    const QImage pst = apercu->imageApercu()->image();
    EXPECT_GT(encre(pst).sombres, 100);
    EXPECT_NE(pst, tikz);

    fenetre->ApercuItem->trigger();
    EXPECT_FALSE(apercu->isVisible());
    EXPECT_FALSE(litOptionFenetre("Apercu", true));
}

TEST_F(Apercu, TheDialectSwitchFollowsTheLatexCommands) {
    fenetre->PstItem->trigger();
    EXPECT_FALSE(modeTikz);
    fenetre->SchemaTikzMenu->trigger();  // a copy in the other dialect leaves the editor's
    peint();
    EXPECT_FALSE(modeTikz);
    EXPECT_TRUE(fenetre->PstItem->isChecked());
    EXPECT_EQ(fenetre->TikzItem->actionGroup(), fenetre->PstItem->actionGroup());
    EXPECT_TRUE(fenetre->DialecteToolBar->actions().contains(fenetre->PstItem));
    EXPECT_TRUE(fenetre->LatexItem->actions().contains(fenetre->PstItem));
}

TEST_F(Apercu, AFailedCompileShowsTheErrorLinesOverTheLastPictureGreyed) {
    ouvreExemple("rlc_serie.pst");
    for (const bool tikz : {true, false}) {
        SCOPED_TRACE(tikz ? "TikZ" : "PSTricks");
        apercu->setRetouche(nullptr);
        (tikz ? fenetre->TikzItem : fenetre->PstItem)->trigger();
        if (!apercu->isVisible()) fenetre->ApercuItem->trigger();
        attend();
        ASSERT_GT(encre(apercu->imageApercu()->image()).sombres, 100);

        apercu->setRetouche(casse);
        peint();
        attend();
        QListWidget* erreurs = apercu->erreurs();
        ASSERT_TRUE(erreurs->isVisible());
        ASSERT_EQ(erreurs->count(), 1);
        const QString texte = erreurs->item(0)->text();
        EXPECT_TRUE(texte.startsWith("! Undefined control sequence.")) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QRegularExpression("\nligne [0-9]+ : \\\\pasDeTelleCommande$")))
            << texte.toStdString();
        EXPECT_TRUE(apercu->etat()->text().startsWith(tikz ? "pdflatex a échoué" : "latex a échoué"));
        // The last good picture stays, without colour and lighter.
        EXPECT_TRUE(grisee(apercu->imageApercu()->image()));

        EXPECT_FALSE(apercu->journal()->isVisible());
        erreurs->setCurrentRow(0);
        EXPECT_TRUE(apercu->journal()->isVisible());
        EXPECT_TRUE(apercu->journal()->toPlainText().contains("! Undefined control sequence."));
        EXPECT_TRUE(apercu->journal()->toPlainText().contains("This is"));
    }
}

// A label that cannot compile: the last picture stays greyed, the message names the element and the
// label, and the element is selected on the canvas. A brace missing is told before TeX runs; a command
// TeX does not know is named from TeX's error, whose whole log is one click away.
TEST_F(Apercu, ALabelThatDoesNotCompileNamesItsElementAndMarksIt) {
    ouvreExemple("rlc_serie.pst");
    TDipole* r = nullptr;
    for (int i = 0; i < listeObjets.Count(); ++i)
        if (auto* d = dynamic_cast<TDipole*>(listeObjets[i]); d != nullptr && d->Modele == dR) r = d;
    ASSERT_NE(r, nullptr);
    const std::vector<TObjet*> seul{r};
    for (const bool tikz : {true, false}) {
        SCOPED_TRACE(tikz ? "TikZ" : "PSTricks");
        r->tension.clear();
        (tikz ? fenetre->TikzItem : fenetre->PstItem)->trigger();
        if (!apercu->isVisible()) fenetre->ApercuItem->trigger();
        attend();
        ASSERT_LT(encre(apercu->imageApercu()->image()).le_plus_sombre, 100);

        r->tension = "$\\frac{1$";
        peint();
        attend();
        EXPECT_FALSE(apercu->compilateur().enCours()) << "TeX was started";
        EXPECT_EQ(apercu->etat()->text().toStdString(),
                  "R : le libellé « $\\frac{1$ » ne compile pas : une accolade « { » n'est pas fermée");
        EXPECT_TRUE(grisee(apercu->imageApercu()->image()));
        EXPECT_EQ(fenetre->selection, seul);
        fenetre->EnglishMenu->trigger();
        EXPECT_EQ(apercu->etat()->text().toStdString(),
                  "R: the label `$\\frac{1$` does not compile: a brace `{` is not closed");
        fenetre->FrenchMenu->trigger();
        spy->clear();  // each language shows the outcome again

        r->tension = "$\\pasDeTelle{1}$";
        fenetre->videSelection();
        peint();
        attend();
        const QString etat = apercu->etat()->text();
        EXPECT_TRUE(
            etat.startsWith("R : le libellé « $\\pasDeTelle{1}$ » ne compile pas : Undefined control "
                            "sequence.\n"))
            << etat.toStdString();
        EXPECT_EQ(fenetre->selection, seul);
        EXPECT_TRUE(grisee(apercu->imageApercu()->image()));
        ASSERT_TRUE(apercu->erreurs()->isVisible());
        ASSERT_GE(apercu->erreurs()->count(), 1);
        apercu->erreurs()->setCurrentRow(0);
        EXPECT_TRUE(apercu->journal()->isVisible());
        EXPECT_TRUE(apercu->journal()->toPlainText().contains("This is"));

        r->tension.clear();
        fenetre->videSelection();
        peint();
        attend();
        EXPECT_LT(encre(apercu->imageApercu()->image()).le_plus_sombre, 100) << "the new picture";
    }
}

TEST_F(Apercu, AMissingTexProgramIsNamedAndTheEditorGoesOn) {
    // The environment belongs to the whole process, so the path is put back below before the first
    // ASSERT in this body, which could otherwise leave the later tests without TeX.
    const QByteArray chemin = qgetenv("PATH");
    qputenv("PATH", "");
    ouvreExemple("filtre_rc.pst");
    fenetre->TikzItem->trigger();
    fenetre->ApercuItem->trigger();
    attend();
    const QString texte = apercu->etat()->text();
    EXPECT_TRUE(texte.contains("pdflatex est introuvable")) << texte.toStdString();
    EXPECT_TRUE(texte.contains("sudo apt install texlive-latex-base")) << texte.toStdString();
    // Export says the same and writes nothing.
    const QString pdf = QString::fromStdString((dossier / "x.pdf").string());
    questions->exportations.push_back(pdf);
    fenetre->ExportPdfItem->trigger();
    qputenv("PATH", chemin);
    ASSERT_EQ(questions->messages.size(), 1);
    EXPECT_TRUE(questions->messages[0].contains("pdflatex est introuvable"));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    const int avant = listeObjets.Count();
    pose("ResistanceBtn", 600, 300);
    EXPECT_EQ(listeObjets.Count(), avant + 1);
}

// An edit made while TeX runs on the previous text kills that run: its picture never comes.
TEST_F(Apercu, ANewerEditCancelsTheRunningCompile) {
    ouvreExemple("filtre_rc.pst");
    fenetre->TikzItem->trigger();
    apercu->setRetouche([](const QByteArray&) { return documentSansFin; });
    fenetre->ApercuItem->trigger();
    // The endless document must really be running before the edit is made; an edit made earlier
    // would find nothing to cancel and the test would pass without testing it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return apercu->compilateur().enCours(); }, 5000));
    apercu->setRetouche(nullptr);
    peint();
    attend();
    EXPECT_TRUE(apercu->etat()->text().startsWith("TikZ : compilé en"))
        << apercu->etat()->text().toStdString();
    EXPECT_FALSE(apercu->compilateur().enCours());
    // Waits out the panel's own delay plus a margin. attend() has emptied the spy, so an entry
    // found now would be a second outcome.
    QTest::qWait(TApercuLatex::attenteMs + 200);
    EXPECT_TRUE(spy->isEmpty()) << "another compile ended";
}

// What the LaTeX does not see compiles nothing again: a selection, a zoom, a move undone. The panel
// says when its picture was made, in either language.
TEST_F(Apercu, WhatTheLatexDoesNotSeeCompilesNothing) {
    ouvreExemple("filtre_rc.pst");
    fenetre->TikzItem->trigger();
    fenetre->ApercuItem->trigger();
    attend();
    const QRegularExpression heure("^TikZ : compilé en [0-9]+ ms, à [0-2][0-9]:[0-5][0-9]:[0-5][0-9]$");
    const QString etat = apercu->etat()->text();
    EXPECT_TRUE(heure.match(etat).hasMatch()) << etat.toStdString();
    const std::pair<const char*, std::function<void()>> gestes[] = {
        {"select all", [&] { fenetre->SelectAllItem->trigger(); }},
        {"zoom", [&] { fenetre->ZoomAvantItem->trigger(); }},
        {"move undone",
         [&] {
             touche(Qt::Key_Right);
             fenetre->UndoItem->trigger();
         }},
    };
    for (const auto& [nom, geste] : gestes) {
        SCOPED_TRACE(nom);
        geste();
        peint();
        QTest::qWait(TApercuLatex::attenteMs + 300);
        EXPECT_FALSE(apercu->compilateur().enCours());
        EXPECT_TRUE(spy->isEmpty()) << "compiled again";
        EXPECT_EQ(apercu->etat()->text(), etat);
    }
    // A move that stays compiles, from the preamble dumped after the first picture.
    EXPECT_FALSE(apercu->resultat().rapide);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !apercu->compilateur().formeEnCours(); }, 30000));
    fenetre->SelectAllItem->trigger();
    touche(Qt::Key_Right);
    attend();
    EXPECT_TRUE(apercu->resultat().rapide);
    const QString apres = apercu->etat()->text();
    EXPECT_TRUE(heure.match(apres).hasMatch()) << apres.toStdString();
    // The same picture, told in English: still the time it was made.
    fenetre->EnglishMenu->trigger();
    EXPECT_EQ(apercu->etat()->text().section(" at ", 1), apres.section(", à ", 1));
    EXPECT_TRUE(apercu->etat()->text().startsWith("TikZ: compiled in"))
        << apercu->etat()->text().toStdString();
}

// After the first picture in PSTricks, an edit's PostScript goes to the Ghostscript that was started
// for it, and File > Export writes that picture as it is, with no TeX on the PATH.
TEST_F(Apercu, APstricksEditIsConvertedByTheGhostscriptThatWaits) {
    ouvreExemple("filtre_rc.pst");
    fenetre->PstItem->trigger();
    fenetre->ApercuItem->trigger();
    attend();
    EXPECT_FALSE(apercu->resultat().ghostscriptChaud);
    ASSERT_TRUE(QTest::qWaitFor([&] { return apercu->compilateur().ghostscriptAvance() != 0; }, 30000));
    fenetre->SelectAllItem->trigger();
    touche(Qt::Key_Right);
    attend();
    ASSERT_EQ(apercu->resultat().etat, TResultatCompilation::Etat::reussi)
        << apercu->etat()->text().toStdString();
    EXPECT_TRUE(apercu->resultat().ghostscriptChaud);
    EXPECT_TRUE(apercu->etat()->text().startsWith("PSTricks : compilé en"))
        << apercu->etat()->text().toStdString();
    EXPECT_GT(encre(apercu->imageApercu()->image()).sombres, 100) << "the picture is blank";
    const QByteArray chemin = qgetenv("PATH");
    qputenv("PATH", "");
    const QString pdf = QString::fromStdString((dossier / "ghostscript.pdf").string());
    questions->exportations = {pdf};
    fenetre->ExportPdfItem->trigger();
    qputenv("PATH", chemin);
    EXPECT_TRUE(questions->messages.isEmpty()) << questions->messages.join("\n").toStdString();
    EXPECT_EQ(QByteArray::fromStdString(litFichier(pdf.toStdString())), apercu->dernierPdf());
}

// File > Export takes the preview's picture when the text is the same, and compiles otherwise: with
// no TeX on the PATH, only the picture the panel already has can be exported.
TEST_F(Apercu, ExportTakesThePreviewsPictureOfTheSameText) {
    ouvreExemple("filtre_rc.pst");
    for (const bool tikz : {true, false}) {
        SCOPED_TRACE(tikz ? "TikZ" : "PSTricks");
        (tikz ? fenetre->TikzItem : fenetre->PstItem)->trigger();
        if (!apercu->isVisible()) fenetre->ApercuItem->trigger();
        attend();
        ASSERT_FALSE(apercu->dernierPdf().isEmpty());
        const QByteArray chemin = qgetenv("PATH");
        qputenv("PATH", "");
        const auto fichier = [&](const char* nom) {
            return QString::fromStdString((dossier / (std::string(tikz ? "t" : "p") + nom)).string());
        };
        questions->exportations = {fichier(".pdf"), fichier(".png")};
        questions->textes = {QString("72")};
        fenetre->ExportPdfItem->trigger();
        fenetre->ExportPngItem->trigger();
        EXPECT_TRUE(questions->messages.isEmpty()) << questions->messages.join("\n").toStdString();
        EXPECT_EQ(QByteArray::fromStdString(litFichier(fichier(".pdf").toStdString())), apercu->dernierPdf());
        EXPECT_FALSE(QImage(fichier(".png")).isNull());
        // Moved, the diagram is another text: the export compiles it, which cannot be done here.
        fenetre->SelectAllItem->trigger();
        touche(Qt::Key_Right);
        questions->exportations = {fichier("2.pdf")};
        fenetre->ExportPdfItem->trigger();
        qputenv("PATH", chemin);
        ASSERT_EQ(questions->messages.size(), 1);
        EXPECT_TRUE(questions->messages[0].contains("est introuvable"))
            << questions->messages[0].toStdString();
        EXPECT_FALSE(QFileInfo::exists(fichier("2.pdf")));
        questions->messages.clear();
        attend();
    }
}

TEST_F(Apercu, CtrlWheelZoomsThePicture) {
    ouvreExemple("filtre_rc.pst");
    fenetre->ApercuItem->trigger();
    attend();
    TImageApercu* image = apercu->imageApercu();
    const QSize avant = image->image().size();
    const QPointF centre = image->viewport()->rect().center();
    // Qt counts the wheel in eighths of a degree, 120 for a usual notch. Without Ctrl even a full
    // notch must leave the zoom at 1.
    QWheelEvent sansCtrl(centre, image->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
    QApplication::sendEvent(image->viewport(), &sansCtrl);
    EXPECT_EQ(image->zoom(), 1);
    QWheelEvent avecCtrl(centre, image->mapToGlobal(centre), {}, {0, 240}, Qt::NoButton, Qt::ControlModifier,
                         Qt::NoScrollPhase, false);
    QApplication::sendEvent(image->viewport(), &avecCtrl);
    EXPECT_GT(image->zoom(), 1.5);
    // The picture itself has to grow with the zoom, not just the figure. The limit is computed in
    // integers: a width of 301 gives 903 / 2 = 451.
    EXPECT_GT(image->image().width(), avant.width() * 3 / 2);
}

TEST_F(Apercu, ExportsThePictureAsPdfSvgAndPng) {
    ouvreExemple("filtre_rc.pst");
    fenetre->PstItem->trigger();
    const auto chemin = [this](const char* nom) { return QString::fromStdString((dossier / nom).string()); };
    // The answers are queued in the order of the three exports triggered below; changing one order
    // without the other would write a format under the wrong name.
    questions->exportations = {chemin("f.pdf"), chemin("f.svg"), chemin("f.png")};
    questions->textes = {QString("150")};
    fenetre->ExportPdfItem->trigger();
    fenetre->ExportSvgItem->trigger();
    fenetre->ExportPngItem->trigger();
    EXPECT_TRUE(questions->messages.isEmpty()) << questions->messages.join("\n").toStdString();
    EXPECT_TRUE(QByteArray::fromStdString(litFichier(dossier / "f.pdf")).startsWith("%PDF-"));
    EXPECT_TRUE(QByteArray::fromStdString(litFichier(dossier / "f.svg")).contains("<svg"));
    const QImage png(chemin("f.png"));
    ASSERT_FALSE(png.isNull());
    // PNG stores its resolution in dots per metre: 150 / 0.0254 is 5905.5, rounded to 5906.
    EXPECT_EQ(png.dotsPerMeterX(), qRound(150 / 0.0254));
    EXPECT_GT(encre(png).sombres, 100);
    // A resolution that is not one is refused with the value named, and nothing is written.
    questions->exportations = {chemin("g.png")};
    questions->textes = {QString("beaucoup")};
    fenetre->ExportPngItem->trigger();
    ASSERT_EQ(questions->messages.size(), 1);
    EXPECT_TRUE(questions->messages[0].contains("beaucoup"));
    EXPECT_FALSE(QFileInfo::exists(chemin("g.png")));
}

}  // namespace
