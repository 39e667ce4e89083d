// A text element typed as words is written as words in both pictures and set upright on screen;
// math, typed with "$" or with signs only math reads, stays math.
#include "model/texte_libre.h"

#include <string>

#include "canvas_enregistreur.h"
#include "fixture.h"
#include "latex/latex.h"
#include "model/affichage.h"

namespace {

struct CasTexte {
    const char* texte;
    bool mots;
};

class TapeEnTexte : public ::testing::TestWithParam<CasTexte> {};

TEST_P(TapeEnTexte, DistingueLesMotsDesMaths) {
    EXPECT_EQ(tapeEnTexte(GetParam().texte), GetParam().mots) << GetParam().texte;
}

INSTANTIATE_TEST_SUITE_P(Textes, TapeEnTexte,
                         ::testing::Values(CasTexte{"Hello text", true},  // words: their space kept
                                           CasTexte{"I = 2 A", true},     // no sign of math
                                           CasTexte{"Entr\xc3\xa9"
                                                    "e du filtre",
                                                    true},                      // accents in text
                                           CasTexte{"Texte", false},            // one word: math, as before
                                           CasTexte{"x=1", false},              // no space
                                           CasTexte{" x ", false},              // spaces only around
                                           CasTexte{"V_m = U_0", false},        // a subscript
                                           CasTexte{"x^2 + 1", false},          // a superscript
                                           CasTexte{"S = A \\oplus B", false},  // a command
                                           CasTexte{"f = {50} Hz", false},      // a group
                                           CasTexte{"$a$ et $b$", false},       // math typed by the user
                                           CasTexte{"", false}));

class TexteLibreTest : public DocumentTest {
protected:
    void TearDown() override {
        puitsPressePapier = nullptr;
        canvasCourant = nullptr;
        DocumentTest::TearDown();
    }
    std::string exporte(void (*commande)()) {
        std::string texte;
        puitsPressePapier = [&texte](const std::string& t) { texte = t; };
        commande();
        return texte;
    }
};

TEST_F(TexteLibreTest, LesMotsRestentDesMotsLesMathsDesMaths) {
    ajoute(TTexte::Create("Hello text"))->FPointF = {100, 100};
    ajoute(TTexte::Create("V_m = U_0"))->FPointF = {300, 100};
    const std::string pst = exporte(&schemaPST);
    EXPECT_NE(pst.find("\\uput[r](T0){Hello text}"), std::string::npos) << pst;
    EXPECT_NE(pst.find("\\uput[r](T1){$V_m {=} U_0$}"), std::string::npos) << pst;
    const std::string tikz = exporte(&schemaTikz);
    EXPECT_NE(tikz.find("node[]{Hello text};"), std::string::npos) << tikz;
    EXPECT_NE(tikz.find("node[]{$V_m {=} U_0$};"), std::string::npos) << tikz;
}

// On screen the words keep their space and stand upright; the math is in italics.
TEST_F(TexteLibreTest, LEditeurLesMontreCommeTeX) {
    symbolesSimples = false;
    TTexte* mots = ajoute(TTexte::Create("Hello text"));
    mots->FPointF = {100, 100};
    TTexte* math = ajoute(TTexte::Create("V_m"));
    math->FPointF = {300, 100};
    for (const bool tikz : {false, true}) {
        SCOPED_TRACE(tikz ? "TikZ" : "PSTricks");
        modeTikz = tikz;
        CanvasEnregistreur canvas;
        canvasCourant = &canvas;
        mots->Affiche(couleurNoire);
        math->Affiche(couleurNoire);
        bool motsDroits = false, mathItalique = false;
        for (const Appel& a : canvas.appels) {
            if (a.genre != Appel::texte) continue;
            if (a.contenu.find("Hello text") != std::string::npos && !a.etat.italique) motsDroits = true;
            if (a.contenu == "V" && a.etat.italique) mathItalique = true;
        }
        EXPECT_TRUE(motsDroits);
        EXPECT_TRUE(mathItalique);
    }
}

}  // namespace
