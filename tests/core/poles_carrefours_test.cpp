// The pole of a named junction in the CircuiTikZ text: drawn once at the junction's node, by the end
// mark of a path that ends there (a dipole's or a voltage arrow's) or, when none does, by the
// junction's own line, filled when the junction is connected and open when it is not.
//
// Coordinates are worked out by hand: the export origin is the lower-left corner of the diagram
// rounded outward to 40 pixels, 40 pixels make one unit and y grows upward.
#include <functional>
#include <string>

#include "fixture.h"
#include "latex/latex.h"

namespace {

class PolesCarrefours : public DocumentTest {
protected:
    void TearDown() override {
        puitsPressePapier = nullptr;
        DocumentTest::TearDown();
    }

    static std::string exporte() {
        std::string texte;
        puitsPressePapier = [&texte](const std::string& t) { texte = t; };
        schemaTikz();
        puitsPressePapier = nullptr;
        return texte;
    }
};

TDipole* dipole(gDipole m, float x, float y, const std::string& nom) {
    auto* d = ajoute(TDipole::Create(m));
    d->FPointF = {x, y};
    d->Fnom = nom;
    return d;
}

TCarrefour* carrefour(float x, float y, const std::string& nom, bool connecte) {
    auto* k = ajoute(TCarrefour::Create());
    k->FPointF = {x, y};
    k->Fnom = nom;
    k->Fconnected = connecte;
    return k;
}

void fleche(TObjet* debut, TObjet* fin) {
    auto* u = ajoute(TTension::Create());
    u->Debut = debut;
    u->BorneDebut = 1;
    u->Fin = fin;
    u->BorneFin = 1;
    u->Fnom = "U";
}

struct CasPole {
    const char* nom;
    bool droite;  // straight voltage arrows
    std::function<void()> construit;
    const char* texte;  // between \begin{tikzpicture} and \end{tikzpicture}
};

TEST_F(PolesCarrefours, UnSeulPoleAuNoeudDuCarrefourNomme) {
    const CasPole cas[] = {
        // The wire bends on its way to the resistor: the junction's node is no end of the resistor.
        {"atteint par un fil, connecte", false,
         [] {
             TCarrefour* a = carrefour(200, 100, "A", true);
             fil(a, 1, nullptr, 2)->Fin = dipole(dR, 100, 140, "R");
         },
         R"(\draw (3,1.5) node[circ]{} node[right]{$A$} ;
\draw  (3,1.5) -- (3,0.5) to [R,l=$R$]  (0,0.5)  ;
)"},
        {"atteint par un fil, ouvert", false,
         [] {
             TCarrefour* a = carrefour(200, 100, "A", false);
             fil(a, 1, nullptr, 2)->Fin = dipole(dR, 100, 140, "R");
         },
         R"(\draw (3,1.5) node[ocirc]{} node[right]{$A$} ;
\draw  (3,1.5) -- (3,0.5) to [R,l=$R$]  (0,0.5)  ;
)"},
        {"atteint par rien, ouvert", false, [] { carrefour(200, 100, "A", false); },
         R"(\draw (0,0.5) node[ocirc]{} node[right]{$A$} ;
)"},
        {"atteint par rien, connecte", false, [] { carrefour(200, 100, "A", true); },
         R"(\draw (0,0.5) node[circ]{} node[right]{$A$} ;
)"},
        // The resistor comes after the junction in the list: its end mark is written after the
        // junction's line.
        {"bout d'un dipole plus loin dans la liste", false,
         [] {
             TCarrefour* a = carrefour(160, 100, "A", false);
             fil(dipole(dR, 100, 100, "R"), 2, a, 1);
         },
         R"(\draw (2,0.5) node[right]{$A$} ;
\draw  (2,0.5) to [R,l=$R$,o-]  (0,0.5)  ;
)"},
        {"bout d'un dipole plus tot dans la liste", false,
         [] {
             TDipole* r = dipole(dR, 100, 100, "R");
             fil(r, 2, carrefour(160, 100, "A", true), 1);
         },
         R"(\draw (2,0.5) node[right]{$A$} ;
\draw  (0,0.5) to [R,l=$R$,-*]  (2,0.5)  ;
)"},
        {"bout d'une fleche courbe", false,
         [] {
             TCarrefour* a = carrefour(100, 100, "A", true);
             fleche(carrefour(200, 200, "", false), a);
         },
         R"(\draw (0.5,2.5) node[right]{$A$} ;
\draw node (A) at  (3,0) {} node (B) at  (0.5,2.5) {} (A) to[open,v>=$U$,o-*] (B);
)"},
        {"bout d'une fleche droite", true,
         [] {
             TCarrefour* a = carrefour(100, 100, "A", false);
             fleche(a, carrefour(200, 200, "", true));
         },
         R"(\draw (0.5,2.5) node[right]{$A$} ;
\draw node[ocirc] (A) at  (0.5,2.5) {} node[circ] (B) at  (3,0) {}[->,>=latex] (0.68,2.32) -- (2.82,0.18) node[midway,sloped] {$U$};
)"},
        // Two named junctions on one node show one pole, the last one's, as an end mark would.
        {"deux carrefours nommes sur un noeud", false,
         [] {
             carrefour(200, 100, "A", true);
             carrefour(200, 100, "B", false);
         },
         R"(\draw (0,0.5) node[right]{$A$} ;
\draw (0,0.5) node[ocirc]{} node[right]{$B$} ;
)"},
    };
    for (const CasPole& c : cas) {
        reinitialiseDocument();
        straight = c.droite;
        c.construit();
        EXPECT_EQ(exporte(), std::string("\\begin{tikzpicture}\n") + c.texte + "\\end{tikzpicture}") << c.nom;
    }
}

}  // namespace
