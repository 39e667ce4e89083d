// The TikZ direction pass finds, on diagrams where many elements meet at few nodes, the same dipoles
// entered by terminal 2 as the pass as first written (tools/sens_tikz_ancien.h), which rescanned each
// node at every step: which element a chain goes on with depends on the order the node's elements
// were drawn in, on tripoles and transformers that stay to draw after one terminal is done, and on
// named junctions the dipoles' ends draw, so the answer is only known by running the old walk.
#include <string>
#include <unordered_set>
#include <vector>

#include "display/dialecte.h"
#include "display/scene.h"
#include "fixture.h"
#include "model/affichage.h"
#include "schema_realiste.h"
#include "sens_tikz_ancien.h"

namespace {

using schema_realiste::element;

// A diagram with few hubs: elements of every kind, placed on a few points, joined by wires between
// terminals picked among a handful of elements, so each node gathers many elements in a mixed order.
void construitEnEtoile(int elements, int moyeux, unsigned graine) {
    unsigned etat = graine * 2654435761u + 7;
    const auto hasard = [&etat](unsigned n) {
        etat = etat * 1664525u + 1013904223u;
        return (etat >> 8) % n;
    };
    std::vector<TObjet*> faits;
    while (listeObjets.Count() < elements) {
        TObjet* o = nullptr;
        switch (hasard(7)) {
            case 0:
            case 1:
                o = element(TDipole::Create(static_cast<gDipole>(hasard(nombreDipoles))));
                break;
            case 2: {
                TTripole* t = element(TTripole::Create(static_cast<gTripole>(hasard(nombreTripoles))));
                t->ModeleTransistor = static_cast<gTransistor>(hasard(nombreTransistors));
                o = t;
                break;
            }
            case 3:
                o = element(TQuadripole::Create(static_cast<gQuadripole>(hasard(nombreQuadripoles))));
                break;
            case 4:
                o = element(TMonopole::Create());
                break;
            default: {
                TCarrefour* j = element(TCarrefour::Create());
                if (hasard(2) == 0) j->Fnom = "A";
                o = j;
                break;
            }
        }
        o->SetPosition(20 * static_cast<float>(hasard(3)), 20 * static_cast<float>(hasard(3)));
        o->Fangle = static_cast<int>(hasard(8));
        faits.push_back(o);
        // Two wires per element on average, each from a terminal of a hub to one of any element.
        for (unsigned f = hasard(5); f > 0; --f) {
            TObjet* moyeu = faits[hasard(std::min<unsigned>(static_cast<unsigned>(moyeux), faits.size()))];
            TObjet* autre = faits[hasard(static_cast<unsigned>(faits.size()))];
            if (hasard(2) == 0) std::swap(moyeu, autre);
            schema_realiste::relie(moyeu, 1 + static_cast<int>(hasard(4)), autre,
                                   1 + static_cast<int>(hasard(4)));
        }
    }
}

// Junctions piled on the two terminals of a resistor, some named, and resistors on that one place,
// either way round, each wired to a junction under one terminal or both: two nodes, each holding
// many junctions and many resistors' ends, dipoles running from one to the other and wires leaving.
void construitPiles(int elements, unsigned graine) {
    unsigned etat = graine * 2654435761u + 3;
    const auto hasard = [&etat](unsigned n) {
        etat = etat * 1664525u + 1013904223u;
        return (etat >> 8) % n;
    };
    TDipole* modele = element(TDipole::Create(dR));
    modele->SetPosition(200, 200);
    const TPointF bouts[2] = {modele->getBorne(1), modele->getBorne(2)};
    std::vector<TObjet*> piles[2];
    while (listeObjets.Count() < elements) {
        const unsigned cote = hasard(2);
        if (hasard(3) == 0 && !piles[0].empty() && !piles[1].empty()) {
            TDipole* r = element(TDipole::Create(dR));
            r->Fangle = 4 * static_cast<int>(cote);
            r->SetPosition(200, 200);
            // Terminal b sits on pile b - 1 when the resistor is not turned, on the other one else.
            for (int b = 1; b <= 2; ++b) {
                const auto& pile = piles[(static_cast<unsigned>(b - 1) + cote) % 2];
                if (b == 1 || hasard(2) == 0)
                    schema_realiste::relie(pile[hasard(static_cast<unsigned>(pile.size()))], 1, r, b);
            }
        } else if (hasard(4) == 0 && !piles[cote].empty()) {
            // A wire away from the pile, so a chain that reaches it may leave by something else
            // than a dipole.
            TCarrefour* loin = element(TCarrefour::Create());
            loin->SetPosition(500, 100 + 20 * static_cast<float>(hasard(10)));
            schema_realiste::relie(piles[cote][hasard(static_cast<unsigned>(piles[cote].size()))], 1, loin,
                                   1);
        } else {
            TCarrefour* j = element(TCarrefour::Create());
            j->SetPosition(bouts[cote].X, bouts[cote].Y);
            if (hasard(2) == 0) j->Fnom = "N";
            piles[cote].push_back(j);
        }
    }
}

struct Cas {
    const char* nom;
    void (*construit)(unsigned graine);
};

class SensTikzNoeudPartage : public DocumentTest, public ::testing::WithParamInterface<Cas> {};

TEST_P(SensTikzNoeudPartage, EntreLesDipolesParLaMemeBorneQueLePasseQuiBalayait) {
    modeTikz = true;
    std::size_t parLaBorne2 = 0, dipoles = 0;
    for (unsigned graine = 1; graine <= 40; ++graine) {
        reinitialiseDocument();
        GetParam().construit(graine);
        decouvreNoeuds();
        const std::unordered_set<const TObjet*> attendu = sens_tikz_ancien::entresParLaBorne2();
        calculeDepartsTikz();
        ASSERT_EQ(entresParLaBorne2, attendu) << "seed " << graine;
        parLaBorne2 += attendu.size();
        for (const TObjet* o : listeObjets) dipoles += o->genreObjet() == Un_dipole;
    }
    modeTikz = false;
    // Both answers occur, so the comparison says something about each.
    EXPECT_GT(parLaBorne2, 0u);
    EXPECT_LT(parLaBorne2, dipoles);
}

const Cas cas[] = {
    {"EtoilePetite", [](unsigned g) { construitEnEtoile(30, 2, g); }},
    {"EtoileMoyenne", [](unsigned g) { construitEnEtoile(200, 4, g); }},
    {"EtoileUnMoyeu", [](unsigned g) { construitEnEtoile(120, 1, g); }},
    {"Piles", [](unsigned g) { construitPiles(150, g); }},
    {"AuHasard", [](unsigned g) { schema_realiste::construitAuHasard(300, g); }},
};

// A named junction at the node a dipole's path arrives at is drawn by that path's end mark, even when
// the path goes on from there by a wire and leaves the junction behind: it starts no path of its own
// later, which would run into a second resistor there by terminal 2. That resistor's own turn comes
// after and starts at terminal 1.
TEST_F(DocumentTest, UneJonctionNommeeOuArriveUnDipoleNeDemarrePasDeChemin) {
    modeTikz = true;
    TDipole* d = element(TDipole::Create(dR));
    d->SetPosition(200, 200);
    const TPointF arrivee = d->getBorne(2);
    TCarrefour* sansNom = element(TCarrefour::Create());
    sansNom->SetPosition(arrivee.X, arrivee.Y);
    schema_realiste::relie(sansNom, 1, d, 2);
    TCarrefour* loin = element(TCarrefour::Create());
    loin->SetPosition(500, 60);
    schema_realiste::relie(sansNom, 1, loin, 1);  // the path goes on by this wire
    TCarrefour* nommee = element(TCarrefour::Create());
    nommee->SetPosition(arrivee.X, arrivee.Y);
    nommee->Fnom = "N";
    TDipole* x = element(TDipole::Create(dR));
    x->SetPosition(200, 200);
    schema_realiste::relie(nommee, 1, x, 2);
    decouvreNoeuds();
    ASSERT_EQ(&x->getNoeud(2), &d->getNoeud(2)) << "both resistors end on the junctions' node";
    ASSERT_EQ(&nommee->getNoeud(1), &d->getNoeud(2));
    calculeDepartsTikz();
    EXPECT_EQ(entresParLaBorne2, sens_tikz_ancien::entresParLaBorne2());
    EXPECT_FALSE(entresParLaBorne2.contains(x));
    EXPECT_FALSE(entresParLaBorne2.contains(d));
    modeTikz = false;
}

INSTANTIATE_TEST_SUITE_P(Formes, SensTikzNoeudPartage, ::testing::ValuesIn(cas),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

}  // namespace
