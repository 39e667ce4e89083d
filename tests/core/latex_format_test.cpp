// Output formatting shared by both dialects: numbers, points, options, math labels, the arrow label
// offset, object names, node output, the picture origin, the clipboard hand-over, the chaining of
// CircuiTikZ paths and the CircuiTikZ export loop.
#include <algorithm>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <vector>

#include "fixture.h"
#include "latex/latex.h"

namespace {

struct CasNombre {
    float pixels;
    const char* attendu;
};

void PrintTo(const CasNombre& c, std::ostream* os) {
    *os << c.pixels << " px";
}

class NombreLatex : public ::testing::TestWithParam<CasNombre> {};

TEST_P(NombreLatex, EcritLesPixelsEnCentimetres) {
    EXPECT_EQ(nombreLatex(GetParam().pixels), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Valeurs, NombreLatex,
    ::testing::Values(CasNombre{60, "1.5"},                           // one decimal kept
                      CasNombre{80, "2"},                             // whole numbers lose the point
                      CasNombre{0, "0"}, CasNombre{-0.0f, "0"},       // no minus on zero
                      CasNombre{10, "0.25"}, CasNombre{-20, "-0.5"},  // ASCII minus
                      CasNombre{4004, "100.1"},                       // four significant digits
                      CasNombre{4005, "100.1"},                       // 100.125: the fourth digit decides
                      CasNombre{-4005, "-100.1"}, CasNombre{49382.4f, "1235"},  // 1234.56: no decimal left
                      CasNombre{4938, "123.5"},  // 123.45 lies just above the half in binary
                      CasNombre{44, "1.1"}, CasNombre{0.4f, "0.01"},
                      CasNombre{1, "0.03"},   // 0.025 lies just above the half in binary
                      CasNombre{5, "0.12"},   // 0.125 is an exact half: to even
                      CasNombre{15, "0.38"},  // 0.375 too
                      CasNombre{-5, "-0.12"}, CasNombre{0.1f, "0"},  // 0.0025 rounds to nothing
                      CasNombre{-0.1f, "0"},                         // and loses its minus sign
                      CasNombre{-1e-12f, "0"},                       // the remainder of a turned terminal
                      CasNombre{3998, "99.95"}, CasNombre{-3998, "-99.95"},  // two decimals up to 100
                      CasNombre{4002, "100"},  // 100.05 lies just below the half in binary
                      CasNombre{39996, "999.9"},
                      CasNombre{39998, "1000"},  // 999.95 lies just above the half: a digit more
                      CasNombre{40020, "1000"},  // 1000.5 is an exact half: to even
                      CasNombre{399960, "9999"},
                      CasNombre{399980, "1E4"},  // 9999.5 rounds up to five digits: exponent form
                      CasNombre{-400000, "-1E4"}, CasNombre{4.9382e6f, "1.235E5"},
                      CasNombre{6e11f, "1.5E10"},  // the zero belongs to the exponent
                      CasNombre{std::numeric_limits<float>::infinity(), "INF"},
                      CasNombre{std::numeric_limits<float>::quiet_NaN(), "NAN"}));

// The number formatter as first written, kept as the reference the fast paths must match: the
// exponent read from the scientific text of every number, then the fixed-point text, then the
// trailing zeros trimmed.
std::string nombreReference(float v) {
    const double x = static_cast<double>(v) / 40;
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
    char tampon[64];
    const auto sci = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::scientific, 3);
    const std::string scientifique(tampon, sci.ptr);
    const std::size_t posE = scientifique.find('e');
    const int exposant = x == 0 ? 0 : std::stoi(scientifique.substr(posE + 1));
    if (exposant >= 4) {
        std::string mantisse = scientifique.substr(0, posE);
        if (mantisse.find('.') != std::string::npos) {
            while (mantisse.back() == '0') mantisse.pop_back();
            if (mantisse.back() == '.') mantisse.pop_back();
        }
        return mantisse + "E" + std::to_string(exposant);
    }
    const int d = std::min(2, 3 - exposant);
    const auto fixe = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::fixed, d);
    std::string t(tampon, fixe.ptr);
    if (d < 2) {
        if (d == 0) t += '.';
        t.append(static_cast<std::size_t>(2 - d), '0');
    }
    if (t.front() == '-' && t.find_first_not_of("-0.") == std::string::npos) t.erase(0, 1);
    if (t.back() == '0') t.pop_back();
    if (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    return t;
}

// Every whole and half pixel of a large page, the floats on either side of each power of ten and of
// the halves just below it (where rounding carries a number to one more digit), and random values
// of every size and sign.
TEST(NombreLatexReference, EcritCommeLeFormateurDeReference) {
    std::vector<float> valeurs;
    for (int demi = -200000; demi <= 200000; ++demi) valeurs.push_back(static_cast<float>(demi) / 2);
    for (double cm = 0.001; cm <= 1e6; cm *= 10) {
        for (const double bord : {cm, cm * 0.99995, cm * 0.9995, cm * 0.995}) {
            float v = static_cast<float>(bord * 40);
            for (int k = 0; k < 8; ++k) v = std::nextafter(v, 0.0f);
            for (int k = 0; k < 16; ++k, v = std::nextafter(v, std::numeric_limits<float>::max())) {
                valeurs.push_back(v);
                valeurs.push_back(-v);
            }
        }
    }
    std::mt19937 alea(16);
    std::uniform_real_distribution<double> exposant(-4, 8);
    for (int k = 0; k < 100000; ++k) {
        const auto v = static_cast<float>(std::pow(10.0, exposant(alea)));
        valeurs.push_back(k % 2 == 0 ? v : -v);
    }
    int differences = 0;
    for (const float v : valeurs) {
        const std::string attendu = nombreReference(v);
        if (nombreLatex(v) != attendu && ++differences <= 10)
            ADD_FAILURE() << v << " px: " << nombreLatex(v) << " instead of " << attendu;
    }
    EXPECT_EQ(differences, 0);
}

// A user whose system writes decimal commas still gets points, whether the comma comes from the C++
// global locale or from the C library's.
TEST(NombreLatexLocale, IgnoreLaVirguleDuLocaleCpp) {
    struct Virgule : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale ancien = std::locale::global(std::locale(std::locale::classic(), new Virgule));
    const std::string nombre = nombreLatex(60);
    auto d = TDipole::CreateSimple();
    d->LabelOffset = 4;
    const std::string decalage = d->labelOffsetLatex();
    std::locale::global(ancien);
    EXPECT_EQ(nombre, "1.5");
    EXPECT_EQ(decalage, "labeloffset=-0.8");
}

TEST(NombreLatexLocale, IgnoreLaVirguleDuLocaleC) {
    const std::string ancien = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "fr_FR.UTF-8"), nullptr)
        << "the locale fr_FR.UTF-8 is missing; scripts/install-deps generates it";
    const std::string virgule = std::localeconv()->decimal_point;
    const std::string nombre = nombreLatex(60);
    auto d = TDipole::CreateSimple();
    d->LabelOffset = 4;
    const std::string decalage = d->labelOffsetLatex();
    std::setlocale(LC_ALL, ancien.c_str());
    ASSERT_EQ(virgule, ",");  // else the check below proves nothing
    EXPECT_EQ(nombre, "1.5");
    EXPECT_EQ(decalage, "labeloffset=-0.8");
}

struct CasDecalage {
    int labelOffset;
    const char* attendu;
};

class LabelOffset : public ::testing::TestWithParam<CasDecalage> {};

TEST_P(LabelOffset, EcritMoinsUnCinquiemeAvecUneDecimale) {
    auto t = TTension::Create();
    t->LabelOffset = GetParam().labelOffset;
    EXPECT_EQ(t->labelOffsetLatex(), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Valeurs, LabelOffset,
                         ::testing::Values(CasDecalage{0, "labeloffset=0.0"},  // no zero trimmed, no minus
                                           CasDecalage{4, "labeloffset=-0.8"},
                                           CasDecalage{-6, "labeloffset=1.2"},
                                           CasDecalage{5, "labeloffset=-1.0"},
                                           CasDecalage{1, "labeloffset=-0.2"},
                                           CasDecalage{499, "labeloffset=-99.8"},
                                           CasDecalage{-500, "labeloffset=100.0"},  // three digits, padded
                                           CasDecalage{600, "labeloffset=-120.0"},
                                           CasDecalage{5000, "labeloffset=-1E3"},         // past three digits
                                           CasDecalage{INT_MIN, "labeloffset=4.29E8"}));  // no overflow

using FormatTest = DocumentTest;

TEST_F(FormatTest, PointLatexPartDeLOrigineEtMonteVersLeHaut) {
    origineX = 40;
    origineY = 440;
    EXPECT_EQ(pointLatex({100, 410}), "(1.5,0.75)");
    EXPECT_EQ(pointLatex({40, 440}), "(0,0)");
    EXPECT_EQ(pointLatex({20, 460}), "(-0.5,-0.5)");
}

TEST_F(FormatTest, AjouteOptionOuvreLaListeUneFois) {
    std::string options;
    ajouteOption(options, "a=1");
    EXPECT_EQ(options, "[a=1");
    ajouteOption(options, "b");
    EXPECT_EQ(options, "[a=1,b");
}

TEST_F(FormatTest, TexteMathEntoureEtProtegeLePremierEgal) {
    EXPECT_EQ(texteMath(""), "");
    EXPECT_EQ(texteMath("R_1"), "$R_1$");
    EXPECT_EQ(texteMath("R=10"), "$R{=}10$");
    EXPECT_EQ(texteMath("a=b=c"), "$a{=}b=c$");  // only the first
    EXPECT_EQ(texteMath("="), "${=}$");
    // Letters beyond ASCII are boxed as text, each run once.
    EXPECT_EQ(texteMath("Entr\xc3\xa9"
                        "e"),
              "$Entr\\mbox{\xc3\xa9}e$");
    EXPECT_EQ(texteMath("\xc3\xa9\xc3\xa8=1 \xe2\x82\xac"),
              "$\\mbox{\xc3\xa9\xc3\xa8}{=}1 \\mbox{\xe2\x82\xac}$");
}

TEST_F(FormatTest, TexteMathGardeLesMathsDeLUtilisateur) {
    const struct {
        const char* nom;
        const char* attendu;
    } cas[] = {
        {"$V_s$", "$V_s$"},            // already math: wrapping again would close it
        {"$V_s$=5", "$V_s${=}5"},      // the "=" is still braced
        {"gain $A_v$", "gain $A_v$"},  // text around the user's math stays text
        {"$\xc3\xa9$", "$\xc3\xa9$"},  // no box added inside the user's own math
    };
    for (const auto& c : cas) EXPECT_EQ(texteMath(c.nom), c.attendu) << c.nom;
}

TEST_F(FormatTest, NoeudEnPstricksEtEnTikz) {
    origineX = 0;
    origineY = 200;
    const TNoeud n({120, 100}, "R1a");
    n.EcritLatex();
    ASSERT_EQ(listeLatex.size(), 1u);
    EXPECT_EQ(listeLatex[0], R"(\pnode (3,2.5) {R1a})");
    EXPECT_EQ(n.TexteCircuitikz(), " (3,2.5) ");
}

TEST_F(FormatTest, SetNomObjetNumeroteLesDoublons) {
    auto a = TTripole::Create(AO);
    auto b = TTripole::Create(AO);
    TTripole* premier = ajoute(std::move(a));
    TTripole* second = ajoute(std::move(b));
    premier->setNomObjet("AO");
    second->setNomObjet("AO");
    EXPECT_EQ(premier->FnomObjet, "AO");
    EXPECT_EQ(second->FnomObjet, "AO0");
    EXPECT_EQ(compteurGenre[Un_tripole], 1);
    // A name left from an earlier export clashes too.
    auto q = TQuadripole::Create(qTransfo);
    TQuadripole* transfo = ajoute(std::move(q));
    transfo->setNomObjet("AO0");
    EXPECT_EQ(transfo->FnomObjet, "AO00");
    EXPECT_EQ(compteurGenre[Un_quadripole], 1);
}

TEST_F(FormatTest, SetNomObjetDonneUnNomQuAucunAutreNAPas) {
    auto a = TDipole::CreateSimple();
    auto b = TDipole::CreateSimple();
    auto c = TDipole::CreateSimple();
    TDipole* x0 = ajoute(std::move(a));
    TDipole* x = ajoute(std::move(b));
    TDipole* moi = ajoute(std::move(c));
    x0->FnomObjet = "X0";
    x->FnomObjet = "X";
    moi->setNomObjet("X");
    // X clashes with x, X0 with x0 which came before: two shapes would answer to one name.
    EXPECT_EQ(moi->FnomObjet, "X1");
    EXPECT_EQ(compteurGenre[Un_dipole], 2);
}

TEST_F(FormatTest, VersPressePapierJointLesLignesSansFinDeLigne) {
    std::string recu = "rien";
    int appels = 0;
    puitsPressePapier = [&](const std::string& t) {
        recu = t;
        ++appels;
    };
    listeLatex = {"a", "", "b"};
    versPressePapier();
    EXPECT_EQ(recu, "a\n\nb");
    EXPECT_TRUE(listeLatex.empty());
    listeLatex.clear();
    versPressePapier();
    EXPECT_EQ(recu, "");
    EXPECT_EQ(appels, 2);
    puitsPressePapier = nullptr;
    listeLatex = {"x"};
    versPressePapier();  // no sink: the text goes nowhere
    EXPECT_TRUE(listeLatex.empty());
}

TEST_F(FormatTest, CalculeOrigineArrondiVersLExterieur) {
    preparerNoeuds();
    auto j1 = TCarrefour::Create();
    j1->FPointF = {30, 100};
    auto j2 = TCarrefour::Create();
    j2->FPointF = {300, 410};
    ajoute(std::move(j1));
    ajoute(std::move(j2));
    calculeOrigine();
    EXPECT_EQ(origineX, 0);
    EXPECT_EQ(origineY, 440);
    EXPECT_EQ(pointLatex({30, 100}), "(0.75,8.5)");
}

TEST_F(FormatTest, CalculeOrigineDUnSchemaVide) {
    largeurEcran = 1010;
    calculeOrigine();
    EXPECT_EQ(origineX, 1000);
    EXPECT_EQ(origineY, 0);
}

TEST_F(FormatTest, CalculeOrigineLitLesNoeudsDeLaDerniereDecouverte) {
    // A resistor stretched to a node further left and lower counts by that node; a wire counts by
    // its route nodes only, never by the point it does not have.
    preparerNoeuds();
    auto r = TDipole::CreateSimple();
    r->FPointF = {400, 200};
    TDipole* d = ajoute(std::move(r));
    d->FIndexNoeud[1] = indexNoeud({170, 300}, "loin");
    auto l = Tlien::Create();
    l->FPointF = {-500, 900};
    l->Nbornes = 1;
    l->FIndexNoeud[1] = indexNoeud({250, 330}, "coin");
    ajoute(std::move(l));
    calculeOrigine();
    EXPECT_EQ(origineX, 160);
    EXPECT_EQ(origineY, 360);
}

TEST_F(FormatTest, CalculeOrigineAvantToutePeinture) {
    // Indices copied with an element before any discovery, and a wire with a route: the empty node
    // list reads as the origin alone instead of failing.
    auto r = TDipole::CreateSimple();
    r->FPointF = {400, 200};
    r->FIndexNoeud[1] = 3;
    ajoute(std::move(r));
    auto l = Tlien::Create();
    l->Nbornes = 2;
    ajoute(std::move(l));
    ASSERT_EQ(listeNoeuds.Count(), 0);
    EXPECT_NO_THROW(calculeOrigine());
    EXPECT_EQ(origineX, 0);
    EXPECT_EQ(origineY, 200);
}

// A bare element whose CircuiTikZ pieces are scripted, to follow the chaining protocol by itself.
class Maillon : public TObjet {
public:
    explicit Maillon(std::string piece, int bornes = 2) : piece(std::move(piece)) { Nbornes = bornes; }
    void EcritLatex() override {}
    void EcritFichier(TMemIniFile&, int) override {}
    std::string DessineCircuitikz() override {
        FaTracer = true;
        return forme;
    }
    std::string TexteCircuitikz(int j) override {
        appels.push_back(j);
        if (!bloque) FaTracer = false;
        ligneSupplementaire += extra;
        std::string texte = piece.empty() ? "" : piece + std::to_string(j);
        if (suite != nullptr) suiteChemin(*suite, texte);
        return texte;
    }
    std::string piece;
    std::string forme;
    std::string extra;
    bool bloque = false;
    const TNoeud* suite = nullptr;  // where the piece goes on, if anywhere
    std::vector<int> appels;
};

TEST_F(FormatTest, LeCheminSuitLePremierElementEncoreATracerAuNoeud) {
    preparerNoeuds();
    const int n = indexNoeud({40, 0}, "n");
    const int autre = indexNoeud({80, 0}, "autre");
    Maillon* debut = ajoute(std::make_unique<Maillon>("debut"));
    debut->FaTracer = true;
    debut->FIndexNoeud[1] = autre;
    debut->suite = &listeNoeuds[n];
    Maillon* fini = ajoute(std::make_unique<Maillon>("fini"));
    fini->FIndexNoeud[1] = n;  // at the node but already drawn
    Maillon* ailleurs = ajoute(std::make_unique<Maillon>("ailleurs"));
    ailleurs->FaTracer = true;
    ailleurs->FIndexNoeud[1] = autre;
    Maillon* cible = ajoute(std::make_unique<Maillon>("cible"));
    cible->FaTracer = true;
    cible->FIndexNoeud[1] = n;
    cible->FIndexNoeud[2] = n;
    Maillon* suivant = ajoute(std::make_unique<Maillon>("suivant"));
    suivant->FaTracer = true;
    suivant->FIndexNoeud[1] = n;

    EXPECT_EQ(cheminCircuitikz(*debut, 1), "debut1cible1");  // lowest terminal of the first still to draw
    EXPECT_EQ(cible->appels, (std::vector<int>{1}));
    EXPECT_TRUE(fini->appels.empty());
    EXPECT_TRUE(suivant->appels.empty());
    // The next chain through the node finds the one after it.
    debut->FaTracer = true;
    EXPECT_EQ(cheminCircuitikz(*debut, 1), "debut1suivant1");
}

TEST_F(FormatTest, LeCheminFermeSurLaCoordonneeQuandRienNeSuit) {
    preparerNoeuds();
    const int n = indexNoeud({40, 0}, "n");
    Maillon* debut = ajoute(std::make_unique<Maillon>("debut"));
    debut->FaTracer = true;
    debut->suite = &listeNoeuds[n];
    EXPECT_EQ(cheminCircuitikz(*debut, 1), "debut1 (1,0) ");
    Maillon* vide = ajoute(std::make_unique<Maillon>(""));
    vide->FaTracer = true;
    vide->suite = &listeNoeuds[n];
    EXPECT_EQ(cheminCircuitikz(*vide, 1), "");  // an empty path stays empty
    // An element found there that gives an empty piece and stops: the coordinate closes the piece
    // before it, and nothing after it is asked.
    Maillon* muet = ajoute(std::make_unique<Maillon>(""));
    muet->FaTracer = true;
    muet->FIndexNoeud[2] = n;
    Maillon* jamais = ajoute(std::make_unique<Maillon>("jamais"));
    jamais->FaTracer = true;
    jamais->FIndexNoeud[1] = n;
    Maillon* x = ajoute(std::make_unique<Maillon>("x"));
    x->FaTracer = true;
    x->suite = &listeNoeuds[n];
    EXPECT_EQ(cheminCircuitikz(*x, 3), "x3 (1,0) ");
    EXPECT_EQ(muet->appels, (std::vector<int>{2}));
    EXPECT_TRUE(jamais->appels.empty());
    // Empty pieces that go on are passed through: the last piece that wrote something closes.
    const int m = indexNoeud({120, 0}, "m");
    Maillon* relais = ajoute(std::make_unique<Maillon>(""));
    relais->FaTracer = true;
    relais->FIndexNoeud[1] = m;
    relais->suite = &listeNoeuds[n];
    Maillon* y = ajoute(std::make_unique<Maillon>("y"));
    y->FaTracer = true;
    y->suite = &listeNoeuds[m];
    jamais->suite = &listeNoeuds[m];  // where nothing is left to draw once relais is
    EXPECT_EQ(cheminCircuitikz(*y, 1), "y1jamais1 (3,0) ");
}

TEST_F(FormatTest, SchemaTikzEcritFormesPuisCheminsEtLignesSupplementaires) {
    std::string texte;
    puitsPressePapier = [&](const std::string& t) { texte = t; };
    Maillon* a = ajoute(std::make_unique<Maillon>("A"));
    a->forme = R"(\draw (0,0) node[op amp] (AO) {};)";
    a->extra = R"(\draw (M) node[]{M} ;)";
    ajoute(std::make_unique<Maillon>(""));  // still to draw but gives nothing
    schemaTikz();
    EXPECT_TRUE(modeTikz);
    EXPECT_EQ(texte, R"(\begin{tikzpicture}
\draw (0,0) node[op amp] (AO) {};
\draw A1 ;
\draw (M) node[]{M} ;
\end{tikzpicture})");
    EXPECT_EQ(largeurPorte, 80);  // the CircuiTikZ sizes
}

TEST_F(FormatTest, SchemaTikzArreteUnElementApresQuatreTours) {
    std::string texte;
    puitsPressePapier = [&](const std::string& t) { texte = t; };
    Maillon* tetu = ajoute(std::make_unique<Maillon>("P"));
    tetu->bloque = true;  // never clears its state
    schemaTikz();
    EXPECT_EQ(tetu->appels, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(texte,
              "\\begin{tikzpicture}\n\\draw P1 ;\n\\draw P2 ;\n\\draw P3 ;\n\\draw P4 ;\n\\end{tikzpicture}");
}

TEST_F(FormatTest, PreambuleTikzSelonStraight) {
    std::string texte;
    puitsPressePapier = [&](const std::string& t) { texte = t; };
    preambuleTikz();
    EXPECT_EQ(texte, R"(\usepackage{tikz}
\usepackage[european,cuteinductors,siunitx]{circuitikz}
%Remplacer l= par l_= pour changer la position des étiquettes
\usetikzlibrary{babel}
%Sinon problème avec babel. On peut aussi essayer \shorthandoff{;?!:} puis \shorthandon{;?!:})");
    straight = true;
    preambuleTikz();
    EXPECT_EQ(texte, R"(\usepackage{tikz}
\usepackage[european,straightvoltages,cuteinductors,siunitx]{circuitikz}
%Remplacer l= par l_= pour changer la position des étiquettes
\usetikzlibrary{babel}
%Sinon problème avec babel. On peut aussi essayer \shorthandoff{;?!:} puis \shorthandon{;?!:})");
    EXPECT_TRUE(listeLatex.empty());
}

}  // namespace
