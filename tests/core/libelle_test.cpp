// The label typesetter: what TeX would make of the labels users type, as runs of text with their
// style and place, measured by the recording canvas (7 pixels a byte).
#include "display/libelle.h"

#include <gtest/gtest.h>

#include <string>

#include "canvas_enregistreur.h"

namespace {

// One run per "|": its text, "/i" when italic, "_" lowered, "^" raised, "/b" bold.
std::string runs(const TLibelle& l) {
    std::string r;
    for (const TMorceau& m : l.morceaux) {
        if (!r.empty()) r += "|";
        r += m.texte;
        if (m.italique) r += "/i";
        if (m.gras) r += "/b";
        if (m.dy > 0) r += "_";
        if (m.dy < 0) r += "^";
    }
    return r;
}

struct Cas {
    const char* source;
    bool math;
    const char* attendu;
};

class Composition : public ::testing::TestWithParam<Cas> {};

TEST_P(Composition, CommeTeX) {
    CanvasEnregistreur canvas;
    const Cas& c = GetParam();
    EXPECT_EQ(runs(composeLibelle(canvas, c.source, c.math)), c.attendu) << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Libelles, Composition,
    ::testing::Values(
        // Subscripts and superscripts: one character or a group; the export puts these in math.
        Cas{"R_1", true, "R/i|1_"}, Cas{"V_{cc}", true, "V/i|cc/i_"}, Cas{"x^2", true, "x/i|2^"},
        Cas{"x_1^2", true, "x/i|1_|2^"}, Cas{"U_{R_1}", true, "U/i|R/i_|1_"},
        // Math only between dollars once the user typed them; text stays upright.
        Cas{"gain $G_0$ dB", true, "gain |G/i|0_| dB"}, Cas{"R_1", false, "R|1_"},
        // Greek, symbols, units, spacing.
        Cas{"\\alpha", true, "α"}, Cas{"10\\,\\Omega", true, "10|Ω"}, Cas{"\\mu F", true, "μ|F/i"},
        Cas{"\\SI{10}{\\kilo\\ohm}", true, "10| |kΩ"}, Cas{"a \\times b", true, "a/i|×|b/i"},
        Cas{"A \\oplus B", true, "A/i|⊕|B/i"},
        // Upright, bold and italic groups; the command's argument may be one character.
        Cas{"\\mathrm{d}x", true, "d|x/i"}, Cas{"\\mathrm d", true, "d"}, Cas{"\\mathbf{v}", true, "v/b"},
        Cas{"\\textit{a}b", false, "a/i|b"}, Cas{"\\frac{a}{b}", true, "a/i|/|b/i"},
        // Accents by command and as typed; a stray byte is kept whole.
        Cas{"\\'e", false, "e\u0301"}, Cas{"\\^{o}", false, "o\u0302"}, Cas{"\\c c", false, "c\u0327"},
        Cas{"été", true, "é|t/i|é"}, Cas{"a\xff", false, "a\xff"},
        // Unknown commands show their name; escapes show their character.
        Cas{"\\foo x", true, "foo|x/i"}, Cas{"\\{\\}\\$\\%", false, "{}$%"},
        // Broken input: unbalanced groups, dangling scripts and backslashes.
        Cas{"}{{a", true, "a/i"}, Cas{"x_", true, "x/i"}, Cas{"a\\", false, "a\\"}, Cas{"$", true, ""},
        Cas{"", true, ""}, Cas{"^^__", true, ""}));

// A subscript and a superscript on the same base start at the same place; the label ends after the
// longer one.
TEST(Composition, IndiceEtExposantSEmpilent) {
    CanvasEnregistreur canvas;
    const TLibelle l = composeLibelle(canvas, "x_{12}^3", true);
    ASSERT_EQ(l.morceaux.size(), 3u);
    EXPECT_EQ(l.morceaux[1].x, l.morceaux[2].x);
    EXPECT_EQ(l.largeur, l.morceaux[1].x + 14);
    const TLibelle espace = composeLibelle(canvas, "a\\,b", true);
    ASSERT_EQ(espace.morceaux.size(), 2u);
    EXPECT_GT(espace.morceaux[1].x, 7.0f);
}

// Deep nesting and long inputs finish, in time linear in their length, with sizes that stay
// readable however deep the scripts go.
TEST(Composition, EntreeExtremeSansFin) {
    CanvasEnregistreur canvas;
    std::string s;
    for (int i = 0; i < 20000; ++i) s += "x^{";
    const TLibelle l = composeLibelle(canvas, s, true);
    ASSERT_FALSE(l.morceaux.empty());
    for (const TMorceau& m : l.morceaux) EXPECT_GE(m.taille, tailleLibelle / 2);
    EXPECT_TRUE(std::isfinite(l.largeur));
    const TLibelle fermes =
        composeLibelle(canvas, std::string(100000, '}') + std::string(100000, '\\'), false);
    EXPECT_TRUE(std::isfinite(fermes.largeur));
}

// Drawn, each run is filled at its place in the italic and size it was measured with, in the
// label face, and the canvas state comes back as it was.
TEST(Composition, TraceRendLEtat) {
    CanvasEnregistreur canvas;
    canvas.etat.taillePolice = 12;
    canvasCourant = &canvas;
    traceLibelle({100, 100}, 0, -1, "R_1", true);
    canvasCourant = nullptr;
    ASSERT_EQ(canvas.appels.size(), 2u);
    EXPECT_TRUE(canvas.appels[0].etat.italique);
    EXPECT_TRUE(canvas.appels[0].etat.serif);
    EXPECT_FLOAT_EQ(canvas.appels[0].etat.taillePolice, tailleLibelle);
    // Above the point: the whole label sits over y = 100.
    EXPECT_LT(canvas.appels[0].boite.Bottom, 100);
    EXPECT_FALSE(canvas.etat.italique);
    EXPECT_FLOAT_EQ(canvas.etat.taillePolice, 12);
}

}  // namespace
