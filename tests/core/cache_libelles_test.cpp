// Labels kept laid out by a window's canvas: drawn from the cache, a label is filled exactly as when
// typeset afresh, and it is typeset and measured only at its first paint, or again when its text,
// math flag, size or the canvas's faces change.
#include <gtest/gtest.h>

#include <string>

#include "canvas_enregistreur.h"
#include "display/libelle.h"

namespace {

// Measures that depend on the whole pen, so that a run measured in another pen than it is drawn in
// shows; counts the measures, and keeps its layouts when asked to.
class CanvasMesure : public CanvasEnregistreur {
public:
    explicit CanvasMesure(bool garde) : garde(garde) {}
    float TextWidth(const std::string& t) override {
        ++mesures;
        return static_cast<float>(t.size()) * etat.taillePolice / 2 * (etat.italique ? 1.25f : 1) *
               (etat.gras ? 1.5f : 1) * (etat.serif ? 1 : 0.5f);
    }
    float TextHeight(const std::string&) override {
        ++mesures;
        return etat.taillePolice * (etat.serif ? 1.2f : 1) + (etat.gras ? 3 : 0);
    }
    TCacheLibelles* cacheLibelles() override { return garde ? &cache : nullptr; }
    int mesures = 0;
    TCacheLibelles cache;

private:
    bool garde;
};

std::vector<Appel> trace(CanvasMesure& canvas, const std::string& s, bool enMath) {
    canvas.appels.clear();
    canvasCourant = &canvas;
    traceLibelle({300, 200}, 1, -1, s, enMath);
    canvasCourant = nullptr;
    return canvas.appels;
}

void attendsMemesAppels(const std::vector<Appel>& a, const std::vector<Appel>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].contenu, b[k].contenu);
        EXPECT_EQ(a[k].boite.Left, b[k].boite.Left) << a[k].contenu;
        EXPECT_EQ(a[k].boite.Top, b[k].boite.Top) << a[k].contenu;
        EXPECT_EQ(a[k].boite.Right, b[k].boite.Right) << a[k].contenu;
        EXPECT_EQ(a[k].boite.Bottom, b[k].boite.Bottom) << a[k].contenu;
        EXPECT_TRUE(a[k].etat == b[k].etat) << a[k].contenu;
    }
}

// Italic, bold, upright, lowered and raised runs of several sizes, text and math.
const char* const libelles[] = {"V_{cc}^2", "\\mathbf{v}_x \\alpha", "gain $G_0$ dB", "\\textit{a}b\\,c",
                                "x_{1_{2_{3}}}"};

TEST(CacheLibelles, TraceCommeUnLibelleComposeEtNeMesureQuAuPremierTrace) {
    for (const char* s : libelles)
        for (const bool enMath : {true, false}) {
            CanvasMesure neuf(false), garde(true);
            neuf.etat.taillePolice = 9;  // the pen a label is drawn from, given back after it
            garde.etat.taillePolice = 9;
            const std::vector<Appel> attendu = trace(neuf, s, enMath);
            ASSERT_FALSE(attendu.empty()) << s;
            attendsMemesAppels(trace(garde, s, enMath), attendu);
            const int premieres = garde.mesures;
            EXPECT_GT(premieres, 0);
            attendsMemesAppels(trace(garde, s, enMath), attendu);
            EXPECT_EQ(garde.mesures, premieres) << s << ": measured again at the second paint";
            EXPECT_FLOAT_EQ(garde.etat.taillePolice, 9);
            EXPECT_FALSE(garde.etat.serif);
        }
}

// Whatever the layout depends on gives a layout of its own, equal to the typesetter's.
TEST(CacheLibelles, UneAutreEntreeEstComposeeAPart) {
    CanvasMesure canvas(true);
    TCacheLibelles& cache = canvas.cache;
    cache.libelle(canvas, "x_1 y", true, tailleLibelle);
    struct Variante {
        const char* texte;
        bool enMath;
        float taille;
    };
    for (const Variante v :
         {Variante{"x_1 y", false, tailleLibelle}, Variante{"x_1 y", true, 20},
          Variante{"x_1 z", true, tailleLibelle}, Variante{"x_1 y ", true, tailleLibelle}}) {
        const int avant = canvas.mesures;
        const TLibelle& l = cache.libelle(canvas, v.texte, v.enMath, v.taille).libelle;
        EXPECT_GT(canvas.mesures, avant) << v.texte << " " << v.enMath << " " << v.taille;
        const TLibelle attendu = composeLibelle(canvas, v.texte, v.enMath, v.taille);
        EXPECT_EQ(l.morceaux, attendu.morceaux) << v.texte;
        EXPECT_EQ(l.largeur, attendu.largeur) << v.texte;
    }
    EXPECT_EQ(cache.nombre(), 5u);
    // Asked again, none is typeset anew.
    const int avant = canvas.mesures;
    cache.libelle(canvas, "x_1 y", false, tailleLibelle);
    cache.libelle(canvas, "x_1 y", true, 20);
    EXPECT_EQ(canvas.mesures, avant);
}

// Other faces measure otherwise: the layouts made with the old ones go.
TEST(CacheLibelles, DAutresFacesLeVident) {
    CanvasMesure canvas(true);
    canvas.cache.pourFaces("Serif 10");
    canvas.cache.libelle(canvas, "R_1", true, tailleLibelle);
    canvas.cache.pourFaces("Serif 10");
    EXPECT_EQ(canvas.cache.nombre(), 1u);
    canvas.cache.pourFaces("Sans 12");
    EXPECT_EQ(canvas.cache.nombre(), 0u);
    const int avant = canvas.mesures;
    canvas.cache.libelle(canvas, "R_1", true, tailleLibelle);
    EXPECT_GT(canvas.mesures, avant);
}

}  // namespace
