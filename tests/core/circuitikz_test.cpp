// CircuiTikZ emission of every kind, checked on the whole text that the diagram export hands to the
// clipboard: chaining of pieces into one \draw line, continuations at far ends, end marks, node
// shapes and their anchors, and the shape code of every dipole model.
//
// Every expected coordinate is worked out by hand from the element positions: the export origin is
// the lower-left corner of the diagram rounded outward to 40 pixels, 40 pixels make one unit and y
// grows upward.
#include <functional>
#include <string>

#include "fixture.h"
#include "latex/latex.h"

namespace {

class Circuitikz : public DocumentTest {
protected:
    void TearDown() override {
        puitsPressePapier = nullptr;
        DocumentTest::TearDown();
    }

    // The text that schemaTikz puts on the clipboard.
    static std::string exporte() {
        std::string texte;
        puitsPressePapier = [&texte](const std::string& t) { texte = t; };
        schemaTikz();
        puitsPressePapier = nullptr;
        return texte;
    }

    TDipole* dipole(gDipole m, float x, float y, const std::string& nom, int angle = 0) {
        auto* d = ajoute(TDipole::Create(m));
        d->FPointF = {x, y};
        d->Fnom = nom;
        d->Fangle = angle;
        return d;
    }
    TCarrefour* carrefour(float x, float y, const std::string& nom = "", bool connecte = true,
                          int angle = 0) {
        auto* k = ajoute(TCarrefour::Create());
        k->FPointF = {x, y};
        k->Fnom = nom;
        k->Fconnected = connecte;
        k->Fangle = angle;
        return k;
    }
    TMonopole* masse(float x, float y, gMasse modele = mTerre) {
        auto* m = ajoute(TMonopole::Create());
        m->FPointF = {x, y};
        m->ModeleM = modele;
        return m;
    }
};

// The node coordinate carries its own spaces: two after \draw, and a padded end before " ;". The
// export switches the document to TikZ and leaves no PSTricks lines behind.
TEST_F(Circuitikz, ResistanceSeuleUneLigneDeBorneABorne) {
    dipole(dR, 100, 100, "R_1");
    ASSERT_FALSE(modeTikz);
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw  (0,0.5) to [R,l=$R_1$]  (1,0.5)  ;
\end{tikzpicture})");
    EXPECT_TRUE(modeTikz);
    EXPECT_TRUE(listeLatex.empty());
}

// With nothing to bound it, the origin stays where the search for the lower-left corner starts.
TEST_F(Circuitikz, DiagrammeVideSansLigne) {
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\end{tikzpicture})");
    EXPECT_EQ(origineX, 1920);
    EXPECT_EQ(origineY, 0);
}

// R on one row, C on the next: the wire between them bends at x = 150, and the whole chain is one
// path.
TEST_F(Circuitikz, ResistanceFilCapaciteEnUneSeuleLigne) {
    TDipole* r = dipole(dR, 100, 100, "R");
    auto* w = fil(r, 2, nullptr, 1);
    w->Fin = dipole(dC, 200, 180, "C");
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw  (0,2.5) to [R,l=$R$]  (1.75,2.5) -- (1.75,0.5) to [C,l=$C$]  (3.5,0.5)  ;
\end{tikzpicture})");
}

// C comes first in the list and ends at the wire's far end: the wire is written backward and the
// resistor after it from its terminal 2, so its voltage arrow turns round.
TEST_F(Circuitikz, FilAtteintParSonExtremite) {
    TDipole* c = dipole(dC, 240, 180, "C");
    c->courant = "I";
    auto* w = fil(nullptr, 2, c, 2);
    TDipole* r = dipole(dR, 100, 100, "R");
    r->tension = "U";
    w->Debut = r;
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw  (3.5,0.5) to [C,l=$C$,i<=$I$]  (5.5,0.5) -- (5.5,2.5) to [R,l=$R$,v>=$U$]  (0,2.5)  ;
\end{tikzpicture})");
}

// A path that enters a polarised element at its terminal 2 turns the symbol back, so the diode still
// conducts from terminal 1 to terminal 2 and the source keeps its sign; a resistor needs nothing.
TEST_F(Circuitikz, UnElementPolariseParcouruALEnversEstRetourne) {
    const struct {
        gDipole modele;
        const char* suite;  // the path after the resistor, reaching the element at its terminal 2
    } cas[] = {
        {dDiode, "(4.25,2.5) -- (4.25,0.5) to [Do,invert,l=$X$]  (2.75,0.5)"},
        {dLed, "(4.25,2.5) -- (4.25,0.5) to [leDo,invert,l=$X$]  (2.75,0.5)"},
        {dGT, "(4.5,2.5) -- (4.5,0.5) to [V,invert,l=$X$]  (2.5,0.5)"},
        {dBat, "(4.5,2.5) -- (4.5,0.5) to [battery,invert,l=$X$]  (2.5,0.5)"},
        {dR, "(4.5,2.5) -- (4.5,0.5) to [R,l=$X$]  (2.5,0.5)"},
        {dLampe, "(4.5,2.5) -- (4.5,0.5) to [lamp,l=$X$]  (2.5,0.5)"},
    };
    for (const auto& c : cas) {
        reinitialiseDocument();
        TDipole* r = dipole(dR, 100, 100, "R");
        auto* w = fil(r, 2, nullptr, 2);
        w->Fin = dipole(c.modele, 200, 180, "X");
        EXPECT_EQ(exporte(), std::string("\\begin{tikzpicture}\n\\draw  (0,2.5) to [R,l=$R$]  ") + c.suite +
                                 "  ;\n\\end{tikzpicture}")
            << c.suite;
    }
}

// R_1 ends at the connected junction A, where R_3 goes on to the connected junction C; R_2 ends at
// the unconnected junction B. The junctions' dots become end marks and their own lines only labels.
TEST_F(Circuitikz, CarrefoursNommesDonnentLesMarquesDExtremite) {
    TDipole* r1 = dipole(dR, 100, 100, "R_1");
    TDipole* r2 = dipole(dR, 100, 200, "R_2");
    TDipole* r3 = dipole(dR, 200, 100, "R_3");
    TCarrefour* a = carrefour(160, 100, "A", true, 2);
    TCarrefour* b = carrefour(160, 200, "B", false, 0);
    TCarrefour* c = carrefour(260, 100, "C", true, 7);
    fil(r1, 2, a, 1);
    fil(r2, 2, b, 1);
    fil(a, 1, r3, 1);
    fil(r3, 2, c, 1);
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw (2,2.5) node[above]{$A$} ;
\draw (2,0) node[right]{$B$} ;
\draw (4.5,2.5) node[below right]{$C$} ;
\draw  (0,2.5) to [R,l=$R_1$,-*]  (2,2.5) to [R,l=$R_3$,*-*]  (4.5,2.5)  ;
\draw  (0,0) to [R,l=$R_2$,-o]  (2,0)  ;
\end{tikzpicture})");
}

// R_1 starts at the named junction A and takes its dot as a start mark: A then starts no path of
// its own, so R_2, which ends at A, is still drawn from its own terminal 1.
TEST_F(Circuitikz, CarrefourNommeAuDepartNeCommenceAucunChemin) {
    TDipole* r1 = dipole(dR, 200, 100, "R_1");
    TCarrefour* a = carrefour(160, 100, "A");
    TDipole* r2 = dipole(dR, 100, 100, "R_2");
    fil(a, 1, r1, 1);
    fil(r2, 2, a, 1);
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw (2,0.5) node[right]{$A$} ;
\draw  (2,0.5) to [R,l=$R_1$,*-]  (3.5,0.5)  ;
\draw  (0,0.5) to [R,l=$R_2$,-*]  (2,0.5)  ;
\end{tikzpicture})");
}

// A junction first in the list starts one path with the first wire still to draw at its node; the
// two other wires then start their own paths from the junction.
TEST_F(Circuitikz, CarrefourAnonymeOuSeRejoignentTroisFils) {
    TCarrefour* j = carrefour(200, 100);
    auto* w1 = fil(j, 1, nullptr, 2);
    auto* w2 = fil(j, 1, nullptr, 1);
    auto* w3 = fil(j, 1, nullptr, 2);
    w1->Fin = dipole(dR, 100, 140, "R_1");
    w2->Fin = dipole(dR, 300, 60, "R_2");
    w3->Fin = dipole(dR, 260, 180, "R_3", 2);
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw  (3,2.5) -- (3,1.5) to [R,l=$R_1$]  (0,1.5)  ;
\draw  (3,2.5) -- (3,3.5) to [R,l=$R_2$]  (6,3.5)  ;
\draw  (3,2.5) -- (4.5,2.5) to [R,l=$R_3$]  (4.5,0)  ;
\end{tikzpicture})");
}

// The gate is reached at its output: the path joins the output terminal to the "out" anchor and
// leaves from the "in" anchor toward the input terminal.
TEST_F(Circuitikz, PorteNonAtteinteParSaSortie) {
    TDipole* r = dipole(dR, 260, 100, "R", 4);
    TDipole* non = dipole(dNot, 200, 100, "Not");
    fil(non, 2, r, 2);
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw (2,0.5) node[not port] (N) {}  ;
\draw  (4,0.5) to [R,l=$R$]  (2.5,0.5) -- (N.out) (N.in) --  (0.25,0.5)  ;
\end{tikzpicture})");
}

TEST_F(Circuitikz, PorteNonAtteinteParSonEntree) {
    dipole(dNot, 200, 100, "Not");
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw (2,0.5) node[not port] (N) {}  ;
\draw  (0.25,0.5) -- (N.in) (N.out) --  (2.25,0.5)  ;
\end{tikzpicture})");
}

// The vertical resistor's lower lead is stretched onto the ground, and its path ends with the
// ground's shape.
TEST_F(Circuitikz, MasseApresUnDipole) {
    TDipole* r = dipole(dR, 100, 100, "R", 6);
    TMonopole* m = masse(100, 160);
    fil(r, 2, m, 1);
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw  (0.5,2) to [R,l=$R$]  (0.5,0) node [ground]{} ;
\end{tikzpicture})");
}

TEST_F(Circuitikz, FormeDeChaqueMasse) {
    struct Cas {
        gMasse modele;
        const char* forme;
    };
    for (const Cas& c : {Cas{mTerre, "ground"}, Cas{mTrait, "rground"}, Cas{mTriangle, "sground"},
                         Cas{mChassis, "cground"}}) {
        reinitialiseDocument();
        masse(100, 100, c.modele);
        EXPECT_EQ(exporte(), std::string("\\begin{tikzpicture}\n\\draw  (0.5,0.5) node [") + c.forme +
                                 "]{} ;\n\\end{tikzpicture}");
    }
}

// The motor's name goes on a line of its own after its piece. Two motors of the same name: the
// second shape name takes the dipole counter, which each free terminal given a node has moved.
TEST_F(Circuitikz, MoteurEtSaLigneSupplementaire) {
    TDipole* m1 = dipole(dMotor, 100, 100, "Mcc");
    m1->tension = "U_m";
    dipole(dMotor, 100, 200, "Mcc");
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw  (0,2.5) to [Telmech,n=M,v<=$U_m$]  (1,2.5)  ;
\draw (M) node[]{$Mcc$} ;
\draw  (0,0) to [Telmech,n=M5]  (1,0)  ;
\draw (M5) node[]{$Mcc$} ;
\end{tikzpicture})");
}

TEST_F(Circuitikz, MoteurSansNomNiNomDeFormeNiLigne) {
    dipole(dMotor, 100, 100, "");
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw  (0,0.5) to [Telmech]  (1,0.5)  ;
\end{tikzpicture})");
}

TEST_F(Circuitikz, TexteEtCadre) {
    auto* t = ajoute(TTexte::Create("x=1"));
    t->FPointF = {100, 100};
    auto* f = ajoute(TFrame::Create());
    f->Debut = {40, 40};
    f->Fin = {200, 120};
    // The frame counts for the origin by its Point, (0, 0), not by its corners.
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw  (2.5,0.5)  node[]{$x{=}1$};
\draw[dashed] (1,2) rectangle (5,0);
\end{tikzpicture})");
}

// ---------------------------------------------------------------------------------------------
// Shape code of every dipole model, alone and unnamed at (100, 100).

struct CasForme {
    const char* nom;
    gDipole modele;
    std::function<void(TDipole&)> options;
    const char* code;  // between "to [" and "]"
    bool courte;       // a 20-pixel semiconductor dipole, terminals at x = 90 and 110
};

void PrintTo(const CasForme& c, std::ostream* os) {
    *os << c.nom;
}

class FormeDipole : public Circuitikz, public ::testing::WithParamInterface<CasForme> {};

TEST_P(FormeDipole, CodeDeLaForme) {
    const CasForme& c = GetParam();
    TDipole* d = dipole(c.modele, 100, 100, "");
    if (c.options) c.options(*d);
    const std::string ligne = c.courte
                                  ? std::string(R"(\draw  (0.25,0.5) to [)") + c.code + "]  (0.75,0.5)  ;"
                                  : std::string(R"(\draw  (0,0.5) to [)") + c.code + "]  (1,0.5)  ;";
    EXPECT_EQ(exporte(), "\\begin{tikzpicture}\n" + ligne + "\n\\end{tikzpicture}");
}

INSTANTIATE_TEST_SUITE_P(
    Modeles, FormeDipole,
    ::testing::Values(
        CasForme{"dR", dR, nullptr, "R", false},
        CasForme{"dR_variable", dR, [](TDipole& d) { d.variable = true; }, "vR", false},
        CasForme{"dC", dC, nullptr, "C", false},
        // A polarised capacitor; nothing in the editor sets the flag, a file can.
        CasForme{"dC_chimique", dC, [](TDipole& d) { d.capaChimique = true; }, "eC", false},
        CasForme{"dC_chimique_variable", dC,
                 [](TDipole& d) {
                     d.capaChimique = true;
                     d.variable = true;
                 },
                 "veC", false},
        CasForme{"dL", dL, nullptr, "L", false},
        CasForme{"dL_variable", dL, [](TDipole& d) { d.variable = true; }, "vL", false},
        CasForme{"dGT", dGT, nullptr, "V", false},
        // Only R, C and L have a variable form.
        CasForme{"dGT_variable", dGT, [](TDipole& d) { d.variable = true; }, "V", false},
        CasForme{"dGC", dGC, nullptr, "I", false}, CasForme{"dAm", dAm, nullptr, "ammeter", false},
        CasForme{"dVm", dVm, nullptr, "voltmeter", false}, CasForme{"dQuartz", dQuartz, nullptr, "PZ", false},
        CasForme{"dSwitch", dSwitch, nullptr, "switch", false},
        CasForme{"dBat", dBat, nullptr, "battery", false},
        // Diodes take the fill mark of ison: "o" (open) unless set.
        CasForme{"dDiode", dDiode, nullptr, "Do", true},
        CasForme{"dDiode_ison", dDiode, [](TDipole& d) { d.ison = true; }, "D*", true},
        CasForme{"dZener", dZener, nullptr, "zDo", true}, CasForme{"dGTO", dGTO, nullptr, "Tyo", true},
        CasForme{"dLed", dLed, nullptr, "leDo", true},
        // The controlled switch is drawn as a thyristor, without fill mark.
        CasForme{"dinterC", dinterC, nullptr, "Ty", true},
        CasForme{"dPhotoDiode", dPhotoDiode, nullptr, "pDo", true},
        CasForme{"dVaricap", dVaricap, nullptr, "VCo", true},
        CasForme{"dLampe", dLampe, nullptr, "lamp", false},
        CasForme{"dFilter_pBas", dFilter, [](TDipole& d) { d.filtre = pBas; }, "lowpass", false},
        CasForme{"dFilter_pBande", dFilter, [](TDipole& d) { d.filtre = pBande; }, "bandpass", false},
        CasForme{"dFilter_pHaut", dFilter, [](TDipole& d) { d.filtre = pHaut; }, "highpass", false},
        CasForme{"dFilter_cBande", dFilter, [](TDipole& d) { d.filtre = cBande; }, "bandstop", false},
        CasForme{"dVCO", dVCO, nullptr, "vco", false}, CasForme{"dAmpli", dAmpli, nullptr, "amp", false},
        CasForme{"dGTac", dGTac, nullptr, "sV", false}),
    [](const ::testing::TestParamInfo<CasForme>& i) { return std::string(i.param.nom); });

// ---------------------------------------------------------------------------------------------
// Label, voltage and current of a dipole drawn from terminal 1, alone at (100, 100).

struct CasOptions {
    const char* nom;
    gDipole modele;
    const char* label;
    const char* tension;
    const char* courant;
    bool inverseTension;
    bool inverseCourant;
    const char* ligne;
};

void PrintTo(const CasOptions& c, std::ostream* os) {
    *os << c.nom;
}

class OptionsDipole : public Circuitikz, public ::testing::WithParamInterface<CasOptions> {};

TEST_P(OptionsDipole, LabelTensionCourant) {
    const CasOptions& c = GetParam();
    TDipole* d = dipole(c.modele, 100, 100, c.label);
    d->tension = c.tension;
    d->courant = c.courant;
    d->inverseTension = c.inverseTension;
    d->inverseCourant = c.inverseCourant;
    EXPECT_EQ(exporte(), std::string("\\begin{tikzpicture}\n") + c.ligne + "\n\\end{tikzpicture}");
}

INSTANTIATE_TEST_SUITE_P(
    Regles, OptionsDipole,
    ::testing::Values(
        // Drawn from terminal 1, the voltage arrow points back unless reversed.
        CasOptions{"tension", dR, "R", "U", "", false, false,
                   R"(\draw  (0,0.5) to [R,l=$R$,v<=$U$]  (1,0.5)  ;)"},
        CasOptions{"tension_inverse", dR, "R", "U", "", true, false,
                   R"(\draw  (0,0.5) to [R,l=$R$,v>=$U$]  (1,0.5)  ;)"},
        CasOptions{"courant", dR, "", "", "I", false, false, R"(\draw  (0,0.5) to [R,i<=$I$]  (1,0.5)  ;)"},
        CasOptions{"courant_inverse", dR, "", "", "I", false, true,
                   R"(\draw  (0,0.5) to [R,i>=$I$]  (1,0.5)  ;)"},
        // The current's inversion turns the voltage round too, as the editor draws it.
        CasOptions{"courant_inverse_tension", dR, "R", "U", "I", false, true,
                   R"(\draw  (0,0.5) to [R,l=$R$,v>=$U$,i>=$I$]  (1,0.5)  ;)"},
        CasOptions{"tension_courant_inverse_sans_libelle", dGT, "E", "U", "", false, true,
                   R"(\draw  (0,0.5) to [V,v>=$U$]  (1,0.5)  ;)"},
        // Label, then voltage, then current; both inversions put the voltage back.
        CasOptions{"tout", dL, "L_1", "U", "I", true, true,
                   R"(\draw  (0,0.5) to [L,l=$L_1$,v<=$U$,i>=$I$]  (1,0.5)  ;)"},
        // Only the first "=" is braced.
        CasOptions{"egal", dR, "R=1=2", "", "", false, false,
                   R"(\draw  (0,0.5) to [R,l=$R{=}1=2$]  (1,0.5)  ;)"},
        // Sources give their label way to a voltage.
        CasOptions{"source_nommee", dGT, "E", "", "", false, false,
                   R"(\draw  (0,0.5) to [V,l=$E$]  (1,0.5)  ;)"},
        CasOptions{"source_tension", dGT, "E", "U", "", false, false,
                   R"(\draw  (0,0.5) to [V,v<=$U$]  (1,0.5)  ;)"},
        CasOptions{"courant_tension", dGC, "I", "U", "", false, false,
                   R"(\draw  (0,0.5) to [I,v<=$U$]  (1,0.5)  ;)"},
        CasOptions{"pile_tension", dBat, "B", "U", "", false, false,
                   R"(\draw  (0,0.5) to [battery,v<=$U$]  (1,0.5)  ;)"},
        CasOptions{"alternatif_tension", dGTac, "E", "U", "", false, false,
                   R"(\draw  (0,0.5) to [sV,v<=$U$]  (1,0.5)  ;)"},
        // Any other model keeps its label beside a voltage.
        CasOptions{"diode_tension", dDiode, "D", "U", "", false, false,
                   R"(\draw  (0.25,0.5) to [Do,l=$D$,v<=$U$]  (0.75,0.5)  ;)"}),
    [](const ::testing::TestParamInfo<CasOptions>& i) { return std::string(i.param.nom); });

// ---------------------------------------------------------------------------------------------
// Tripoles: the shape line, then one piece per terminal from the terminal to its anchor.

TEST_F(Circuitikz, AmpliOpParDefautNommeDeuxNoeudsSurUneLigne) {
    auto* ao = ajoute(TTripole::Create(AO));
    ao->FPointF = {200, 200};
    ao->Fnom = "A_1";
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw (1,1) node[op amp,yscale=-1] (AO) {} (1,1) node[right] {$A_1$};
\draw  (0,1.5) -| (AO.+) ;
\draw  (0,0.5) -| (AO.-) ;
\draw  (2,1) -| (AO.out) ;
\end{tikzpicture})");
}

struct CasTripole {
    const char* nom;
    gTripole modele;
    std::function<void(TTripole&)> options;
    const char* texte;  // between the picture's opening and closing lines
};

void PrintTo(const CasTripole& c, std::ostream* os) {
    *os << c.nom;
}

class Tripole : public Circuitikz, public ::testing::WithParamInterface<CasTripole> {};

TEST_P(Tripole, FormeEtAncres) {
    const CasTripole& c = GetParam();
    auto* t = ajoute(TTripole::Create(c.modele));
    t->FPointF = {200, 200};
    if (c.options) c.options(*t);
    EXPECT_EQ(exporte(), std::string("\\begin{tikzpicture}\n") + c.texte + "\\end{tikzpicture}");
}

INSTANTIATE_TEST_SUITE_P(
    Modeles, Tripole,
    ::testing::Values(
        // Swapped inputs: no mirror, so the label stays inside the shape; supply terminals give "fd".
        CasTripole{"AO_inverse_alimente", AO,
                   [](TTripole& t) {
                       t.inversion = true;
                       t.alimentation = true;
                       t.Fnom = "A";
                   },
                   R"(\draw (1,1) node[fd op amp] (AO) {$A$};
\draw  (0,1.5) -| (AO.-) ;
\draw  (0,0.5) -| (AO.+) ;
\draw  (2,1) -| (AO.out) ;
)"},
        // Mirrored but unnamed: one node, empty label.
        CasTripole{"AO_sans_nom", AO, nullptr,
                   R"(\draw (1,1) node[op amp,yscale=-1] (AO) {};
\draw  (0,1.5) -| (AO.+) ;
\draw  (0,0.5) -| (AO.-) ;
\draw  (2,1) -| (AO.out) ;
)"},
        // The light drives a photo transistor: no piece for its base.
        CasTripole{"npn_photo", tnpn, [](TTripole& t) { t.ModeleTransistor = tPhoto; },
                   R"(\draw (1,1) node[npn,photo] (npn) {};
\draw  (2,0) -| (npn.E) ;
\draw  (2,2) -| (npn.C) ;
)"},
        CasTripole{"npn_diode_inverse", tnpn,
                   [](TTripole& t) {
                       t.withDiode = true;
                       t.inversion = true;
                   },
                   R"(\draw (1,1) node[npn,bodydiode,yscale=-1] (npn) {};
\draw  (0,1) -| (npn.B) ;
\draw  (2,0) -| (npn.C) ;
\draw  (2,2) -| (npn.E) ;
)"},
        CasTripole{"npn_fet", tnpn, [](TTripole& t) { t.ModeleTransistor = tFet; },
                   R"(\draw (1,1) node[nfet] (npn) {};
\draw  (0,1) -| (npn.G) ;
\draw  (2,0) -| (npn.S) ;
\draw  (2,2) -| (npn.D) ;
)"},
        CasTripole{"npn_igbt", tnpn, [](TTripole& t) { t.ModeleTransistor = tigbt; },
                   R"(\draw (1,1) node[nigbt] (npn) {};
\draw  (0,1) -| (npn.B) ;
\draw  (2,0) -| (npn.E) ;
\draw  (2,2) -| (npn.C) ;
)"},
        // A PNP has its emitter on top.
        CasTripole{"pnp", tpnp, nullptr,
                   R"(\draw (1,1) node[pnp] (pnp) {};
\draw  (0,1) -| (pnp.B) ;
\draw  (2,0) -| (pnp.C) ;
\draw  (2,2) -| (pnp.E) ;
)"},
        CasTripole{"pnp_mos_inverse", tpnp,
                   [](TTripole& t) {
                       t.ModeleTransistor = tMos;
                       t.inversion = true;
                   },
                   R"(\draw (1,1) node[pmos,yscale=-1] (pnp) {};
\draw  (0,1) -| (pnp.G) ;
\draw  (2,0) -| (pnp.S) ;
\draw  (2,2) -| (pnp.D) ;
)"},
        CasTripole{"pnp_photo", tpnp, [](TTripole& t) { t.ModeleTransistor = tPhoto; },
                   R"(\draw (1,1) node[pnp,photo] (pnp) {};
\draw  (2,0) -| (pnp.C) ;
\draw  (2,2) -| (pnp.E) ;
)"},
        // The body is written among the shape lines, from terminal 2 to terminal 1; only the
        // wiper gets a path.
        CasTripole{"potentiometre", tpotar, [](TTripole& t) { t.Fnom = "P"; },
                   R"(\draw  (1.5,1)  to [pR,n=Pot]  (0.5,1)  ;
\draw  (1,0.25) -| (Pot.wiper) ;
)"},
        CasTripole{"potentiometre_zigzag", tpotar, [](TTripole& t) { t.zigzag = true; },
                   R"(\draw  (1.5,1)  to [american potentiometer,n=Pot]  (0.5,1)  ;
\draw  (1,0.25) -| (Pot.wiper) ;
)"},
        // Turned a quarter: terminals at (200,220), (210,180), (190,180).
        CasTripole{"inverseur_tourne", tSwitch, [](TTripole& t) { t.Fangle = 2; },
                   R"(\draw (1,1) node[spdt,scale=0.8,rotate=90] (Sw) {};
\draw  (1,0.5) |- (Sw.in) ;
\draw  (1.25,1.5) |- (Sw.out 2) ;
\draw  (0.75,1.5) |- (Sw.out 1) ;
)"},
        // Turned a quarter: the shape turns about its centre, placed where the turn takes it, and
        // the paths reach the turned anchors along the leads first. The signs are turned back level
        // (the mirror reverses the turn that undoes the shape's).
        CasTripole{
            "ampli_tourne", AO, [](TTripole& t) { t.Fangle = 2; },
            R"(\draw (1,1) node[op amp,rotate=90,yscale=-1,amp plus={\rotatebox{90}{$+$}},amp minus={\rotatebox{90}{$-$}}] (AO) {};
\draw  (0.5,0) |- (AO.+) ;
\draw  (1.5,0) |- (AO.-) ;
\draw  (1,2) |- (AO.out) ;
)"},
        // Turned and named: the label is upright, clear of the outline and of the gate's symbol, on
        // the side the shape's top faces; an amplifier's stays in its triangle whichever input is on
        // top.
        CasTripole{"melangeur_tourne_nomme", tMixer,
                   [](TTripole& t) {
                       t.Fangle = 2;
                       t.Fnom = "M";
                   },
                   R"(\draw (0,1) node[mixer,rotate=90] (M) {} (M.text) node[left] {$M$};
\draw  (0,0.5) |- (M.1) ;
\draw  (0,1.5) |- (M.3) ;
\draw  (0.5,1) |- (M.2) ;
)"},
        CasTripole{
            "porte_tournee_nommee", tAND,
            [](TTripole& t) {
                t.Fangle = 4;
                t.Fnom = "U";
            },
            R"(\draw (0,0.5) node[and port,rotate=180,yscale=0.9] (porte) {} (porte.north) node[below] {$U$};
\draw  (2,0.75) -| (porte.in 2) ;
\draw  (2,0.25) -| (porte.in 1) ;
\draw  (0,0.5) -| (porte.out) ($(porte.north)!0.5!(porte.south)$) node[circle,fill=white,inner sep=0pt,minimum size=0.64cm] {\&} ;
)"},
        CasTripole{"ampli_tourne_nomme", AO,
                   [](TTripole& t) {
                       t.Fangle = 2;
                       t.Fnom = "A";
                   },
                   R"(\draw (1,1) node[op amp,rotate=90,yscale=-1,amp plus={\rotatebox{90}{$+$}},amp minus={\rotatebox{90}{$-$}}] (AO) {} (AO.text) node {$A$};
\draw  (0.5,0) |- (AO.+) ;
\draw  (1.5,0) |- (AO.-) ;
\draw  (1,2) |- (AO.out) ;
)"},
        CasTripole{"ampli_tourne_inverse_nomme", AO,
                   [](TTripole& t) {
                       t.Fangle = 6;
                       t.inversion = true;
                       t.Fnom = "A";
                   },
                   R"(\draw (1,1) node[op amp,rotate=270,amp plus={\rotatebox{-270}{$+$}},amp minus={\rotatebox{-270}{$-$}}] (AO) {} (AO.text) node {$A$};
\draw  (1.5,2) |- (AO.-) ;
\draw  (0.5,2) |- (AO.+) ;
\draw  (1,0) |- (AO.out) ;
)"},
        // Mirrored or turned, a named shape writes its label upright on a node of its own.
        CasTripole{"transistor_inverse_nomme", tnpn,
                   [](TTripole& t) {
                       t.inversion = true;
                       t.Fnom = "Q";
                   },
                   R"(\draw (1,1) node[npn,yscale=-1] (npn) {} (npn.text) node[anchor=west] {$Q$};
\draw  (0,1) -| (npn.B) ;
\draw  (2,0) -| (npn.C) ;
\draw  (2,2) -| (npn.E) ;
)"},
        CasTripole{"circulateur_en_haut_nomme", tCirculator,
                   [](TTripole& t) {
                       t.SortieEnHaut = true;
                       t.Fnom = "C";
                   },
                   R"(\draw (1,0) node[circulator,yscale=-1] (C) {} (C.text) node[anchor=north] {$C$};
\draw  (0.5,0) -| (C.1) ;
\draw  (1.5,0) -| (C.3) ;
\draw  (1,0.5) -| (C.2) ;
)"},
        CasTripole{"melangeur_en_haut", tMixer, [](TTripole& t) { t.SortieEnHaut = true; },
                   R"(\draw (1,0) node[mixer] (M) {};
\draw  (0.5,0) -| (M.1) ;
\draw  (1.5,0) -| (M.3) ;
\draw  (1,0.5) -| (M.4) ;
)"},
        CasTripole{"melangeur_en_bas", tMixer, nullptr,
                   R"(\draw (1,1) node[mixer] (M) {};
\draw  (0.5,1) -| (M.1) ;
\draw  (1.5,1) -| (M.3) ;
\draw  (1,0.5) -| (M.2) ;
)"},
        CasTripole{"circulateur_en_haut", tCirculator, [](TTripole& t) { t.SortieEnHaut = true; },
                   R"(\draw (1,0) node[circulator,yscale=-1] (C) {};
\draw  (0.5,0) -| (C.1) ;
\draw  (1.5,0) -| (C.3) ;
\draw  (1,0.5) -| (C.2) ;
)"},
        // A gate's shape sits at the middle of its output side; the bubble pushes the NAND's
        // output terminal 10 pixels further.
        CasTripole{"nand", tNAND, nullptr,
                   R"(\draw (2,0.5) node[nand port,yscale=0.9] (porte) {};
\draw  (0,0.25) -| (porte.in 2) ;
\draw  (0,0.75) -| (porte.in 1) ;
\draw  (2.25,0.5) -| (porte.out) ;
)"},
        CasTripole{"and_nomme", tAND, [](TTripole& t) { t.Fnom = "U_1"; },
                   R"(\draw (2,0.5) node[and port,yscale=0.9] (porte) {} (porte.north) node[above] {$U_1$};
\draw  (0,0.25) -| (porte.in 2) ;
\draw  (0,0.75) -| (porte.in 1) ;
\draw  (2,0.5) -| (porte.out) ;
)"},
        CasTripole{"or", tOR, nullptr,
                   R"(\draw (2,0.5) node[or port,yscale=0.9] (porte) {};
\draw  (0,0.25) -| (porte.in 2) ;
\draw  (0,0.75) -| (porte.in 1) ;
\draw  (2,0.5) -| (porte.out) ;
)"},
        CasTripole{"nor", tNOR, nullptr,
                   R"(\draw (2,0.5) node[nor port,yscale=0.9] (porte) {};
\draw  (0,0.25) -| (porte.in 2) ;
\draw  (0,0.75) -| (porte.in 1) ;
\draw  (2.25,0.5) -| (porte.out) ;
)"},
        CasTripole{"xor", tXOR, nullptr,
                   R"(\draw (2,0.5) node[xor port,yscale=0.9] (porte) {};
\draw  (0,0.25) -| (porte.in 2) ;
\draw  (0,0.75) -| (porte.in 1) ;
\draw  (2,0.5) -| (porte.out) ;
)"}),
    [](const ::testing::TestParamInfo<CasTripole>& i) { return std::string(i.param.nom); });

// A path that reaches an amplifier input ends at its anchor.
TEST_F(Circuitikz, CheminQuiFinitSurUneEntreeDAmpli) {
    TDipole* r = dipole(dR, 100, 180, "R");
    auto* ao = ajoute(TTripole::Create(AO));
    ao->FPointF = {200, 200};
    fil(r, 2, ao, 1);
    // The wire joins R's terminal 2 (120,180) and the + input (160,180) at x = 140; the input's
    // piece is then spent, so the amplifier's own pieces start at its other two terminals.
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw (3,1) node[op amp,yscale=-1] (AO) {};
\draw  (0,1.5) to [R,l=$R$]  (1.5,1.5) -| (AO.+) ;
\draw  (2,0.5) -| (AO.-) ;
\draw  (4,1) -| (AO.out) ;
\end{tikzpicture})");
}

// ---------------------------------------------------------------------------------------------
// Quadripoles: one shape line, then one path per side. The origin is taken before the node reset
// switches to the CircuiTikZ sizes, so it still uses the 60-pixel frame.

TEST_F(Circuitikz, TransformateurANoyau) {
    auto* q = ajoute(TQuadripole::Create(qTransfo));
    q->FPointF = {200, 200};
    q->noyau = true;
    q->Fnom = "T_1";
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw (2,2) node[transformer core,yscale=0.952] (T) {} (T.base) node{$T_1$} ;
\draw  (1,3) -| (T.A1) (T.A2) |- (1,1)  ;
\draw  (3,3) -| (T.B1) (T.B2) |- (3,1)  ;
\end{tikzpicture})");
}

TEST_F(Circuitikz, TransformateurSansNoyau) {
    auto* q = ajoute(TQuadripole::Create(qTransfo));
    q->FPointF = {200, 200};
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw (2,2) node[transformer,yscale=0.952] (T) {} (T.base) node{} ;
\draw  (1,3) -| (T.A1) (T.A2) |- (1,1)  ;
\draw  (3,3) -| (T.B1) (T.B2) |- (3,1)  ;
\end{tikzpicture})");
}

// The label sits inside the shape; the terminals are 20 pixels above and below Point.
class Coupleur : public Circuitikz, public ::testing::WithParamInterface<gQuadripole> {};

TEST_P(Coupleur, LabelDansLaForme) {
    auto* q = ajoute(TQuadripole::Create(GetParam()));
    q->FPointF = {200, 200};
    q->Fnom = "K";
    const std::string forme = GetParam() == qOptoC ? "coupler" : "coupler2";
    EXPECT_EQ(exporte(), "\\begin{tikzpicture}\n\\draw (2,1) node[" + forme + R"(,yscale=1.1] (C) {$K$} ;
\draw  (1,1.5) -| (C.4) (C.1) |- (1,0.5)  ;
\draw  (3,1.5) -| (C.3) (C.2) |- (3,0.5)  ;
\end{tikzpicture})");
}

INSTANTIATE_TEST_SUITE_P(Modeles, Coupleur, ::testing::Values(qOptoC, qGenerique));

// A resistor path that reaches the gyrator's primary goes round that whole side.
TEST_F(Circuitikz, GyrateurAtteintParUnDipole) {
    TDipole* r = dipole(dR, 100, 160, "R");
    auto* q = ajoute(TQuadripole::Create(qGyrator));
    q->FPointF = {200, 200};
    fil(r, 2, q, 1);
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw (3,2) node[gyrator,yscale=0.952] (G) {} (G.base) node{} ;
\draw  (0,3) to [R,l=$R$]  (1.5,3) -| (G.A1) (G.A2) |- (2,1)  ;
\draw  (4,3) -| (G.B1) (G.B2) |- (4,1)  ;
\end{tikzpicture})");
}

// ---------------------------------------------------------------------------------------------
// Voltage arrows from a connected junction at (100,100) to an end at (200,200): diagonal, so the
// shortened arrow moves on both axes (7.07 pixels each).

enum class Bout { masse, noeudOuvert, noeudConnecte };

struct CasTension {
    const char* nom;
    bool droite;
    int labelOffset;
    Bout fin;  // what the arrow ends on
    const char* texte;
    const char* libelle = "U_1";
};

void PrintTo(const CasTension& c, std::ostream* os) {
    *os << c.nom;
}

class Tension : public Circuitikz, public ::testing::WithParamInterface<CasTension> {};

TEST_P(Tension, FlecheDeTension) {
    const CasTension& c = GetParam();
    straight = c.droite;
    TCarrefour* a = carrefour(100, 100);
    TObjet* b = nullptr;
    if (c.fin == Bout::masse)
        b = masse(200, 200);
    else
        b = carrefour(200, 200, "", c.fin == Bout::noeudConnecte);
    auto* u = ajoute(TTension::Create());
    u->Debut = a;
    u->BorneDebut = 1;
    u->Fin = b;
    u->BorneFin = 1;
    u->Fnom = c.libelle;
    u->LabelOffset = c.labelOffset;
    // The arrow is drawn between its nodes, so its own Point, (0,0), places nothing: the start at
    // x = 100 sets the origin's x, the end at y = 200 its y. It points from its start to its end.
    EXPECT_EQ(exporte(), std::string("\\begin{tikzpicture}\n") + c.texte + "\\end{tikzpicture}");
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Tension,
    ::testing::Values(
        CasTension{
            "droite_masse_dessus", true, -2, Bout::masse,
            R"(\draw node[circ] (A) at  (0.5,2.5) {} node[ocirc] (B) at  (3,0) {}[->,>=latex] (0.68,2.32) -- (2.82,0.18) node[midway,above,sloped] {$U_1$};
\draw  (3,0) node [ground]{} ;
)"},
        CasTension{
            "droite_connecte_milieu", true, 0, Bout::noeudConnecte,
            R"(\draw node[circ] (A) at  (0.5,2.5) {} node[circ] (B) at  (3,0) {}[->,>=latex] (0.68,2.32) -- (2.82,0.18) node[midway,sloped] {$U_1$};
)"},
        CasTension{
            "droite_non_connecte_dessous", true, 3, Bout::noeudOuvert,
            R"(\draw node[circ] (A) at  (0.5,2.5) {} node[ocirc] (B) at  (3,0) {}[->,>=latex] (0.68,2.32) -- (2.82,0.18) node[midway,below,sloped] {$U_1$};
)"},
        CasTension{"courbe_masse", false, 3, Bout::masse,
                   R"(\draw node (A) at  (0.5,2.5) {} node (B) at  (3,0) {} (A) to[open,v>=$U_1$,*-o] (B);
\draw  (3,0) node [ground]{} ;
)"},
        CasTension{"courbe_connecte", false, -3, Bout::noeudConnecte,
                   R"(\draw node (A) at  (0.5,2.5) {} node (B) at  (3,0) {} (A) to[open,v>=$U_1$,*-*] (B);
)"},
        // circuitikz leaves out the arrow of an empty label; an empty box keeps it.
        CasTension{"courbe_sans_libelle", false, 0, Bout::noeudConnecte,
                   R"(\draw node (A) at  (0.5,2.5) {} node (B) at  (3,0) {} (A) to[open,v>=\mbox{},*-*] (B);
)",
                   ""}),
    [](const ::testing::TestParamInfo<CasTension>& i) { return std::string(i.param.nom); });

TEST_F(Circuitikz, FlecheDroiteHorizontaleRaccourcieDe10Pixels) {
    straight = true;
    TCarrefour* a = carrefour(100, 100);
    TCarrefour* b = carrefour(200, 100, "", false);
    auto* u = ajoute(TTension::Create());
    u->Debut = a;
    u->BorneDebut = 1;
    u->Fin = b;
    u->BorneFin = 1;
    u->Fnom = "V";
    u->LabelOffset = 4;
    EXPECT_EQ(exporte(), R"(\begin{tikzpicture}
\draw node[circ] (A) at  (0.5,0.5) {} node[ocirc] (B) at  (3,0.5) {}[->,>=latex] (0.75,0.5) -- (2.75,0.5) node[midway,below,sloped] {$V$};
\end{tikzpicture})");
}

}  // namespace
