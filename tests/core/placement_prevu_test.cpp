// The layout's moves foreseen before a wire joins the diagram: each case builds a small diagram and
// the elements its pending click would add; the forecast must name the elements the real addition
// and its paints then move, with their final points, and leave the diagram as it found it.
#include "display/placement_prevu.h"

#include <functional>
#include <memory>
#include <vector>

#include "display/canvas.h"
#include "display/scene.h"
#include "fixture.h"

namespace {

template <typename T>
T* place(std::unique_ptr<T> o, TPointF p) {
    o->FPointF = p;
    return ajoute(std::move(o));
}

// What a click adds, not yet in the list: built by each case, owned here until it joins.
struct Ajouts {
    std::vector<std::unique_ptr<TObjet>> objets;
    template <typename T>
    T* ajoute(std::unique_ptr<T> o) {
        T* brut = o.get();
        objets.push_back(std::move(o));
        return brut;
    }
    Tlien* fil(TObjet* debut, int bd, TObjet* fin, int bf) {
        Tlien* l = ajoute(Tlien::Create());
        l->Debut = debut;
        l->BorneDebut = bd;
        l->Fin = fin;
        l->BorneFin = bf;
        return l;
    }
    std::vector<const TObjet*> pointeurs() const {
        std::vector<const TObjet*> r;
        for (const auto& o : objets) r.push_back(o.get());
        return r;
    }
};

// The paints the editor runs after a click, until the diagram stops moving.
void peintJusquAuRepos() {
    TCanvasMuet muet(840, 1160);
    for (int tour = 0; tour < 8; ++tour) {
        std::vector<TPointF> avant;
        for (const TObjet* o : listeObjets) avant.push_back(o->Point());
        DessineSchema(muet, nullptr);
        bool bouge = false;
        for (int i = 0; i < listeObjets.Count(); ++i) bouge = bouge || listeObjets[i]->Point() != avant[i];
        if (!bouge) break;
    }
    canvasCourant = nullptr;
}

std::vector<TPointF> points() {
    std::vector<TPointF> r;
    for (const TObjet* o : listeObjets) r.push_back(o->Point());
    return r;
}

std::vector<TPointF> pointsNoeuds() {
    std::vector<TPointF> r;
    for (int k = 0; k < listeNoeuds.Count(); ++k) r.push_back(listeNoeuds[k].FPointF);
    return r;
}

struct Attendu {
    int indice;  // in listeObjets
    TPointF point;
};

struct CasPrevu {
    const char* nom;
    // Builds the diagram and what the click adds; answers nothing.
    std::function<void(Ajouts&)> construit;
    std::vector<Attendu> attendus;
};

void PrintTo(const CasPrevu& c, std::ostream* os) {
    *os << c.nom;
}

class PlacementPrevu : public DocumentTest, public ::testing::WithParamInterface<CasPrevu> {};

TEST_P(PlacementPrevu, ForeseesWhatTheClickAndItsPaintsMove) {
    const CasPrevu& c = GetParam();
    Ajouts ajouts;
    c.construit(ajouts);
    peintJusquAuRepos();  // the diagram as the screen shows it before the click
    const std::vector<TPointF> avant = points();
    const std::vector<TPointF> noeudsAvant = pointsNoeuds();

    const std::vector<TPlacementPrevu> prevus = placementsPrevus(ajouts.pointeurs());

    EXPECT_EQ(points(), avant) << "the forecast moved the diagram";
    EXPECT_EQ(pointsNoeuds(), noeudsAvant) << "the forecast left its own nodes behind";
    EXPECT_EQ(canvasCourant, nullptr);
    ASSERT_EQ(prevus.size(), c.attendus.size());
    for (std::size_t i = 0; i < prevus.size(); ++i) {
        EXPECT_EQ(prevus[i].objet, listeObjets[c.attendus[i].indice]) << i;
        EXPECT_EQ(prevus[i].point, c.attendus[i].point) << i;
    }

    // The click itself: what the forecast said, and nothing else, moves.
    std::vector<TObjet*> diagramme(listeObjets.begin(), listeObjets.end());
    for (auto& o : ajouts.objets) ajoute(std::move(o));
    peintJusquAuRepos();
    for (std::size_t i = 0; i < diagramme.size(); ++i) {
        TPointF voulu = avant[i];
        for (const TPlacementPrevu& p : prevus)
            if (p.objet == diagramme[i]) voulu = p.point;
        if (diagramme[i]->genreObjet() == Un_lien || diagramme[i]->genreObjet() == Une_tension) continue;
        EXPECT_EQ(diagramme[i]->Point(), voulu) << "element " << i;
    }
}

// What a paint writes that a file keeps, element by element.
struct Place {
    TPointF point;
    int angle;
    bool operator==(const Place&) const = default;
};
std::vector<Place> places() {
    std::vector<Place> r;
    for (const TObjet* o : listeObjets) r.push_back({o->Point(), o->Fangle});
    return r;
}

// The same layout run on the diagram once the click's elements joined it, as the editor runs it
// after an edit: it moves what the forecast said, names every element it changed with its state
// from before, and leaves nothing for a paint to move.
TEST_P(PlacementPrevu, TheLayoutOfTheDiagramNamesWhatItChangedWithItsStateBefore) {
    const CasPrevu& c = GetParam();
    Ajouts ajouts;
    c.construit(ajouts);
    peintJusquAuRepos();
    const std::vector<TPlacementPrevu> prevus = placementsPrevus(ajouts.pointeurs());
    for (auto& o : ajouts.objets) ajoute(std::move(o));
    const std::vector<Place> avant = places();

    const std::vector<TAvantDisposition> changes = disposeSchema();

    EXPECT_EQ(canvasCourant, nullptr);
    ASSERT_EQ(listeObjets.Count(), static_cast<int>(avant.size()));
    const std::vector<Place> apres = places();
    std::size_t suivant = 0;  // the changes come in list order
    for (int i = 0; i < listeObjets.Count(); ++i) {
        const TObjet* o = listeObjets[i];
        const auto k = static_cast<std::size_t>(i);
        for (const TPlacementPrevu& p : prevus) {
            if (p.objet == o) {
                EXPECT_EQ(o->Point(), p.point) << "element " << i;
            }
        }
        if (apres[k] == avant[k]) continue;
        ASSERT_LT(suivant, changes.size()) << "element " << i << " changed unnamed";
        EXPECT_EQ(changes[suivant].objet, o) << "element " << i;
        EXPECT_EQ(changes[suivant].avant->Point(), avant[k].point) << "element " << i;
        EXPECT_EQ(changes[suivant].avant->Fangle, avant[k].angle) << "element " << i;
        EXPECT_EQ(changes[suivant].avant->genreObjet(), o->genreObjet());
        ++suivant;
    }
    EXPECT_EQ(suivant, changes.size()) << "named elements that did not change";
    EXPECT_GE(changes.size(), prevus.size());
    peintJusquAuRepos();
    EXPECT_EQ(places(), apres) << "left something for the paint to move";
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PlacementPrevu,
    ::testing::Values(
        // The source wired to one junction; the pending wire reaches a second one in line: it goes
        // between them.
        CasPrevu{"deuxiemeJonction",
                 [](Ajouts& a) {
                     TCarrefour* j1 = place(TCarrefour::Create(), {40, 100});
                     TDipole* v = place(TDipole::Create(dGT), {100, 100});
                     TCarrefour* j2 = place(TCarrefour::Create(), {200, 100});
                     fil(j1, 1, v, 1);
                     a.fil(v, 2, j2, 1);
                 },
                 {{1, {120, 100}}}},
        // The same with an arrow from the source's free terminal to a resistor: the arrow follows
        // the terminal onto the second junction, and turns.
        CasPrevu{"flecheSurLaSource",
                 [](Ajouts& a) {
                     TCarrefour* j1 = place(TCarrefour::Create(), {40, 100});
                     TDipole* v = place(TDipole::Create(dGT), {100, 100});
                     TCarrefour* j2 = place(TCarrefour::Create(), {200, 100});
                     TDipole* r = place(TDipole::Create(dR), {100, 200});
                     fil(j1, 1, v, 1);
                     auto fleche = TTension::Create();
                     fleche->Debut = v;
                     fleche->BorneDebut = 2;
                     fleche->Fin = r;
                     fleche->BorneFin = 1;
                     ajoute(std::move(fleche));
                     a.fil(v, 2, j2, 1);
                 },
                 {{1, {120, 100}}}},
        // The second junction is the one the click makes on empty space.
        CasPrevu{"jonctionDuClic",
                 [](Ajouts& a) {
                     TCarrefour* j1 = place(TCarrefour::Create(), {40, 100});
                     TDipole* r = place(TDipole::Create(dR), {100, 100});
                     fil(j1, 1, r, 1);
                     TCarrefour* j2 = a.ajoute(TCarrefour::Create());
                     j2->FPointF = {240, 100};
                     a.fil(r, 2, j2, 1);
                 },
                 {{1, {140, 100}}}},
        // A potentiometer goes between its junctions as a dipole does; the resistor already between
        // its own stays.
        CasPrevu{"potentiometre",
                 [](Ajouts& a) {
                     TCarrefour* j1 = place(TCarrefour::Create(), {40, 100});
                     TTripole* p = place(TTripole::Create(tpotar), {100, 100});
                     TCarrefour* j2 = place(TCarrefour::Create(), {40, 300});
                     TDipole* r = place(TDipole::Create(dR), {100, 300});
                     TCarrefour* j3 = place(TCarrefour::Create(), {160, 300});
                     fil(j1, 1, p, 1);
                     fil(j2, 1, r, 1);
                     fil(r, 2, j3, 1);
                     TCarrefour* j4 = a.ajoute(TCarrefour::Create());
                     j4->FPointF = {260, 100};
                     a.fil(p, 2, j4, 1);
                 },
                 {{1, {150, 100}}}},
        // A wire between two resistors' terminals: no junction at either end, nothing moves.
        CasPrevu{"entreResistances",
                 [](Ajouts& a) {
                     TDipole* r1 = place(TDipole::Create(dR), {100, 100});
                     TDipole* r2 = place(TDipole::Create(dR), {220, 160});
                     a.fil(r1, 2, r2, 1);
                 },
                 {}},
        // Both ends on one junction: wired to itself, the element stays where the user put it.
        CasPrevu{"surLuiMeme",
                 [](Ajouts& a) {
                     TCarrefour* j = place(TCarrefour::Create(), {40, 100});
                     TDipole* v = place(TDipole::Create(dR), {100, 100});
                     fil(j, 1, v, 1);
                     a.fil(v, 2, j, 1);
                 },
                 {}}),
    [](const ::testing::TestParamInfo<CasPrevu>& i) { return std::string(i.param.nom); });

}  // namespace
