// Diagram files: the text each kind writes, reading it back, and what a reader does with files it
// did not write (stray sections, ends that are not there, values out of range).
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <tuple>

#include "fixture.h"
#include "latex/erreur_export.h"
#include "latex/latex.h"
#include "persistence/diagramme.h"
#include "persistence/inifile.h"

namespace {

namespace fs = std::filesystem;

// Returns item i of the open diagram as the kind the test expects. Another kind is recorded as a
// failure but does not stop the test, and the result is then null, so callers check the pointers
// before they read fields. The index is not checked here: compare Count() first.
template <typename T>
T* element(int i) {
    T* o = dynamic_cast<T*>(listeObjets[i]);
    EXPECT_NE(o, nullptr) << "item " << i << " is not of the expected kind";
    return o;
}

class Fichier : public DocumentTest {};

// A resistor from the tool at (200, 100), a ground made while the settings file held no ground keys
// (so it has its connection dot), and a wire from the resistor's terminal 2 to the ground.
constexpr const char* exemple = R"([D0]
X=200
Y=100
A=0
nom=R
M=0
V=0
Tension=
Courant=
zigzag=0
CourantI=0
TensionI=0

[M1]
X=240
Y=160
A=0
nom=
connectingdot=1
Masse=0
Antenne=0
Modele=0

[L2]
X=0
Y=0
A=0
nom=
OD=0
OF=1
D=2
F=1

)";

TEST_F(Fichier, ExempleResistanceMasseEcritOctetPourOctet) {
    // The settings file must exist but say nothing about grounds. A ground made with no settings
    // file at all starts without its dot, and connectingdot=1 in the expected text would then not
    // match.
    ecritReglages("[Fichier]\nTikz=1\n");
    auto* r = ajoute(TDipole::Create(dR));
    r->FPointF = {200, 100};
    auto* m = ajoute(TMonopole::Create());
    m->FPointF = {240, 160};
    // The wire joins terminal 2 of item 0 to terminal 1 of item 1. In the file this becomes OD=0,
    // D=2 for the start and OF=1, F=1 for the end: the O keys hold list positions, the other two
    // hold terminals.
    fil(r, 2, m, 1);

    EXPECT_EQ(octetsDiagramme(), crlf(exemple));
    // The same bytes are compared with the shipped file too, so the text in this source and the
    // one in the data folder cannot drift apart. The save below then goes through the disk with a
    // name that has no extension, which gains ".pst".
    EXPECT_EQ(octetsDiagramme(), litFichier(VOLTARO_TEST_DATA "/exemple_resistance_masse.pst"));
    const std::string ecrit = SauveFichier((dossier / "exemple").string());
    EXPECT_EQ(ecrit, (dossier / "exemple.pst").string());
    EXPECT_EQ(litFichier(ecrit), crlf(exemple));
}

TEST_F(Fichier, ExempleResistanceMasseRelu) {
    // This label must be gone after the load: opening replaces the list instead of adding to it,
    // so the count below is 3 and not 4.
    ajoute(TTexte::Create("remplacé"));
    OuvreFichier(VOLTARO_TEST_DATA "/exemple_resistance_masse.pst");
    ASSERT_EQ(listeObjets.Count(), 3);
    auto* r = element<TDipole>(0);
    auto* m = element<TMonopole>(1);
    auto* l = element<Tlien>(2);
    ASSERT_TRUE(r && m && l);
    EXPECT_EQ(r->Point(), (TPointF{200, 100}));
    EXPECT_EQ(r->Modele, dR);
    EXPECT_EQ(r->Fnom, "R");
    EXPECT_EQ(m->Point(), (TPointF{240, 160}));
    EXPECT_TRUE(m->connectingDot);
    EXPECT_EQ(m->ModeleM, mTerre);
    // The file stores list positions, while a loaded wire points at the elements themselves. OD=0
    // and OF=1 must therefore have become the very objects at items 0 and 1.
    EXPECT_EQ(l->Debut, r);
    EXPECT_EQ(l->Fin, m);
    EXPECT_EQ(l->BorneDebut, 2);
    EXPECT_EQ(l->BorneFin, 1);
    EXPECT_EQ(octetsDiagramme(), crlf(exemple));
}

// Every kind and model, with options away from their defaults, positions on the grid and a frame
// with fractional corners.
void construitDiagrammeComplet() {
    listeObjets.Add(TCarrefour::Create().release());  // the first end of every wire below
    for (int m = 0; m < nombreDipoles; ++m) {
        auto d = TDipole::Create(static_cast<gDipole>(m));
        // Positions are multiples of 20 because the reader snaps points to that grid. Anything off
        // it would come back moved, and the round-trip tests would fail for a reason that has
        // nothing to do with the kind.
        d->FPointF = {static_cast<float>(40 * m), -60};
        d->Fangle = m % 8;
        // The flags follow different divisors so that two of them mixed up by the writer or the
        // reader would show. For m = 2, variable is true and the other three are false; for m = 3,
        // only zigzag is true; for m = 5, only inverseTension.
        d->variable = m % 2 == 0;
        d->zigzag = m % 3 == 0;
        d->inverseCourant = m % 4 == 0;
        d->inverseTension = m % 5 == 0;
        // Odd models carry a voltage label and even ones an empty one, so both a filled and an
        // empty value pass through the file.
        d->tension = m % 2 ? "U_" + std::to_string(m) : "";
        d->courant = "i=" + std::to_string(m);
        listeObjets.Add(d.release());
    }
    for (int m = 0; m < nombreTripoles; ++m) {
        auto t = TTripole::Create(static_cast<gTripole>(m));
        t->FPointF = {static_cast<float>(80 * m), 200};
        t->Fnom = "T" + std::to_string(m);
        t->inversion = m % 2 == 0;
        t->ideal = m % 3 == 0;
        t->zigzag = m % 2 == 1;
        t->french = m % 4 == 0;
        t->SortieEnHaut = m % 5 == 0;
        // The remainders keep these two enumerations in range while m runs over the models. A
        // value past the last one would be read back as the first and break the comparison.
        t->ModeleTransistor = static_cast<gTransistor>(m % nombreTransistors);
        t->DroiteGauche = static_cast<gDroiteGauche>(m % nombreDroiteGauche);
        listeObjets.Add(t.release());
    }
    for (int m = 0; m < nombreQuadripoles; ++m) {
        auto q = TQuadripole::Create(static_cast<gQuadripole>(m));
        q->FPointF = {static_cast<float>(160 * m), 400};
        q->ideal = m % 2 == 0;
        q->noyau = m % 2 == 1;
        listeObjets.Add(q.release());
    }
    for (int m = 0; m < nombreMasses; ++m) {
        auto g = TMonopole::Create();
        g->FPointF = {static_cast<float>(20 * m), 600};
        g->ModeleM = static_cast<gMasse>(m);
        // Runs opposite to ModeleM, so that exchanging the two keys would be noticed: m = 0 gives
        // 0 and 3, m = 1 gives 1 and 2. It relies on m staying at 3 or below, since a larger m
        // would give a negative value.
        g->ModeleA = static_cast<gAntenne>(3 - m);
        g->Modele = static_cast<gMonopole>(m % nombreMonopoles);
        g->connectingDot = m % 2 == 0;
        listeObjets.Add(g.release());
    }
    auto n = TCarrefour::Create();
    n->FPointF = {-20, -40};
    n->Fnom = "A";
    n->Fangle = 7;
    n->Fconnected = false;
    listeObjets.Add(n.release());
    // The label holds what could upset an ini line: an "=" inside the value, backslashes, a comma,
    // blanks and accented letters.
    auto texte = TTexte::Create("$R_1 = 10\\,\\Omega$ été");
    texte->FPointF = {100, 700};
    listeObjets.Add(texte.release());
    auto cadre = TFrame::Create();
    cadre->Debut = {12.375f, -3.7f};
    // A tiny and a large number try both ends of the number format. Frame corners are not snapped
    // to the grid, so they must come back exactly.
    cadre->Fin = {1.0e-7f, 123456.8f};
    listeObjets.Add(cadre.release());
    auto fil = Tlien::Create();
    // Item 0 is the junction added first and item 3 is the dipole made with m = 2. Both stand
    // before the wire in the list, which the reader requires: it drops a wire whose ends it has
    // not read yet.
    fil->Debut = listeObjets[0];
    fil->Fin = listeObjets[3];
    fil->BorneDebut = 1;
    fil->BorneFin = 2;
    listeObjets.Add(fil.release());
    auto fleche = TTension::Create();
    fleche->Debut = listeObjets[2];
    fleche->Fin = listeObjets[listeObjets.Count() - 1];  // a voltage arrow may end on a wire's node
    fleche->BorneDebut = 2;
    fleche->BorneFin = 3;
    fleche->Fnom = "U_{AB}";
    listeObjets.Add(fleche.release());
}

TEST_F(Fichier, ChargerSauverDonneLesMemesOctets) {
    construitDiagrammeComplet();
    const int nombre = listeObjets.Count();
    const std::string premier = octetsDiagramme();
    // Compares bytes with bytes: whatever the reader loses or alters shows up as a difference in
    // the second writing. The same is then done through a real file, saved over itself.
    OuvreOctets(premier);
    ASSERT_EQ(listeObjets.Count(), nombre);
    EXPECT_EQ(octetsDiagramme(), premier);

    const std::string chemin = SauveFichier((dossier / "complet.pst").string());
    OuvreFichier(chemin);
    EXPECT_EQ(SauveFichier(chemin), chemin);
    EXPECT_EQ(litFichier(chemin), premier);
}

TEST_F(Fichier, ChaqueChampRevientTelQuel) {
    construitDiagrammeComplet();
    // Loading replaces the elements of the list, so the comparison needs copies made beforehand.
    // Each one is a fresh object of the same kind filled by Assign.
    std::vector<std::unique_ptr<TObjet>> avant;
    for (int i = 0; i < listeObjets.Count(); ++i) {
        avant.push_back(creeObjet(listeObjets[i]->genreObjet(), 0));
        avant.back()->Assign(*listeObjets[i]);
    }
    // The builder adds the wire and then the arrow as its last two elements, so the wire is at
    // Count() - 2 and the arrow right after it. Adding something after them in the builder would
    // break this index.
    const int indexFil = listeObjets.Count() - 2;
    OuvreOctets(octetsDiagramme());
    ASSERT_EQ(listeObjets.Count(), static_cast<int>(avant.size()));
    for (int i = 0; i < listeObjets.Count(); ++i) {
        const TObjet& a = *avant[static_cast<std::size_t>(i)];
        const TObjet& b = *listeObjets[i];
        SCOPED_TRACE("item " + std::to_string(i));
        EXPECT_EQ(b.genreObjet(), a.genreObjet());
        EXPECT_EQ(b.Point(), a.Point());
        EXPECT_EQ(b.Fangle, a.Fangle);
        EXPECT_EQ(b.Fnom, a.Fnom);
        if (auto d = dynamic_cast<const TDipole*>(&a)) {
            auto e = dynamic_cast<const TDipole*>(&b);
            EXPECT_EQ(std::tie(e->Modele, e->variable, e->zigzag, e->inverseCourant, e->inverseTension,
                               e->tension, e->courant),
                      std::tie(d->Modele, d->variable, d->zigzag, d->inverseCourant, d->inverseTension,
                               d->tension, d->courant));
        }
        if (auto t = dynamic_cast<const TTripole*>(&a)) {
            auto u = dynamic_cast<const TTripole*>(&b);
            EXPECT_EQ(std::tie(u->Modele, u->inversion, u->ideal, u->zigzag, u->french, u->SortieEnHaut,
                               u->ModeleTransistor, u->DroiteGauche),
                      std::tie(t->Modele, t->inversion, t->ideal, t->zigzag, t->french, t->SortieEnHaut,
                               t->ModeleTransistor, t->DroiteGauche));
        }
        if (auto q = dynamic_cast<const TQuadripole*>(&a)) {
            auto r = dynamic_cast<const TQuadripole*>(&b);
            EXPECT_EQ(std::tie(r->Modele, r->ideal, r->noyau), std::tie(q->Modele, q->ideal, q->noyau));
        }
        if (auto m = dynamic_cast<const TMonopole*>(&a)) {
            auto n = dynamic_cast<const TMonopole*>(&b);
            EXPECT_EQ(std::tie(n->ModeleM, n->ModeleA, n->Modele, n->connectingDot),
                      std::tie(m->ModeleM, m->ModeleA, m->Modele, m->connectingDot));
        }
        if (auto c = dynamic_cast<const TCarrefour*>(&a)) {
            EXPECT_EQ(dynamic_cast<const TCarrefour*>(&b)->Fconnected, c->Fconnected);
        }
        if (auto f = dynamic_cast<const TFrame*>(&a)) {
            auto g = dynamic_cast<const TFrame*>(&b);
            EXPECT_EQ(g->Debut, f->Debut);  // exactly: the corners are not snapped
            EXPECT_EQ(g->Fin, f->Fin);
        }
    }
    // Ends are checked here and not in the loop, because they point at elements: they must
    // designate objects of the newly loaded list, found by position, not the ones that existed
    // before the load.
    auto* fil = element<Tlien>(indexFil);
    auto* fleche = element<TTension>(indexFil + 1);
    ASSERT_TRUE(fil && fleche);
    EXPECT_EQ(fil->Debut, listeObjets[0]);
    EXPECT_EQ(fil->Fin, listeObjets[3]);
    EXPECT_EQ(std::tie(fil->BorneDebut, fil->BorneFin), std::make_tuple(1, 2));
    EXPECT_EQ(fleche->Debut, listeObjets[2]);
    EXPECT_EQ(fleche->Fin, fil);
    EXPECT_EQ(std::tie(fleche->BorneDebut, fleche->BorneFin), std::make_tuple(2, 3));
}

TEST_F(Fichier, TexteEtCadreEcrits) {
    separateurDecimal = ',';  // a French locale writes decimal commas
    auto* t = ajoute(TTexte::Create("a=b"));
    t->FPointF = {-20, 40};
    t->Fangle = 2;
    auto* c = ajoute(TFrame::Create());
    c->Debut = {10.5f, -2.25f};
    // The f suffix matters: the nearest Single to one millionth is slightly below it. That is why
    // YF is expected as 9,99999997475243E-7, fifteen significant digits, which is more than the
    // nine needed to find the same Single again.
    c->Fin = {300, 0.000001f};
    auto* n = ajoute(TCarrefour::Create());
    n->Fnom = "B";
    auto* v = ajoute(TTension::Create());
    // The arrow starts on the junction, item 2, and ends on the label, item 0, hence OD=2 and OF=0
    // below. Its ends may stand in either order as long as both precede it. Its name is not set,
    // so nom=V is what a new arrow starts with.
    v->Debut = n;
    v->Fin = t;
    EXPECT_EQ(octetsDiagramme(), crlf(R"([A0]
X=-20
Y=40
A=2
nom=a=b

[F1]
X=0
Y=0
A=0
nom=
XD=10,5
YD=-2,25
XF=300
YF=9,99999997475243E-7

[N2]
X=0
Y=0
A=0
nom=B
C=1

[V3]
X=0
Y=0
A=0
nom=V
OD=2
OF=0
D=0
F=0

)"));
    separateurDecimal = '.';  // read under an English locale: both separators are accepted
    OuvreOctets(octetsDiagramme());
    auto* cadre = element<TFrame>(1);
    ASSERT_NE(cadre, nullptr);
    EXPECT_EQ(cadre->Debut, (TPointF{10.5f, -2.25f}));
    EXPECT_EQ(cadre->Fin, (TPointF{300, 0.000001f}));
}

// ---------------------------------------------------------------------------------------------
// Reading files this program did not write

struct CasGrille {
    const char* valeur;
    float attendu;
};

// Runs one load per value. The same text is given to X and to Y, so both coordinates must be
// rounded alike.
class GrilleALaLecture : public DocumentTest, public ::testing::WithParamInterface<CasGrille> {};

TEST_P(GrilleALaLecture, SurLaGrilleDeVingtMoitiesVersLePair) {
    OuvreOctets(std::string("[N0]\r\nX=") + GetParam().valeur + "\r\nY=" + GetParam().valeur + "\r\n");
    ASSERT_EQ(listeObjets.Count(), 1);
    EXPECT_EQ(listeObjets[0]->Point(), (TPointF{GetParam().attendu, GetParam().attendu}))
        << GetParam().valeur;
}

INSTANTIATE_TEST_SUITE_P(Valeurs, GrilleALaLecture,
                         ::testing::Values(CasGrille{"130", 120},  // 6.5 steps: to 6
                                           CasGrille{"150", 160},  // 7.5 steps: to 8
                                           CasGrille{"10", 0}, CasGrille{"30", 40}, CasGrille{"-30", -40},
                                           CasGrille{"-50", -40}, CasGrille{"129.99", 120},
                                           CasGrille{"1,5E2", 160}, CasGrille{"abc", 0}, CasGrille{"", 0},
                                           CasGrille{"1e39", 0},  // beyond a Single: the default
                                           CasGrille{"3.4e38", 3.4e38f}));

// The editor places junctions on the grid of 10: one off the grid of 20 is written with a key that
// brings it back where it was, and its wires with it. One on the grid of 20 is written as it always
// was, and a file without the key keeps the snap to 20 (above).
struct CasJonction {
    TPointF point;
    bool cle;  // the section says the junction is on the grid of 10
};

class JonctionRelue : public DocumentTest, public ::testing::WithParamInterface<CasJonction> {};

TEST_P(JonctionRelue, RevientOuElleEtait) {
    auto* r = ajoute(TDipole::Create(dR));
    r->FPointF = {200, 100};
    auto* n = ajoute(TCarrefour::Create());
    n->FPointF = GetParam().point;
    fil(r, 1, n, 1);
    const std::string octets = octetsDiagramme();
    EXPECT_EQ(octets.find("C=1\r\nGrille=10\r\n") != std::string::npos, GetParam().cle) << octets;
    OuvreOctets(octets);
    ASSERT_EQ(listeObjets.Count(), 3);
    EXPECT_EQ(element<TCarrefour>(1)->Point(), GetParam().point);
    EXPECT_EQ(element<Tlien>(2)->Fin, listeObjets[1]);
    EXPECT_EQ(octetsDiagramme(), octets);
}

INSTANTIATE_TEST_SUITE_P(Points, JonctionRelue,
                         ::testing::Values(CasJonction{{50, 40}, true},     // X was read back as 40
                                           CasJonction{{40, 130}, true},    // Y was read back as 120
                                           CasJonction{{-30, -50}, true},   // negative halves
                                           CasJonction{{60, 80}, false}));  // on the grid of 20: no key

TEST_F(Fichier, JonctionDeLaGrilleFineLueSurLaGrilleFine) {
    // A hand-edited value between two points of the grid of 10 goes to the nearer, halves to even.
    OuvreOctets(crlf("[N0]\nX=65\nY=74\nGrille=10\n[N1]\nX=65\nY=74\n"));
    ASSERT_EQ(listeObjets.Count(), 2);
    EXPECT_EQ(listeObjets[0]->Point(), (TPointF{60, 70}));  // 6.5 steps of 10: to 6
    EXPECT_EQ(listeObjets[1]->Point(), (TPointF{60, 80}));  // without the key: the grid of 20
}

TEST_F(Fichier, FilAvantSesExtremitesAbandonne) {
    // When L0 is read the list is still empty, so positions 1 and 2 lie outside it. The wire is
    // dropped at once and not tried again after the two dipoles arrive.
    OuvreOctets(crlf("[L0]\nOD=1\nOF=2\n[D1]\n[D2]\n"));
    ASSERT_EQ(listeObjets.Count(), 2);
    EXPECT_NE(element<TDipole>(0), nullptr);
    EXPECT_NE(element<TDipole>(1), nullptr);
}

TEST_F(Fichier, SectionAbandonneeDecaleLesPositionsSuivantes) {
    OuvreOctets(crlf(R"([D0]
[L1]
OD=0
OF=5
[D2]
X=40
[L3]
OD=0
OF=1
D=2
F=1
[V4]
OD=1
OF=3
[L5]
OD=-1
OF=0
[V6]
OD=2
OF=2147483647
)"));
    // L1 points past the list and is dropped, so D2 is item 1: L3's "OF=1" is the element one
    // section further on, and V4's "OF=3" lies outside the list. L5 and V6 are out of range too.
    ASSERT_EQ(listeObjets.Count(), 3);
    auto* fil = element<Tlien>(2);
    ASSERT_NE(fil, nullptr);
    EXPECT_EQ(fil->Debut, listeObjets[0]);
    EXPECT_EQ(fil->Fin, listeObjets[1]);
    // X=40 proves that item 1 is the section [D2]. The wire's OF counts the elements kept so far
    // and pays no attention to the number written in a section's name.
    EXPECT_EQ(listeObjets[1]->Point().X, 40);
}

TEST_F(Fichier, SeulesLesSectionsAUneLettreDeGenreComptent) {
    OuvreOctets(crlf(R"([X1]
[]
[x]
[D0]
X=20
[M1]
[D0]
X=40
[Dipole]
nom=mot
[T]
[Q99]
[A7]
[F3]
[N2]
[V]
OD=-5
)"));
    // X1 is skipped, the second D0 is ignored, the digits after the letter do not matter.
    ASSERT_EQ(listeObjets.Count(), 8);
    // Turns the list into one letter per element, so that a single comparison checks the kinds and
    // their order, and a failure shows the whole sequence.
    const std::string genres = [] {
        std::string g;
        for (TObjet* o : listeObjets) g += lettreGenre[o->genreObjet()];
        return g;
    }();
    // [Dipole] and [T] count because the first letter alone picks the kind. [V] has a valid letter
    // too, but its start at -5 lies outside the list, so no arrow ends the sequence.
    EXPECT_EQ(genres, "DMDTQAFN");
    // 20 and not 40: the keys of the repeated [D0] do not overwrite those of the first one.
    EXPECT_EQ(listeObjets[0]->Point().X, 20);
    EXPECT_EQ(listeObjets[2]->Fnom, "mot");
}

TEST_F(Fichier, LaLettreDistingueLaCasseLeNomNon) {
    OuvreOctets(crlf("[d0]\n[n1]\n[D2]\n"));
    EXPECT_EQ(listeObjets.Count(), 1);  // d0 and n1 are no kind's
    // D0 repeats the section d0 and is ignored with it: nothing in the file names an element.
    EXPECT_THROW(OuvreOctets(crlf("[d0]\n[D0]\n")), ErreurPasUnDiagramme);
}

// Which files open as diagrams. Refused ones are left alone: the open diagram stays, and since they
// never become the open file, no save can replace them.
struct CasDiagramme {
    // A view made from an sv literal keeps its length, so bytes after a NUL are part of the case.
    // As a plain C string, the case of four NUL bytes would be an empty text, which is accepted.
    std::string_view octets;
    bool diagramme;
};

TEST_F(Fichier, UnFichierQuiNEstPasUnSchemaEstRefuseEtLeSchemaOuvertReste) {
    using namespace std::literals;
    const CasDiagramme cas[] = {
        {""sv, true},                                  // a new, empty file
        {"\r\n  \n\t\r\n"sv, true},                    // blank lines only
        {"\xEF\xBB\xBF\r\n"sv, true},                  // a byte-order mark and a blank line
        {"[D0]\r\nX=100\r\n"sv, true},                 // what the program writes
        {"[Meta]\r\nauteur=moi\r\n[N3]\r\n"sv, true},  // extra sections come along
        {"[T12]\r\ninconnue=1\r\n"sv, true},           // unknown keys too
        {"\\begin{pspicture}(0,0)(4,2)\n\\psline(0,0)(4,2)\n\\end{pspicture}\n"sv, false},  // PSTricks
        {"%!PS-Adobe-3.0 EPSF-3.0\n[Dessin]\n"sv, false},  // a section no element is named like
        {"; un commentaire\r\n"sv, false},                 // not blank, and no element
        {"[d0]\r\n"sv, false},                             // the kind's letter is an upper-case one
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv, false},        // binary
        {"\0\0\0\0"sv, false},
        // A diagram in UTF-16: read with its byte-order mark; without one, its bytes are no ini text.
        {"\xFF\xFE[\0D\0\x30\0]\0\r\0\n\0"sv, true},
        {"\xFE\xFF\0[\0D\0\x30\0]\0\r\0\n"sv, true},
        {"[\0D\0\x30\0]\0\r\0\n\0X\0=\0\x31\0\r\0\n\0"sv, false},
        {"\0[\0D\0\x30\0]\0\r\0\n\0X\0=\0\x31\0\r\0\n"sv, false},
    };
    for (const CasDiagramme& c : cas) {
        const std::string octets(c.octets);
        SCOPED_TRACE(octets);
        const fs::path chemin = dossier / "image.pst";
        ecritFichier(chemin, octets);
        reinitialiseDocument();
        // A named element in an otherwise empty diagram makes the check after a refusal possible:
        // one item, still called "garde", means that the loader changed nothing before it gave up.
        ajoute(TDipole::Create(dR))->Fnom = "garde";
        if (c.diagramme) {
            EXPECT_NO_THROW(OuvreFichier(chemin.string()));
            // For accepted files it is enough that loading does not throw. What they contain is
            // judged by the other tests.
            continue;
        }
        try {
            OuvreFichier(chemin.string());
            ADD_FAILURE() << "opened";
        } catch (const ErreurPasUnDiagramme& e) {
            EXPECT_EQ(e.chemin(), chemin.string());
            EXPECT_NE(std::string(e.what()).find(chemin.string()), std::string::npos);
        }
        ASSERT_EQ(listeObjets.Count(), 1);
        EXPECT_EQ(listeObjets[0]->Fnom, "garde");
        // A refusal must also leave the file on disk as it was.
        EXPECT_EQ(litFichier(chemin), octets);
    }
}

TEST_F(Fichier, LibelleAvecEgalEtBlancs) {
    ajoute(TTexte::Create("  V = R I  "));
    // Written as "nom==". The key ends at the first "=", so the second one is the whole value.
    ajoute(TCarrefour::Create())->Fnom = "=";
    OuvreOctets(octetsDiagramme());
    EXPECT_EQ(listeObjets[0]->Fnom, "V = R I");  // the blanks around are lost, the "=" kept
    EXPECT_EQ(listeObjets[1]->Fnom, "=");
}

// Saving "dessin.tex" writes "dessin.pst": a PSTricks picture of that name was never named by the
// user, so it is not replaced; a diagram of that name is.
TEST_F(Fichier, UnFichierQuiNEstPasUnSchemaNEstRemplaceQueNommeTelQuel) {
    ajoute(TDipole::Create(dR));
    const fs::path tex = dossier / "dessin.tex";
    const fs::path pst = dossier / "dessin.pst";
    const std::string image = "\\begin{pspicture}(0,0)(1,1)\n\\end{pspicture}\n";
    ecritFichier(pst, image);
    // The name given ends in .tex, so the path written differs from the path asked for. In that
    // case the existing file is looked at first, and one that is not a diagram stops the save.
    EXPECT_THROW(SauveFichier(tex.string()), ErreurPasUnDiagramme);
    EXPECT_EQ(litFichier(pst), image);
    EXPECT_EQ(SauveFichier(pst.string()), pst.string());  // named as is: the user chose to replace it
    EXPECT_EQ(litFichier(pst), octetsDiagramme());
    ecritFichier(pst, crlf("[D0]\nX=20\n"));
    EXPECT_EQ(SauveFichier(tex.string()), pst.string());  // an older diagram is replaced
    EXPECT_EQ(litFichier(pst), octetsDiagramme());
}

// Every option an element's dialog sets, one row each: a value other than the one a new element or a
// reader takes is saved, read back and found again.
struct CasOption {
    const char* nom;
    // Must put the tested element last in the list, after anything it depends on: the test looks
    // for it at Count() - 1 once the file is read back.
    std::function<TObjet*()> cree;
    std::function<void(TObjet&)> change;
    std::function<bool(const TObjet&)> retrouve;
};

// Turns functions written for one kind T into functions on TObjet, so that rows of different kinds
// fit in one table. T has to be spelled out in each row, since it cannot be deduced from a lambda
// passed as a std::function.
template <typename T>
CasOption option(const char* nom, std::function<std::unique_ptr<T>()> cree, std::function<void(T&)> change,
                 std::function<bool(const T&)> retrouve) {
    return {nom, [cree] { return static_cast<TObjet*>(ajoute(cree())); },
            [change](TObjet& o) { change(dynamic_cast<T&>(o)); },
            [retrouve](const TObjet& o) {
                // The element read back may be of another kind if the reader went wrong. The
                // pointer cast then gives null and the row fails, whereas the reference cast used
                // for the change would throw.
                const T* t = dynamic_cast<const T*>(&o);
                return t != nullptr && retrouve(*t);
            }};
}

TEST_F(Fichier, ChaqueOptionDesDialoguesRevientALaRelecture) {
    using D = TDipole;
    using T = TTripole;
    using Q = TQuadripole;
    using M = TMonopole;
    using N = TCarrefour;
    using V = TTension;
    // The starting models differ from those the model rows set: dFilter becomes dLed, AO becomes
    // tnpn, qTransfo becomes qGyrator. Changing a start to one of these would make the row's first
    // check fail.
    const auto dipole = [] { return D::Create(dFilter); };
    const auto tripole = [] { return T::Create(AO); };
    const auto quadripole = [] { return Q::Create(qTransfo); };
    const auto masse = [] { return M::Create(); };
    const auto noeud = [] { return N::Create(); };
    // A voltage arrow needs two ends: two junctions placed before it.
    const auto fleche = [] {
        TObjet* a = ajoute(TCarrefour::Create());
        TObjet* b = ajoute(TCarrefour::Create());
        // Moves the second junction away from the first, so that the arrow does not join two ends
        // at the same place.
        b->SetPosition(200, 100);
        std::unique_ptr<V> v = V::Create();
        v->Debut = a;
        v->Fin = b;
        v->BorneDebut = v->BorneFin = 1;
        // The arrow is handed back without being added. The wrapper in option adds it afterwards,
        // which places it behind its two junctions: OD=0 and OF=1 then name elements already read.
        return v;
    };
    const std::vector<CasOption> cas{
        option<D>(
            "dipole name", dipole, [](D& d) { d.Fnom = "R_1"; }, [](const D& d) { return d.Fnom == "R_1"; }),
        option<D>(
            "dipole angle", dipole, [](D& d) { d.Fangle = 3; }, [](const D& d) { return d.Fangle == 3; }),
        option<D>(
            "dipole model", dipole, [](D& d) { d.Modele = dLed; },
            [](const D& d) { return d.Modele == dLed; }),
        option<D>(
            "dipole filter", dipole, [](D& d) { d.filtre = pHaut; },
            [](const D& d) { return d.filtre == pHaut; }),
        option<D>(
            "dipole band-stop", dipole, [](D& d) { d.filtre = cBande; },
            [](const D& d) { return d.filtre == cBande; }),
        option<D>(
            "dipole variable", dipole, [](D& d) { d.variable = true; },
            [](const D& d) { return d.variable; }),
        option<D>(
            "dipole voltage", dipole, [](D& d) { d.tension = "u"; },
            [](const D& d) { return d.tension == "u"; }),
        option<D>(
            "dipole current", dipole, [](D& d) { d.courant = "i"; },
            [](const D& d) { return d.courant == "i"; }),
        option<D>(
            "dipole zigzag", dipole, [](D& d) { d.zigzag = true; }, [](const D& d) { return d.zigzag; }),
        option<D>(
            "dipole current reversed", dipole, [](D& d) { d.inverseCourant = true; },
            [](const D& d) { return d.inverseCourant; }),
        option<D>(
            "dipole voltage reversed", dipole, [](D& d) { d.inverseTension = true; },
            [](const D& d) { return d.inverseTension; }),
        option<T>(
            "tripole model", tripole, [](T& t) { t.Modele = tnpn; },
            [](const T& t) { return t.Modele == tnpn; }),
        option<T>(
            "tripole supply", tripole, [](T& t) { t.alimentation = true; },
            [](const T& t) { return t.alimentation; }),
        option<T>(
            "tripole diode", tripole, [](T& t) { t.withDiode = true; },
            [](const T& t) { return t.withDiode; }),
        option<T>(
            "tripole mirrored", tripole, [](T& t) { t.inversion = true; },
            [](const T& t) { return t.inversion; }),
        option<T>(
            "tripole output up", tripole, [](T& t) { t.SortieEnHaut = true; },
            [](const T& t) { return t.SortieEnHaut; }),
        option<T>(
            "tripole zigzag", tripole, [](T& t) { t.zigzag = true; }, [](const T& t) { return t.zigzag; }),
        option<T>(
            "tripole not french", tripole, [](T& t) { t.french = false; },
            [](const T& t) { return !t.french; }),
        option<T>(
            "tripole technology", tripole, [](T& t) { t.ModeleTransistor = tMos; },
            [](const T& t) { return t.ModeleTransistor == tMos; }),
        option<T>(
            "tripole side", tripole, [](T& t) { t.DroiteGauche = aGauche; },
            [](const T& t) { return t.DroiteGauche == aGauche; }),
        option<Q>(
            "quadripole model", quadripole, [](Q& q) { q.Modele = qGyrator; },
            [](const Q& q) { return q.Modele == qGyrator; }),
        option<Q>(
            "quadripole name", quadripole, [](Q& q) { q.Fnom = "K"; },
            [](const Q& q) { return q.Fnom == "K"; }),
        option<M>(
            "ground model", masse, [](M& m) { m.ModeleM = mChassis; },
            [](const M& m) { return m.ModeleM == mChassis; }),
        option<M>(
            "ground dot", masse, [](M& m) { m.connectingDot = !m.connectingDot; },
            [](const M& m) { return !m.connectingDot; }),
        option<N>(
            "junction name", noeud, [](N& n) { n.Fnom = "A"; }, [](const N& n) { return n.Fnom == "A"; }),
        option<N>(
            "junction not connected", noeud, [](N& n) { n.Fconnected = false; },
            [](const N& n) { return !n.Fconnected; }),
        option<V>(
            "arrow name", fleche, [](V& v) { v.Fnom = "U"; }, [](const V& v) { return v.Fnom == "U"; }),
        option<V>(
            "arrow label offset", fleche, [](V& v) { v.LabelOffset = 9; },
            [](const V& v) { return v.LabelOffset == 9; }),
        option<V>(
            "arrow label offset zero", fleche, [](V& v) { v.LabelOffset = 0; },
            [](const V& v) { return v.LabelOffset == 0; }),
    };
    // The ground dot row needs this file as well: a ground made while a settings file exists
    // without ground keys starts with its dot, and the row then takes it away. The value 4 differs
    // from the 9 and the 0 that the two offset rows set.
    ecritReglages("[Tension]\nlabelOffset=4\n");  // an arrow's offset comes from the settings
    const fs::path chemin = dossier / "options.pst";
    for (const CasOption& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each row starts from an empty diagram, otherwise elements of the row before would be
        // saved along with this one.
        reinitialiseDocument();
        TObjet* o = c.cree();
        // The value is one no element starts with, else the row would prove nothing.
        ASSERT_FALSE(c.retrouve(*o));
        c.change(*o);
        ASSERT_TRUE(c.retrouve(*o));
        SauveFichier(chemin.string());
        OuvreFichier(chemin.string());
        ASSERT_GT(listeObjets.Count(), 0);
        // The pointer o belongs to the diagram from before the load, so the element is fetched
        // again from the list. It is the last one even in the arrow rows, where two junctions come
        // first.
        EXPECT_TRUE(c.retrouve(*listeObjets[listeObjets.Count() - 1]));
    }
}

// Files written before the options above were stored, or without any of them set, read and write
// back byte for byte and gain none of their keys.
TEST_F(Fichier, LesFichiersSansLesNouvellesOptionsGardentLeursOctets) {
    // An arrow whose file has no LabelOffset key takes this 4 when read. As its offset then equals
    // the remembered one, the writer leaves the key out and the bytes stay the same.
    ecritReglages("[Tension]\nlabelOffset=4\n");
    // Junctions off the 20-pixel grid are moved by the reader's snap, which this test does not judge.
    const std::set<std::string> horsGrille{"stress.pst"};
    int fichiers = 0;
    for (const auto& entree : fs::directory_iterator(VOLTARO_TEST_DATA)) {
        if (entree.path().extension() != ".pst") continue;
        SCOPED_TRACE(entree.path().string());
        const std::string octets = litFichier(entree.path());
        OuvreFichier(entree.path().string());
        const fs::path copie = dossier / entree.path().filename();
        // A save keeps the encoding of the file it replaces, so the original bytes are put in
        // place first. Saved under a fresh name, a file with accents could come out in another
        // encoding and differ for that reason alone.
        ecritFichier(copie, octets);
        SauveFichier(copie.string());
        const std::string ecrit = litFichier(copie);
        // A file listed as off the grid escapes the byte comparison but not the check on the keys
        // below.
        if (horsGrille.count(entree.path().filename().string()) == 0) {
            EXPECT_EQ(ecrit, octets);
        }
        // The leading line break ties the match to the start of a line, so a label that contains
        // such a word is not taken for a key.
        for (const char* cle : {"\nFiltre=", "\nAlim=", "\nDiode=", "\nLabelOffset="})
            EXPECT_EQ(ecrit.find(cle), std::string::npos) << cle;
        ++fichiers;
    }
    // Without this count the test would pass on a folder that holds no diagrams.
    EXPECT_GT(fichiers, 10);
}

TEST_F(Fichier, ClesAbsentesOuIllisibles) {
    OuvreOctets(crlf(R"([D0]
M=x
V=1
CourantI=oui
[T1]
M=4
Ideal=1
transistor=
[Q2]
[M3]
[N4]
C=vrai
[F5]
XD=?
[A6]
X=
A=$10
)"));
    ASSERT_EQ(listeObjets.Count(), 7);
    auto* d = element<TDipole>(0);
    auto* t = element<TTripole>(1);
    auto* q = element<TQuadripole>(2);
    auto* m = element<TMonopole>(3);
    auto* n = element<TCarrefour>(4);
    auto* f = element<TFrame>(5);
    ASSERT_TRUE(d && t && q && m && n && f);
    // M=x and CourantI=oui are not numbers, so both fields fall back to their defaults, dR and
    // false. V=1 is read as true, and the missing nom gives the default name "R".
    EXPECT_EQ(std::tie(d->Modele, d->Fnom, d->variable, d->inverseCourant),
              std::make_tuple(dR, std::string("R"), true, false));
    EXPECT_EQ(std::tie(t->Modele, t->ideal, t->french, t->ModeleTransistor),
              std::make_tuple(tSwitch, true, false, tBipolaire));
    EXPECT_EQ(std::tie(q->Modele, q->ideal, q->noyau), std::make_tuple(qTransfo, false, false));
    EXPECT_FALSE(m->connectingDot);  // no settings file: the constructor left False
    // An unreadable value gives the field's own default and not simply false: "vrai" leaves the
    // junction connected, while "oui" above left the current arrow as it was.
    EXPECT_TRUE(n->Fconnected);
    EXPECT_EQ(f->Debut, (TPointF{0, 0}));
    EXPECT_EQ(f->Fin, (TPointF{10, 10}));
    // "$10" is read as hexadecimal, hence 16. The angle is kept as read and not reduced to the
    // range 0 to 7.
    EXPECT_EQ(listeObjets[6]->Fangle, 16);
}

struct CasEnum {
    const char* section;  // one element whose enumeration field is read from the given value
    int attendu;
};

class EnumHorsBornes : public DocumentTest, public ::testing::WithParamInterface<CasEnum> {};

// Packs the enumerations of an element into one number, a decimal place for each, so that one
// comparison covers them: model 11, transistor 4 and side 2 give 1142. This works as long as the
// lower two stay below 10. A kind without enumerations gives -1, which no row expects.
int valeurEnum(const TObjet& o) {
    if (auto d = dynamic_cast<const TDipole*>(&o)) return d->Modele;
    if (auto t = dynamic_cast<const TTripole*>(&o))
        return t->Modele * 100 + t->ModeleTransistor * 10 + t->DroiteGauche;
    if (auto q = dynamic_cast<const TQuadripole*>(&o)) return q->Modele;
    if (auto m = dynamic_cast<const TMonopole*>(&o)) return m->ModeleM * 100 + m->ModeleA * 10 + m->Modele;
    return -1;
}

TEST_P(EnumHorsBornes, DevientLaPremiereValeur) {
    OuvreOctets(crlf(GetParam().section));
    ASSERT_EQ(listeObjets.Count(), 1);
    EXPECT_EQ(valeurEnum(*listeObjets[0]), GetParam().attendu) << GetParam().section;
}

// The low 8 bits of the number are kept first, then a value past the last one becomes the first.
// 257 leaves 1, which is dC; -1 leaves 255, out of range, so dR. $10B is 267 and leaves 11, -255
// leaves 1 and -2147483648 leaves 0, which makes 1110. The rows with 23 and 24 sit on either side
// of the limit for dipoles.
INSTANTIATE_TEST_SUITE_P(Valeurs, EnumHorsBornes,
                         ::testing::Values(CasEnum{"[D0]\nM=23", dGTac}, CasEnum{"[D0]\nM=24", dR},
                                           CasEnum{"[D0]\nM=257", dC},  // the low 8 bits: 1
                                           CasEnum{"[D0]\nM=-1", dR}, CasEnum{"[D0]\nM=2147483647", dR},
                                           CasEnum{"[T0]\nM=12\ntransistor=5\nDG=3", 0},
                                           CasEnum{"[T0]\nM=11\ntransistor=4\nDG=2", 1100 + 40 + 2},
                                           CasEnum{"[T0]\nM=$10B\ntransistor=-255\nDG=-2147483648",
                                                   1100 + 10},
                                           CasEnum{"[Q0]\nM=4", qTransfo}, CasEnum{"[Q0]\nM=3", qGenerique},
                                           CasEnum{"[M0]\nMasse=4\nAntenne=255\nModele=2", 0},
                                           CasEnum{"[M0]\nMasse=3\nAntenne=3\nModele=1", 300 + 30 + 1}));

TEST_F(Fichier, FlecheLitSonDecalageDansLesReglages) {
    // The arrow has no LabelOffset key, so its offset comes from the settings in the three loads.
    // Both ends may be the same element: item 0 is enough for the arrow to be kept.
    const std::string texte = crlf("[D0]\n[V1]\nOD=0\nOF=0\n");
    OuvreOctets(texte);
    EXPECT_EQ(listeObjets[1]->LabelOffset, 0);  // no settings file
    // A settings file that exists but lacks the key gives 4, unlike the missing file above, which
    // gives 0.
    ecritReglages("[Tension]\n");
    OuvreOctets(texte);
    EXPECT_EQ(listeObjets[1]->LabelOffset, 4);
    ecritReglages("[Tension]\nlabelOffset=-3\n");
    OuvreOctets(texte);
    EXPECT_EQ(listeObjets[1]->LabelOffset, -3);
}

// The remembered offset is brought into the dialog's range when an arrow takes it, so an arrow whose
// offset equals a default out of that range must keep its key: left out, it would come back moved.
TEST_F(Fichier, UnDecalageEgalAUnDefautHorsBornesRevientALaRelecture) {
    struct Cas {
        const char* reglages;
        int decalage;
    };
    for (const Cas& c : {Cas{"labelOffset=10", 10}, Cas{"labelOffset=10", 6}, Cas{"labelOffset=-9", -9},
                         Cas{"labelOffset=-9", -6}, Cas{"labelOffset=3", 3}, Cas{"labelOffset=3", -2}}) {
        SCOPED_TRACE(std::string(c.reglages) + ", offset " + std::to_string(c.decalage));
        ecritReglages(std::string("[Tension]\n") + c.reglages + "\n");
        OuvreOctets(crlf("[D0]\n[V1]\nOD=0\nOF=0\nLabelOffset=" + std::to_string(c.decalage) + "\n"));
        // The key in a diagram is taken as written, even where the remembered default would be
        // brought into range: 10 stays 10. An assertion, because the round trip below proves
        // nothing if the first load already altered the offset.
        ASSERT_EQ(listeObjets[1]->LabelOffset, c.decalage);
        // The settings are still those of the row. With a default of 10 and an arrow at 10,
        // leaving the key out would make the reader take the default after bringing it into range,
        // and the arrow would no longer be at 10.
        OuvreOctets(octetsDiagramme());
        EXPECT_EQ(listeObjets[1]->LabelOffset, c.decalage);
    }
}

TEST_F(Fichier, MasseLueAvecLesReglages) {
    // The remembered models are chosen to differ from the expected ones. If the reader took them
    // for a missing key, b would get ground model 2 instead of mTerre, and both would get monopole
    // 1 instead of mMasse.
    ecritReglages("[Masse]\nModele=2\nconnectingdot=0\n[Monopole]\nModele=1\n");
    OuvreOctets(crlf("[M0]\nMasse=1\n[M1]\nconnectingdot=1\n"));
    auto* a = element<TMonopole>(0);
    auto* b = element<TMonopole>(1);
    ASSERT_TRUE(a && b);
    // connectingdot keeps the remembered value when missing; the models take the file's or 0.
    EXPECT_EQ(std::tie(a->ModeleM, a->Modele, a->connectingDot), std::make_tuple(mTrait, mMasse, false));
    EXPECT_EQ(std::tie(b->ModeleM, b->Modele, b->connectingDot), std::make_tuple(mTerre, mMasse, true));
}

TEST_F(Fichier, FichierAbsentDonneUnSchemaVide) {
    // Gives the load something to remove. A missing file is not an error: it opens as an empty
    // diagram, unlike one that exists and cannot be read.
    ajoute(TDipole::Create(dR));
    OuvreFichier((dossier / "absent.pst").string());
    EXPECT_EQ(listeObjets.Count(), 0);
}

TEST_F(Fichier, FichierIllisibleLaisseLeSchemaOuvert) {
    auto* d = ajoute(TDipole::Create(dR));
    fs::create_directory(dossier / "dossier.pst");
    EXPECT_THROW(OuvreFichier((dossier / "dossier.pst").string()), ErreurFichier);
    ASSERT_EQ(listeObjets.Count(), 1);
    // The same pointer, not merely an equal element: the open diagram was neither cleared nor
    // rebuilt before the failure.
    EXPECT_EQ(listeObjets[0], d);
}

TEST_F(Fichier, OctetsQuelconques) {
    // Binary garbage beside an element's section, a truncated file and huge numbers load without
    // harm into something that saves and loads back the same. (Garbage alone is refused.)
    const std::string cas[] = {
        std::string("\0\xFF\xFE[\x80]\n\0=\0\n[D0]\n", 17),
        crlf(exemple).substr(0, 150),
        crlf("[D0]\nX=99999999999999999999999999999999999999999\nA=99999999999999999999\nM=-99999999999\n"
             "[L1]\nOD=0\nOF=0\nD=-2147483648\nF=2147483647\n[F2]\nXD=-3.4028235e38\nYF=1e-45\n"),
        std::string("\xFF\xFE[\0D\0]\0", 8),
    };
    for (const std::string& octets : cas) {
        OuvreOctets(octets);
        // The input itself cannot serve as the reference, since values out of range and stray
        // sections are not written back. What counts is that the first writing is stable: loading
        // it and saving again changes nothing.
        const std::string premier = octetsDiagramme();
        OuvreOctets(premier);
        EXPECT_EQ(octetsDiagramme(), premier);
    }
}

// ---------------------------------------------------------------------------------------------
// Saving

struct CasChemin {
    const char* chemin;
    const char* attendu;
};

class CheminPst : public ::testing::TestWithParam<CasChemin> {};

TEST_P(CheminPst, RemplaceOuAjouteLExtension) {
    EXPECT_EQ(cheminPst(GetParam().chemin), GetParam().attendu);
}

// The part after the last dot of the file name is replaced, so "schema.tar.gz" keeps its ".tar".
// An empty extension, as in "schema.", is replaced as well. A dot that begins the name is not one:
// ".cache" gains ".pst" instead of becoming it.
INSTANTIATE_TEST_SUITE_P(Chemins, CheminPst,
                         ::testing::Values(CasChemin{"/d/schema", "/d/schema.pst"},
                                           CasChemin{"/d/schema.pst", "/d/schema.pst"},
                                           CasChemin{"/d/schema.txt", "/d/schema.pst"},
                                           CasChemin{"/d/schema.tar.gz", "/d/schema.tar.pst"},
                                           CasChemin{"/d.v2/schema", "/d.v2/schema.pst"},  // the folder's dot
                                           CasChemin{"schema.", "schema.pst"},
                                           CasChemin{"/d/.cache", "/d/.cache.pst"}));

TEST_F(Fichier, SauverRemplaceToutLAncienContenuEtGardeSonEncodage) {
    const fs::path chemin = dossier / "ancien.pst";
    // The old file is a diagram, so saving as "ancien.txt" may replace it. Its lone \xE9 bytes are
    // not valid UTF-8 and mark it as Windows-1252. The [Z9] section is there to disappear.
    ecritFichier(chemin, "[D0]\r\nX=20\r\nnom=\xE9t\xE9\r\n[Z9]\r\nk=1\r\n");
    auto* t = ajoute(TTexte::Create("été"));
    t->FPointF = {20, 20};
    EXPECT_EQ(SauveFichier((dossier / "ancien.txt").string()), chemin.string());
    // The label was given in UTF-8 and comes out with \xE9, in the encoding of the replaced file.
    // None of the old sections is left.
    EXPECT_EQ(litFichier(chemin), "[A0]\r\nX=20\r\nY=20\r\nA=0\r\nnom=\xE9t\xE9\r\n\r\n");
}

TEST_F(Fichier, SauverGardeUnFichierUtf8) {
    const fs::path chemin = dossier / "utf8.pst";
    ecritFichier(chemin, "[A0]\r\nnom=été\r\n");
    ajoute(TTexte::Create("ü"));
    SauveFichier(chemin.string());
    // "ü" would fit Windows-1252 too, but the old file was UTF-8 without a byte-order mark, and
    // the new one is the same.
    EXPECT_EQ(litFichier(chemin), "[A0]\r\nX=0\r\nY=0\r\nA=0\r\nnom=ü\r\n\r\n");
}

TEST_F(Fichier, SauverUnLibelleHorsWindows1252) {
    ajoute(TTexte::Create("10 Ω"));
    const std::string chemin = SauveFichier((dossier / "omega").string());
    // There is no old file whose encoding could be kept, and Ω does not exist in Windows-1252. The
    // text is therefore written as UTF-8, and the byte-order mark lets the reader recognise it.
    EXPECT_EQ(litFichier(chemin), "\xEF\xBB\xBF[A0]\r\nX=0\r\nY=0\r\nA=0\r\nnom=10 Ω\r\n\r\n");
    OuvreFichier(chemin);
    EXPECT_EQ(listeObjets[0]->Fnom, "10 Ω");
}

TEST_F(Fichier, SauvegardeEchoueeLaisseLAncienFichier) {
    const fs::path chemin = dossier / "schema.pst";
    ajoute(TCarrefour::Create());
    SauveFichier(chemin.string());
    const std::string ancien = litFichier(chemin);
    // Two thousand dipoles take far more than the 4096 bytes allowed below, so the write is sure
    // to fail after it has begun.
    for (int i = 0; i < 2000; ++i) ajoute(TDipole::Create(dR));

    // Keeps a copy of the error beyond the handler, so that the checks run when the size limit,
    // which lives inside the try block, is gone.
    std::optional<ErreurFichier> erreur;
    try {
        const LimiteTailleFichier limite(4096);
        SauveFichier(chemin.string());
    } catch (const ErreurFichier& e) {
        erreur = e;
    }

    ASSERT_TRUE(erreur.has_value());
    EXPECT_EQ(erreur->chemin(), chemin.string());
    EXPECT_EQ(erreur->raison(), std::strerror(EFBIG));
    EXPECT_EQ(litFichier(chemin), ancien);
    // One entry in the folder: the old file is there and no temporary file was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 1);
}

TEST_F(Fichier, SauverDansUnDossierAbsent) {
    ajoute(TCarrefour::Create());
    const std::string chemin = (dossier / "absent" / "s.pst").string();
    try {
        SauveFichier(chemin);
        FAIL() << "saved into a missing folder";
    } catch (const ErreurFichier& e) {
        // The error names the path the caller asked for, and the missing folder is not created on
        // the way.
        EXPECT_EQ(e.chemin(), chemin);
        EXPECT_EQ(e.raison(), std::strerror(ENOENT));
    }
}

// What cannot be a diagram is refused at once, with the file's name and the reason, and the open
// diagram stays: never a wait on a pipe nobody writes, never an endless read of a device.
TEST_F(Fichier, FichiersRefusesParLeChargeur) {
    auto* d = ajoute(TDipole::Create(dR));
    // Opening a pipe for reading normally waits until someone opens it for writing. The loader has
    // to find out what it is without that wait, or the test would hang instead of failing.
    ASSERT_EQ(::mkfifo((dossier / "tube.pst").c_str(), 0600), 0);
    // The two links lead to each other. The first can be made before the second exists because a
    // symbolic link does not need its target.
    fs::create_symlink("boucle2.pst", dossier / "boucle1.pst");
    fs::create_symlink("boucle1.pst", dossier / "boucle2.pst");
    { std::ofstream grand(dossier / "grand.pst"); }
    // One byte more than 64 MB, that is 67108865 bytes, so the limit itself is tested and not
    // merely a very large file.
    fs::resize_file(dossier / "grand.pst", (64u << 20) + 1);  // sparse: no disk used
    struct Cas {
        std::string chemin;
        std::string raison;
    };
    for (const Cas& c :
         {Cas{(dossier / "tube.pst").string(), "not a regular file"}, Cas{"/dev/zero", "not a regular file"},
          Cas{(dossier / "boucle1.pst").string(), std::strerror(ELOOP)},
          Cas{(dossier / "grand.pst").string(), "larger than 64 MB, the most the program loads"}}) {
        try {
            OuvreFichier(c.chemin);
            ADD_FAILURE() << c.chemin << " was loaded";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.chemin(), c.chemin);
            EXPECT_EQ(e.raison(), c.raison);
        }
        ASSERT_EQ(listeObjets.Count(), 1);
        EXPECT_EQ(listeObjets[0], d);
    }
}

TEST_F(Fichier, DossierSansDroitDeParcours) {
    // Run as an ordinary user because an administrator passes permission checks. The folder is
    // made inside the call so that this user owns it and the owner's rights set below are the ones
    // that apply.
    sansPrivileges([this] {
        fs::create_directory(dossier / "ferme");
        ecritFichier(dossier / "ferme" / "s.pst", crlf("[D0]\n"));
        // Without the execute right the folder's names can be listed but nothing in it can be
        // opened. The loader must report this and not mistake it for a missing file, which would
        // open as an empty diagram.
        fs::permissions(dossier / "ferme", fs::perms::owner_read | fs::perms::owner_write);
        const std::string chemin = (dossier / "ferme" / "s.pst").string();
        try {
            OuvreFichier(chemin);
            ADD_FAILURE() << "read through a folder without search permission";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.chemin(), chemin);
            EXPECT_EQ(e.raison(), std::strerror(EACCES));
        }
        // Gives the rights back, because the content of the folder could not be removed without
        // them when the test's files are cleaned up.
        fs::permissions(dossier / "ferme", fs::perms::owner_all);
    });
}

// A diagram placed where TeX cannot reach gives a clear error, and nothing is handed over.
TEST_F(Fichier, CoordonneesHorsDePorteeDeTeX) {
    // Collects what the exports hand to the clipboard. It must still be empty after both failures:
    // an export that stops half way may not deliver a partial picture.
    std::vector<std::string> remis;
    puitsPressePapier = [&remis](const std::string& t) { remis.push_back(t); };
    OuvreOctets(crlf("[D0]\nX=100\nY=100\n[D1]\nX=3e38\nY=100\n"));
    for (void (*exporte)() : {schemaPST, schemaTikz}) {
        try {
            exporte();
            ADD_FAILURE() << "exported";
        } catch (const ErreurExport& e) {
            // The message counts elements from 1, so the far dipole, item 1 of the list, is
            // "element 2".
            EXPECT_NE(std::string(e.what()).find("element 2"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("16000 cm"), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(remis.empty());
    OuvreOctets(crlf("[D0]\nX=100\nY=100\n[D1]\nX=639000\nY=100\n"));  // just below 16000 cm
    schemaTikz();
    EXPECT_EQ(remis.size(), 1u);
    // The function refers to the local vector, which ends with this test, so it must not stay
    // installed for a later export.
    puitsPressePapier = nullptr;
}

}  // namespace
