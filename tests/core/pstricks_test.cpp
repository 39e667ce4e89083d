// The PSTricks commands: preamble, whole pictures, and the line every kind and model writes.
#include <functional>
#include <sstream>

#include "fixture.h"
#include "latex/latex.h"

namespace {

class PstTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        puitsPressePapier = [this](const std::string& t) { texte = t; };
    }
    void TearDown() override {
        puitsPressePapier = nullptr;
        DocumentTest::TearDown();
    }

    // The picture's own lines, between its opening and closing lines; node declarations left out
    // unless asked for.
    std::string corps(bool avecNoeuds = false) {
        schemaPST();
        std::istringstream s(texte);
        std::string ligne, r;
        bool dedans = false;
        while (std::getline(s, ligne)) {
            if (ligne == R"(\end{pspicture})") break;
            if (dedans && (avecNoeuds || ligne.rfind("\\pnode ", 0) != 0))
                r += (r.empty() ? "" : "\n") + ligne;
            if (ligne == R"(%\psset{intensitywidth=3\pslinewidth})") dedans = true;
        }
        return r;
    }

    // The whole picture that schemaPST writes around its own lines: the settings lines before the
    // opening (gates only), the corners of the picture, the lines inside, each ending with a newline.
    static std::string image(const std::string& reglages, const std::string& bornes,
                             const std::string& lignes) {
        return R"(%\scriptsize
% tiny, scriptsize, footnotesize, small, normalsize, large, Large, huge, Huge
%\psset{unit=5mm}
% 1 cm par défaut
)" + reglages + R"(\begin{pspicture})" +
               bornes + R"(
%\psset{intensitywidth=3\pslinewidth}
)" + lignes + R"(\end{pspicture}
%\normalsize)";
    }

    std::string texte;
};

TEST_F(PstTest, Preambule) {
    preambulePST();
    EXPECT_EQ(texte, R"(\usepackage{siunitx}
\usepackage{pstricks,pst-circ}
\usepackage{auto-pst-pdf}
% Définition interrupteur commandé
\makeatletter % Need for anything that contains an @ command
\newCircDipole{interC}%
\def\pst@draw@interC{%
\pspolygon[arrows=-,linewidth=1.5\pslinewidth](-0.25,-0.3)(-0.25,0.3)(0.25,0)
\psline[arrows=-,linewidth=1.5\pslinewidth](0.3,0.3)(0.3,-0.3)
\psline[arrows=-](0.3,0.1)(0.6,0.2)
\psline[arrows=-](0.3,0.2)(0.6,0.3)
\pnode(-0.3,0){dipole@1}
\pnode(+0.3,0){dipole@2}}
\makeatother % End of region containing @ commands
% fin interrupteur
% Options possibles
%\psset{intensitywidth=3\pslinewidth}
%\psset[arrowlength=1.4] par défaut
%\psset[arrowinset=0.4] par défaut
%\psset{arrowsize=0.15cm 2})");
    EXPECT_TRUE(listeLatex.empty());
}

TEST_F(PstTest, SchemaVide) {
    modeTikz = true;
    schemaPST();
    EXPECT_EQ(texte, image("", "(0,0)(0,0)", ""));
    EXPECT_EQ(origineX, 1920);
    EXPECT_EQ(origineY, 0);
}

TEST_F(PstTest, ResistanceSeule) {
    auto r = TDipole::Create(dR);
    r->FPointF = {100, 100};
    TDipole* d = ajoute(std::move(r));
    schemaPST();
    // Its two terminal nodes are made and declared right before its line, at the terminals.
    EXPECT_EQ(texte, image("", "(-1,-1)(2,2)", R"(\pnode (0,0.5) {Ra}
\pnode (1,0.5) {Rb}
\resistor[labeloffset=0](Ra)(Rb){$R$}
)"));
    EXPECT_EQ(d->FIndexNoeud[1], 1);
    EXPECT_EQ(d->FIndexNoeud[2], 2);
    EXPECT_EQ(compteurGenre[Un_dipole], 2);
}

// The picture takes in a text's label, set beside its point on the side its angle names: a short
// one fits in the unit kept around the points, a long one widens the picture on its side only.
TEST_F(PstTest, LeCadreContientLesLibellesLongs) {
    struct Cas {
        const char* texte;
        int angle;
        const char* cadre;
    };
    // The points alone give (-1,-1)(3,2): the text stands 1.5 units right of the resistor's start.
    const Cas cas[] = {
        {"A", 0, "(-1,-1)(3,2)"},
        {"S = A \\oplus B + C \\cdot D + E \\cdot F", 0, "(-1,-1)(5,2)"},  // 13 signs to the right
        {"S = A \\oplus B + C \\cdot D + E \\cdot F", 4, "(-2,-1)(3,2)"},  // the same to the left
        {"S = A \\oplus B + C \\cdot D + E \\cdot F", 2, "(-1,-1)(4,2)"},  // above, centred
        {"$V_{\\mathrm{sortie}}^{2}$ = 1 kiloohm", 0, "(-1,-1)(7,2)"},     // marks take no room
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        reinitialiseDocument();
        auto r = TDipole::Create(dR);
        r->FPointF = {100, 100};
        ajoute(std::move(r));
        auto t = TTexte::Create(c.texte);
        t->FPointF = {140, 100};
        t->Fangle = c.angle;
        ajoute(std::move(t));
        schemaPST();
        const std::string debut = "\\begin{pspicture}";
        const std::size_t i = texte.find(debut);
        ASSERT_NE(i, std::string::npos);
        EXPECT_EQ(texte.substr(i + debut.size(), texte.find('\n', i) - i - debut.size()), c.cadre);
    }
}

// pst-circ centres a dipole's voltage label 1.2 units to the left of the line from its first node to
// its second: the picture takes it in on that side, past the unit kept around the points.
TEST_F(PstTest, LeCadreContientLaTensionDuDipole) {
    struct Cas {
        int angle;
        const char* tension;
        const char* cadre;
    };
    const Cas cas[] = {
        {0, "", "(-1,-1)(3,1)"},
        {0, "u", "(-1,-1)(3,2)"},  // above a left-to-right resistor
        {4, "u", "(-1,-2)(3,1)"},  // below one turned back
        {2, "u", "(-2,-1)(1,3)"},  // left of one running up
        {0, "u_{\\mathrm{entr\\acute{e}e}}^{\\mathrm{efficace}} = 12", "(-2,-1)(4,2)"},  // and wider
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.angle) + " " + c.tension);
        reinitialiseDocument();
        auto r = TDipole::Create(dR);
        r->FPointF = {120, 120};  // on whole units
        r->Fangle = c.angle;
        r->tension = c.tension;
        ajoute(std::move(r));
        schemaPST();
        const std::string debut = "\\begin{pspicture}";
        const std::size_t i = texte.find(debut);
        ASSERT_NE(i, std::string::npos);
        EXPECT_EQ(texte.substr(i + debut.size(), texte.find('\n', i) - i - debut.size()), c.cadre) << texte;
    }
}

TEST_F(PstTest, AmpliOpAvecLesOptionsParDefaut) {
    auto t = TTripole::Create(AO);
    t->FPointF = {200, 200};
    t->french = true;
    t->ideal = true;
    ajoute(std::move(t));
    EXPECT_EQ(corps(true), R"(\pnode (0,1.5) {NE}
\pnode (0,0.5) {NEi}
\pnode (2,1) {NS}
\OA[tripolestyle=french,OAinvert=false](NE)(NEi)(NS))");
    EXPECT_EQ(compteurGenre[Un_dipole], 3);
}

TEST_F(PstTest, PorteNandAvecSesFils) {
    auto r1 = TDipole::Create(dR);
    r1->Fnom = "R1";
    r1->FPointF = {100, 180};
    TDipole* a = ajoute(std::move(r1));
    auto p = TTripole::Create(tNAND);
    p->Fnom = "U";
    p->FPointF = {200, 200};
    TTripole* porte = ajoute(std::move(p));
    fil(a, 2, porte, 1);
    auto r2 = TDipole::Create(dR);
    r2->Fnom = "R2";
    r2->FPointF = {340, 160};
    TDipole* b = ajoute(std::move(r2));
    fil(porte, 3, b, 1);
    modeTikz = true;
    schemaPST();
    // Input 1 meets the resistor on a node of its own and is joined to the gate's point by a wire;
    // the free input gets the gate's own name. The output's node, halfway to the second resistor,
    // carries the gate's code UQ: the gate's own points take the prefix U1, or the gate macro would
    // move that node onto its output, and the output is wired to it. The box shows the name U.
    EXPECT_EQ(texte, image(R"(\psset{logicHeight=2}
\psset{logicWireLength=0}
)",
                           "(-1,-1)(8,3)", R"(\pnode (2,0.5) {R1b}
\pnode (5.5,1) {UQ}
\pnode (0,0.5) {R1a}
\resistor[labeloffset=0](R1a)(R1b){$R1$}
\pnode (3,1.5) {U2}
\logic[logicType=nand,invertoutput=true,logicLabelstyle=](3,0){U1}
\rput(3.75,0.23){\small U}
\wire(R1b)(U11)
\wire(U2)(U12)
\wire(UQ)(U1Q)
\pnode (7,1) {R2b}
\resistor[labeloffset=0](UQ)(R2b){$R2$}
)"));
    // The export leaves the PSTricks geometry behind.
    EXPECT_FALSE(modeTikz);
    EXPECT_EQ(largeurPorte, 60);
    EXPECT_EQ(hauteurPorte, 80);
    EXPECT_EQ(demiLargeurQuadripole, 60);
    EXPECT_EQ(demiHauteurQuadripole, 60);
    EXPECT_EQ(porte->getBorne(3), (TPointF{270, 160}));
}

TEST_F(PstTest, LaPorteNotNAjoutePasLesReglagesDesPortes) {
    auto d = TDipole::Create(dNot);
    d->FPointF = {100, 100};
    ajoute(std::move(d));
    schemaPST();
    EXPECT_EQ(texte.find("\\psset{logic"), std::string::npos);
    // The inverter sits between its terminals' nodes, with its own sizes, wired to both; the macro
    // prints no name in it, as the editor shows none.
    EXPECT_EQ(corps(true), R"(\pnode (0.75,0.5) {Nota}
\pnode (2.75,0.5) {Notb}
\rput{0}(1.75,0.5){\logic[logicType=not,invertoutput=true,logicWidth=1,logicHeight=1,logicWireLength=0,logicLabelstyle=](-0.6,-0.5){Not}}
\wire(Nota)(Not1)
\wire(NotQ)(Notb))");
}

TEST_F(PstTest, JonctionsNommeesFlecheTexteMassesEtCadre) {
    auto j1 = TCarrefour::Create();
    j1->Fnom = "A";
    j1->Fangle = 2;
    j1->FPointF = {100, 100};
    TCarrefour* a = ajoute(std::move(j1));
    auto j2 = TCarrefour::Create();
    j2->FPointF = {200, 100};
    TCarrefour* b = ajoute(std::move(j2));
    auto v = TTension::Create();
    v->Debut = a;
    v->BorneDebut = 1;
    v->Fin = b;
    v->BorneFin = 1;
    v->LabelOffset = 4;
    ajoute(std::move(v));
    ajoute(TTexte::Create("x=1"))->FPointF = {300, 300};
    auto m1 = TMonopole::Create();
    m1->ModeleM = mTriangle;
    m1->connectingDot = true;
    m1->FPointF = {200, 200};
    ajoute(std::move(m1));
    auto m2 = TMonopole::Create();
    m2->ModeleM = mTerre;
    m2->Fangle = 2;
    m2->FPointF = {300, 200};
    ajoute(std::move(m2));
    auto f = TFrame::Create();
    f->Debut = {40, 40};
    f->Fin = {400, 320};
    ajoute(std::move(f));
    // The frame's own point (0,0) fixes the origin's x; the label of a junction turned a quarter
    // goes above it; only the named junction writes anything.
    EXPECT_EQ(corps(true), R"(\pnode (2.5,5.5) {N0}
\pnode (5,5.5) {N1}
\pnode (7.5,0.5) {T0}
\pnode (5,3) {M0}
\pnode (7.5,3) {M1}
\uput[u](N0){$A$}
\pscircle*(N0){2\pslinewidth}
\psbezier[arrowinset=0]{->}(2.88,5.5)(3.26,5.03)(4.24,5.03)(4.62,5.5)
\uput{2pt}[270](3.75,5.15){$V$}
\uput[r](T0){$x{=}1$}
\newground[groundstyle=triangle](M0)
\newground[groundstyle=ads,connectingdot=false]{90}(M1)
\psframe[linestyle=dashed](1,7)(10,0))");
}

TEST_F(PstTest, LesNomsTapesParLUtilisateurRestentCompilables) {
    // A subscript in a junction's label, the user's own math, and an accent inside math: each
    // would stop LaTeX if written as typed.
    auto j = TCarrefour::Create();
    j->Fnom = "V_s";
    j->FPointF = {100, 100};
    TCarrefour* vs = ajoute(std::move(j));
    auto j2 = TCarrefour::Create();
    j2->Fnom = "$V_e$";
    j2->FPointF = {200, 100};
    TCarrefour* ve = ajoute(std::move(j2));
    auto v = TTension::Create();
    v->Debut = vs;
    v->BorneDebut = 1;
    v->Fin = ve;
    v->BorneFin = 1;
    v->Fnom = "R \xc3\xa9";
    ajoute(std::move(v));
    EXPECT_EQ(corps(), R"(\uput[r](N0){$V_s$}
\pscircle*(N0){2\pslinewidth}
\uput[r](N1){$V_e$}
\pscircle*(N1){2\pslinewidth}
\psbezier[arrowinset=0]{->}(0.88,0.5)(1.26,0.03)(2.24,0.03)(2.62,0.5)
\uput{2pt}[270](1.75,0.15){$R \mbox{)"
                       "\xc3\xa9"
                       R"(}$})");
}

TEST_F(PstTest, UnePorteSansNomOuNommeeU1SeRelieASesFils) {
    // The gate's last argument is both the base of its pin names and printed text: an unnamed gate
    // and a gate named U_1 must give a base the wires reach and LaTeX accepts. The macro prints
    // neither base; the box shows the element's name, or nothing, as the editor does.
    for (const char* nom : {"", "U_1"}) {
        reinitialiseDocument();
        auto r = TDipole::Create(dR);
        r->Fnom = "R";
        r->FPointF = {100, 180};
        TDipole* a = ajoute(std::move(r));
        auto p = TTripole::Create(tAND);
        p->Fnom = nom;
        p->FPointF = {200, 200};
        TTripole* porte = ajoute(std::move(p));
        fil(a, 2, porte, 1);
        const std::string base = *nom ? "U1" : "N";
        const std::string nomAffiche = *nom ? "\n\\rput(3.75,0.23){\\small $U_1$}" : "";
        EXPECT_EQ(corps(), R"(\resistor[labeloffset=0](Ra)(Rb){$R$}
\logic[logicType=and,logicLabelstyle=](3,0){)" +
                               base + "}" + nomAffiche + R"(
\wire(Rb)()" + base + "1)")
            << nom;
    }
}

TEST_F(PstTest, AutresMassesEtAnglesHorsDuTour) {
    struct Cas {
        gMasse modele;
        int angle;
        const char* attendu;
    };
    for (const Cas& c :
         {Cas{mTrait, 4, R"(\newground[groundstyle=old,connectingdot=false]{180}(M0))"},
          // No chassis style in pst-circ: the bar of "old" and the slanted strokes, turned with it.
          Cas{mChassis, -2, R"(\newground[groundstyle=old,connectingdot=false]{-90}(M0)
\rput{-90}(M0){\psline[linewidth=1.5\pslinewidth](-0.5,-0.5)(-0.25,-0.75)\psline[linewidth=1.5\pslinewidth](-0.25,-0.5)(0,-0.75)\psline[linewidth=1.5\pslinewidth](0,-0.5)(0.25,-0.75)\psline[linewidth=1.5\pslinewidth](0.25,-0.5)(0.5,-0.75)\psline[linewidth=1.5\pslinewidth](0.5,-0.5)(0.75,-0.75)})"}}) {
        reinitialiseDocument();
        auto m = TMonopole::Create();
        m->ModeleM = c.modele;
        m->Fangle = c.angle;
        ajoute(std::move(m));
        EXPECT_EQ(corps(), c.attendu);
    }
}

// A named junction's label goes the way of its angle, in eighths of a turn counter-clockwise from
// the right; an angle outside one turn is the same angle within it.
TEST_F(PstTest, EtiquetteDeCarrefourSelonLAngle) {
    struct Cas {
        int angle;
        const char* direction;
    };
    for (const Cas& c : {Cas{0, "r"}, Cas{1, "ur"}, Cas{2, "u"}, Cas{3, "ul"}, Cas{4, "l"}, Cas{5, "dl"},
                         Cas{6, "d"}, Cas{7, "dr"}, Cas{-1, "dr"}, Cas{9, "ur"}}) {
        reinitialiseDocument();
        auto j = TCarrefour::Create();
        j->Fnom = "B";
        j->Fangle = c.angle;
        ajoute(std::move(j));
        EXPECT_EQ(corps(),
                  std::string("\\uput[") + c.direction + "](N0){$B$}\n\\pscircle*(N0){2\\pslinewidth}")
            << "angle " << c.angle;
    }
}

// The resistor's terminal gets its node only when the resistor writes itself: the arrow points at
// that node, declared by whichever of the two comes first in the list. A straight arrow names its
// nodes (a bowed one is written through their points).
TEST_F(PstTest, FlecheVersUneBorneSansFil) {
    straight = true;
    auto r = TDipole::Create(dR);
    r->FPointF = {100, 100};
    TDipole* d = ajoute(std::move(r));
    auto j = TCarrefour::Create();
    j->FPointF = {200, 200};
    TCarrefour* c = ajoute(std::move(j));
    auto v = TTension::Create();
    v->Debut = c;
    v->BorneDebut = 1;
    v->Fin = d;
    v->BorneFin = 2;
    TTension* t = ajoute(std::move(v));
    EXPECT_EQ(corps(), "\\resistor[labeloffset=0](Ra)(Rb){$R$}\n\\tension[labeloffset=0.0](N0)(Rb){$V$}");
    listeObjets.Remove(t);
    listeObjets.Insert(0, t);
    EXPECT_EQ(corps(true), R"(\pnode (5,0) {N0}
\pnode (3,2.5) {Rb}
\tension[labeloffset=0.0](N0)(Rb){$V$}
\pnode (2,2.5) {Ra}
\resistor[labeloffset=0](Ra)(Rb){$R$})");
}

TEST_F(PstTest, FilsEntreDeuxRangees) {
    auto r1 = TDipole::Create(dR);
    r1->Fnom = "A";
    r1->FPointF = {100, 100};
    TDipole* a = ajoute(std::move(r1));
    auto r2 = TDipole::Create(dR);
    r2->Fnom = "B";
    r2->FPointF = {220, 180};
    TDipole* b = ajoute(std::move(r2));
    fil(a, 2, b, 1);
    EXPECT_EQ(corps(true), R"(\pnode (2,2.5) {Ab}
\pnode (2,0.5) {Ba}
\pnode (0,2.5) {Aa}
\resistor[labeloffset=0](Aa)(Ab){$A$}
\pnode (4,0.5) {Bb}
\resistor[labeloffset=0](Ba)(Bb){$B$}
\wire(Ab)(Ba))");
}

TEST_F(PstTest, UneBorneLibreSurUnNoeudExistantLeDeclareUneSecondeFois) {
    auto j = TCarrefour::Create();
    j->FPointF = {80, 100};
    ajoute(std::move(j));
    auto r = TDipole::Create(dR);
    r->FPointF = {100, 100};
    ajoute(std::move(r));
    EXPECT_EQ(corps(true), R"(\pnode (0,0.5) {N0}
\pnode (0,0.5) {N0}
\pnode (1,0.5) {Rb}
\resistor[labeloffset=0](N0)(Rb){$R$})");
}

struct CasLigne {
    const char* nom;
    std::function<std::unique_ptr<TObjet>()> fabrique;
    const char* attendu;  // the element's lines, node declarations left out
};

void PrintTo(const CasLigne& c, std::ostream* os) {
    *os << c.nom;
}

class LigneElement : public PstTest, public ::testing::WithParamInterface<CasLigne> {};

TEST_P(LigneElement, EcritSaLigne) {
    auto o = GetParam().fabrique();
    o->FPointF = o->Point() == TPointF{} ? TPointF{200, 200} : o->Point();
    ajoute(std::move(o));
    EXPECT_EQ(corps(), GetParam().attendu);
}

std::unique_ptr<TObjet> dipole(gDipole m, const std::function<void(TDipole&)>& regle = {}) {
    auto d = TDipole::Create(m);
    if (regle) regle(*d);
    return d;
}

// Every dipole model with the options a new element has (no settings file), named by default.
INSTANTIATE_TEST_SUITE_P(
    ModelesDeDipoles, LigneElement,
    ::testing::Values(
        CasLigne{"dR", [] { return dipole(dR); }, R"(\resistor[labeloffset=0](Ra)(Rb){$R$})"},
        CasLigne{"dC", [] { return dipole(dC); }, R"(\capacitor(Ca)(Cb){$C$})"},
        CasLigne{"dL", [] { return dipole(dL); }, R"(\coil[dipolestyle=curved](La)(Lb){$L$})"},
        CasLigne{"dGT", [] { return dipole(dGT); },
                 R"(\Ucc[dipoleconvention=generator,labelInside=1](Ea)(Eb){$E$})"},
        CasLigne{"dGC", [] { return dipole(dGC); }, R"(\Icc[dipoleconvention=generator](Ia)(Ib){$I$})"},
        CasLigne{"dAm", [] { return dipole(dAm); }, R"(\circledipole[labeloffset=0.0](Aa)(Ab){$A$})"},
        CasLigne{"dVm", [] { return dipole(dVm); }, R"(\circledipole[labeloffset=0.0](Va)(Vb){$V$})"},
        CasLigne{"dQuartz", [] { return dipole(dQuartz); },
                 R"(\capacitor[dipolestyle=crystal](Qa)(Qb){$Q$})"},
        CasLigne{"dSwitch", [] { return dipole(dSwitch); }, R"(\newSwitch[ison=false](Ka)(Kb){$K$})"},
        CasLigne{"dBat", [] { return dipole(dBat); }, R"(\battery(Ea)(Eb){$E$})"},
        CasLigne{"dDiode", [] { return dipole(dDiode); }, R"(\newdiode[ison=false](Da)(Db){$D$})"},
        CasLigne{"dZener", [] { return dipole(dZener); }, R"(\newZener[ison=false](Za)(Zb){$Z$})"},
        CasLigne{"dGTO", [] { return dipole(dGTO); },
                 R"(\newdiode[ison=false,dipolestyle=GTO](Ka)(Kb){$K$})"},
        CasLigne{"dLed", [] { return dipole(dLed); },
                 R"(\newLED[ison=false,labeloffset=0.88](LEDa)(LEDb){$LED$})"},
        CasLigne{"dinterC", [] { return dipole(dinterC); }, R"(\interC(Ka)(Kb){$K$})"},
        CasLigne{"dPhotoDiode", [] { return dipole(dPhotoDiode); },
                 R"(\cell[labeloffset=1.27](Da)(Db){$D$})"},
        CasLigne{"dVaricap", [] { return dipole(dVaricap); }, R"(\newdiode[ison=false](Da)(Db){$D$})"},
        CasLigne{"dLampe", [] { return dipole(dLampe); }, R"(\lamp(Na)(Nb){})"},  // no name: no math
        CasLigne{"dFilter", [] { return dipole(dFilter); }, R"(\filter[dipolestyle=lowpass](Na)(Nb){})"},
        CasLigne{"dVCO", [] { return dipole(dVCO); }, R"(\vco(VCOa)(VCOb){$VCO$})"},
        CasLigne{"dAmpli", [] { return dipole(dAmpli); }, R"(\amplifier(Na)(Nb){})"},
        CasLigne{"dMotor", [] { return dipole(dMotor); },
                 R"(\newarmature[labelInside=1](Mcca)(Mccb){$Mcc$})"},
        // Placed by its point; its last argument names its connection points, so no math.
        CasLigne{
            "dNot", [] { return dipole(dNot); },
            R"(\rput{0}(1.25,0){\logic[logicType=not,invertoutput=true,logicWidth=1,logicHeight=1,logicWireLength=0,logicLabelstyle=](-0.6,-0.5){Not}}
\wire(Nota)(Not1)
\wire(NotQ)(Notb))"},
        // Turned, its "1" is written upright where the macro would have put it.
        CasLigne{
            "dNotTourne", [] { return dipole(dNot, [](TDipole& d) { d.Fangle = 2; }); },
            R"(\rput{90}(0,1.25){\logic[logicType=not,invertoutput=true,logicWidth=1,logicHeight=1,logicWireLength=0,logicLabelstyle=,logicSymbolstyle=](-0.6,-0.5){Not}}
\rput(-0.2,1.15){\large\textbf{1}}
\wire(Nota)(Not1)
\wire(NotQ)(Notb))"},
        CasLigne{"dGTac", [] { return dipole(dGTac); }, R"(\vac(Ea)(Eb){$E$})"}));

INSTANTIATE_TEST_SUITE_P(
    OptionsDesDipoles, LigneElement,
    ::testing::Values(
        // No box to hold the name: it goes beside the zigzag.
        CasLigne{"zigzag", [] { return dipole(dR, [](TDipole& d) { d.zigzag = true, d.Fnom = "R_1"; }); },
                 R"(\resistor[dipolestyle=zigzag](R_1a)(R_1b){$R_1$})"},
        // Upright, a long name would reach into the circle from where pst-circ centres it: it is
        // written beside the circle, on the same side; a short one stays with the macro.
        CasLigne{"sourceDeboutNomLong",
                 [] {
                     return dipole(dGT, [](TDipole& d) {
                         d.Fangle = 2;
                         d.Fnom = "V_1=\\SI{10}{\\volt}";
                     });
                 },
                 R"(\Ucc[dipoleconvention=generator,labelInside=1](V_1a)(V_1b){}
\uput{0.58}[180](0,1){$V_1{=}\SI{10}{\volt}$})"},
        CasLigne{"sourceDeboutNomCourt",
                 [] {
                     return dipole(dGT, [](TDipole& d) {
                         d.Fangle = 2;
                         d.Fnom = "E_1";
                     });
                 },
                 R"(\Ucc[dipoleconvention=generator,labelInside=1](E_1a)(E_1b){$E_1$})"},
        CasLigne{"chimique", [] { return dipole(dC, [](TDipole& d) { d.capaChimique = true; }); },
                 R"(\capacitor[dipolestyle=chemical](Ca)(Cb){$C$})"},
        CasLigne{"quartzChimique", [] { return dipole(dQuartz, [](TDipole& d) { d.capaChimique = true; }); },
                 R"(\capacitor[dipolestyle=chemical,dipolestyle=crystal](Qa)(Qb){$Q$})"},
        // A variable generator is an AC source and loses the generator options.
        CasLigne{"generateurVariable", [] { return dipole(dGT, [](TDipole& d) { d.variable = true; }); },
                 R"(\vac[variable](Ea)(Eb){$E$})"},
        CasLigne{
            "tensionInversee",
            [] {
                return dipole(dR, [](TDipole& d) {
                    d.tension = "U_R";
                    d.inverseTension = true;
                });
            },
            R"(\resistor[labeloffset=0,tensionlabel=$U_R$,dipoleconvention=generator,directconvention=false](0,0)(2,0){$R$})"},
        // An end with no wire has no lead to turn the arrows along: it is given half a centimetre.
        // The arrows point as the editor draws them: a generator's voltage inverted, or turned round
        // by its current's inversion, loses or regains the generator convention.
        CasLigne{
            "generateurTensionInversee",
            [] {
                return dipole(dGT, [](TDipole& d) {
                    d.tension = "u";
                    d.inverseTension = true;
                });
            },
            R"(\Ucc[dipoleconvention=generator,labelInside=1,tensionlabel=$u$,dipoleconvention=generator,directconvention=false](0,0)(2,0){$E$})"},
        CasLigne{
            "generateurCourantInverse",
            [] {
                return dipole(dGC, [](TDipole& d) {
                    d.tension = "u";
                    d.courant = "i";
                    d.inverseCourant = true;
                });
            },
            R"(\Icc[dipoleconvention=generator,tensionlabel=$u$,dipoleconvention=receptor,intensitylabel=$i$](0,0)(2,0){$I$})"},
        CasLigne{
            "generateurCourantInverseSansLibelle",
            [] {
                return dipole(dGT, [](TDipole& d) {
                    d.tension = "u";
                    d.inverseCourant = true;
                });
            },
            R"(\Ucc[dipoleconvention=generator,labelInside=1,tensionlabel=$u$,dipoleconvention=receptor](0,0)(2,0){$E$})"},
        CasLigne{
            "deuxInversions",
            [] {
                return dipole(dGT, [](TDipole& d) {
                    d.tension = "u";
                    d.courant = "i";
                    d.inverseTension = true;
                    d.inverseCourant = true;
                });
            },
            R"(\Ucc[dipoleconvention=generator,labelInside=1,tensionlabel=$u$,dipoleconvention=generator,intensitylabel=$i$](0,0)(2,0){$E$})"},
        // With no inversion the voltage points at the first terminal, as the editor draws it: a
        // receptor needs "directconvention" off, a generator keeps its convention unless its current
        // label turns "directconvention" off.
        CasLigne{"tensionRecepteur", [] { return dipole(dR, [](TDipole& d) { d.tension = "u"; }); },
                 R"(\resistor[labeloffset=0,tensionlabel=$u$,directconvention=false](0,0)(2,0){$R$})"},
        CasLigne{"tensionSourceAlternative",
                 [] { return dipole(dGTac, [](TDipole& d) { d.tension = "u"; }); },
                 R"(\vac[tensionlabel=$u$,directconvention=false](0,0)(2,0){$E$})"},
        CasLigne{"tensionGenerateur", [] { return dipole(dGT, [](TDipole& d) { d.tension = "u"; }); },
                 R"(\Ucc[dipoleconvention=generator,labelInside=1,tensionlabel=$u$](0,0)(2,0){$E$})"},
        CasLigne{
            "tensionEtCourantGenerateur",
            [] {
                return dipole(dGC, [](TDipole& d) {
                    d.tension = "u";
                    d.courant = "i";
                });
            },
            R"(\Icc[dipoleconvention=generator,tensionlabel=$u$,dipoleconvention=receptor,intensitylabel=$i$,directconvention=false](0,0)(2,0){$I$})"},
        CasLigne{"courantDirect", [] { return dipole(dL, [](TDipole& d) { d.courant = "i"; }); },
                 R"(\coil[dipolestyle=curved,intensitylabel=$i$,directconvention=false](0,0)(2,0){$L$})"},
        CasLigne{"courantInverse",
                 [] {
                     return dipole(dL, [](TDipole& d) {
                         d.courant = "i=2";
                         d.inverseCourant = true;
                     });
                 },
                 R"(\coil[dipolestyle=curved,intensitylabel=$i{=}2$](0,0)(2,0){$L$})"},
        CasLigne{
            "toutEnsemble",
            [] {
                return dipole(dC, [](TDipole& d) {
                    d.tension = "u";
                    d.courant = "i";
                    d.variable = true;
                    d.Fnom = "C=1";
                });
            },
            R"(\capacitor[tensionlabel=$u$,intensitylabel=$i$,directconvention=false,variable](0,0)(2,0){$C{=}1$})"},
        // Node names keep what PSTricks reads as a name: the braces go, the label keeps them.
        CasLigne{"nomAccolades", [] { return dipole(dR, [](TDipole& d) { d.Fnom = "R_{12}"; }); },
                 R"(\resistor[labeloffset=0](R_12a)(R_12b){$R_{12}$})"},
        CasLigne{"nomAccentue", [] { return dipole(dR, [](TDipole& d) { d.Fnom = "R\xc3\xa9"; }); },
                 R"(\resistor[labeloffset=0](Ra)(Rb){$R\mbox{)"
                 "\xc3\xa9"
                 R"(}$})"},
        // Lit: no option list at all.
        CasLigne{"diodeAllumee", [] { return dipole(dDiode, [](TDipole& d) { d.ison = true; }); },
                 R"(\newdiode(Da)(Db){$D$})"},
        CasLigne{"passeBande", [] { return dipole(dFilter, [](TDipole& d) { d.filtre = pBande; }); },
                 R"(\filter[dipolestyle=bandpass](Na)(Nb){})"},
        CasLigne{"passeHaut", [] { return dipole(dFilter, [](TDipole& d) { d.filtre = pHaut; }); },
                 R"(\filter[dipolestyle=highpass](Na)(Nb){})"},
        CasLigne{"coupeBande", [] { return dipole(dFilter, [](TDipole& d) { d.filtre = cBande; }); },
                 R"(\filter[dipolestyle=bandstop](Na)(Nb){})"},
        // Its connection names are printed in the figure: no subscript mark in them.
        CasLigne{
            "notSansNom", [] { return dipole(dNot, [](TDipole& d) { d.Fnom.clear(); }); },
            R"(\rput{0}(1.25,0){\logic[logicType=not,invertoutput=true,logicWidth=1,logicHeight=1,logicWireLength=0,logicLabelstyle=](-0.6,-0.5){N}}
\wire(Na)(N1)
\wire(NQ)(Nb))"},
        CasLigne{
            "notNomme", [] { return dipole(dNot, [](TDipole& d) { d.Fnom = "G_1"; }); },
            R"(\rput{0}(1.25,0){\logic[logicType=not,invertoutput=true,logicWidth=1,logicHeight=1,logicWireLength=0,logicLabelstyle=](-0.6,-0.5){G1}}
\wire(G1a)(G11)
\wire(G1Q)(G1b))"}));

std::unique_ptr<TObjet> tripole(gTripole m, const std::function<void(TTripole&)>& regle = {}) {
    auto t = TTripole::Create(m);
    t->Fnom = "T";
    if (regle) regle(*t);
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    Tripoles, LigneElement,
    ::testing::Values(
        CasLigne{"AOtoutesOptions",
                 [] {
                     return tripole(AO, [](TTripole& t) {
                         t.inversion = true;
                         t.alimentation = true;
                     });
                 },
                 R"(\OA[OApower=true,OAperfect=false](TE)(TEi)(TS))"},
        CasLigne{
            "AOtourne",
            [] {
                return tripole(AO, [](TTripole& t) {
                    t.ideal = true;
                    t.Fangle = 2;
                });
            },
            // The signs and the infinity, turned with the body, are written again upright.
            R"(\rput{90}{\OA[OAinvert=false](TE)(TEi)(TS)\rput(C@){\pscircle*[linecolor=white](-0.76,0.5){0.17}\rput{*0}(-0.76,0.5){$+$}\pscircle*[linecolor=white](-0.76,-0.5){0.17}\rput{*0}(-0.76,-0.5){$-$}\pscircle*[linecolor=white](0.25,0){0.2}\rput{*0}(0.25,0){$\infty$}}})"},
        // Base and collector leads 80 pixels apart give basesep=1.5.
        CasLigne{"npn", [] { return tripole(tnpn); }, R"(\transistor[basesep=1.5](TB)(TC)(TE))"},
        CasLigne{"npnFet", [] { return tripole(tnpn, [](TTripole& t) { t.ModeleTransistor = tFet; }); },
                 R"(\transistor[basesep=1.5,transistortype=FET](TB)(TC)(TE))"},
        CasLigne{"npnMos", [] { return tripole(tnpn, [](TTripole& t) { t.ModeleTransistor = tMos; }); },
                 R"(\transistor[basesep=1.5,transistortype=NMOS](TB)(TC)(TE))"},
        CasLigne{"npnIgbt", [] { return tripole(tnpn, [](TTripole& t) { t.ModeleTransistor = tigbt; }); },
                 R"(\transistor[basesep=1.5](TB)(TC)(TE))"},
        CasLigne{"pnp", [] { return tripole(tpnp); },
                 R"(\transistor[transistortype=PNP,basesep=1.5](TB)(TC)(TE))"},
        CasLigne{"pnpFet", [] { return tripole(tpnp, [](TTripole& t) { t.ModeleTransistor = tFet; }); },
                 R"(\transistor[transistortype=PNP,basesep=1.5,transistortype=FET](TB)(TC)(TE))"},
        CasLigne{"pnpMos", [] { return tripole(tpnp, [](TTripole& t) { t.ModeleTransistor = tMos; }); },
                 R"(\transistor[transistortype=PNP,basesep=1.5,transistortype=PMOS](TB)(TC)(TE))"},
        // Turned a quarter, pst-circ turns it about its base, its base separation measured along the body.
        CasLigne{"npnTourne", [] { return tripole(tnpn, [](TTripole& t) { t.Fangle = 2; }); },
                 R"(\transistor[basesep=1.5,TRot=90](TB)(TC)(TE))"},
        CasLigne{"potentiometre", [] { return tripole(tpotar); }, R"(\potentiometer(TEa)(TEb)(TS){$T$})"},
        CasLigne{"potentiometreZigzag", [] { return tripole(tpotar, [](TTripole& t) { t.zigzag = true; }); },
                 R"(\potentiometer[dipolestyle=zigzag](TEa)(TEb)(TS){$T$})"},
        // Unturned, the switch is still placed with \rput; its nodes are relative to its point.
        CasLigne{
            "inverseur", [] { return tripole(tSwitch); },
            R"(\rput{0}(1,1){\pnodes(-0.5,0){A}(0.5,0){B}(0,-1){C}\Tswitch[tripolestyle=right](A)(B)(C){$T$}})"},
        CasLigne{
            "inverseurGauche", [] { return tripole(tSwitch, [](TTripole& t) { t.DroiteGauche = aGauche; }); },
            R"(\rput{0}(1,1){\pnodes(-0.5,0){A}(0.5,0){B}(0,-1){C}\Tswitch[tripolestyle=left](A)(B)(C){$T$}})"},
        // Turned, its nodes are written in its own frame: the \rput turns them onto the terminals; its
        // name, which the \rput would turn too, is written upright beside its top.
        CasLigne{"inverseurCentreTourne",
                 [] {
                     return tripole(tSwitch, [](TTripole& t) {
                         t.DroiteGauche = aCentre;
                         t.Fangle = 2;
                     });
                 },
                 R"(\rput{90}(0,1){\pnodes(-0.5,0){A}(0.5,0){B}(0,-1){C}\Tswitch(A)(B)(C){}}
\uput{2pt}[180](-0.3,1){$T$})"},
        CasLigne{"melangeur", [] { return tripole(tMixer); },
                 R"(\mixer[tripolestyle=bottom](T1)(T2)(TQ){$T$}{})"},
        // Its label upright, on the left where its top now faces, instead of turned with the circle.
        CasLigne{"melangeurTourne", [] { return tripole(tMixer, [](TTripole& t) { t.Fangle = 2; }); },
                 R"(\rput{90}{\mixer[tripolestyle=bottom](T1)(T2)(TQ){}{}}
\uput{2pt}[180](-0.5,1){$T$})"},
        CasLigne{"circulateur",
                 [] { return tripole(tCirculator, [](TTripole& t) { t.SortieEnHaut = true; }); },
                 R"(\circulator[tripolestyle=top]{0}(T1)(T2)(TQ){$T$}{})"},
        // Gates whose terminals are free name their own connection points: no \wire.
        CasLigne{"et", [] { return tripole(tAND); }, R"(\logic[logicType=and](0,0){T})"},
        CasLigne{"ou", [] { return tripole(tOR); }, R"(\logic[logicType=or](0,0){T})"},
        CasLigne{"nonEt", [] { return tripole(tNAND); },
                 R"(\logic[logicType=nand,invertoutput=true](0,0){T})"},
        CasLigne{"nonOu", [] { return tripole(tNOR); }, R"(\logic[logicType=nor,invertoutput=true](0,0){T})"},
        CasLigne{"ouExclusif", [] { return tripole(tXOR); }, R"(\logic[logicType=exor](0,0){T})"},
        // A gate turns about its own corner.
        // Its symbol and name stay upright, as the editor shows them.
        CasLigne{"etTourne", [] { return tripole(tAND, [](TTripole& t) { t.Fangle = 2; }); },
                 R"(\rput{90}(1,0){\logic[logicType=and,logicSymbolstyle=,logicLabelstyle=](0,0){T}}
\rput(-0.7,0.75){\large\textbf{\&}}
\rput[l](1.07,0.75){\small T})"},
        CasLigne{"ouTourneSurLeDos", [] { return tripole(tOR, [](TTripole& t) { t.Fangle = 4; }); },
                 R"(\rput{180}(2,1){\logic[logicType=or,logicSymbolstyle=,logicLabelstyle=](0,0){T}}
\rput(1.25,-0.7){\large\textbf{$\ge\kern-5pt 1$}}
\rput(1.25,0.78){\small T})"},
        // A gate names its connection points after the base its wires use; the box shows the
        // element's name, or nothing, as the editor does.
        CasLigne{"ouIndice", [] { return tripole(tOR, [](TTripole& t) { t.Fnom = "U_{1}"; }); },
                 R"(\logic[logicType=or,logicLabelstyle=](0,0){U1}
\rput(0.75,0.23){\small $U_{1}$})"},
        CasLigne{"etSansNom", [] { return tripole(tAND, [](TTripole& t) { t.Fnom.clear(); }); },
                 R"(\logic[logicType=and,logicLabelstyle=](0,0){N})"}));

std::unique_ptr<TObjet> quadripole(gQuadripole m) {
    auto q = TQuadripole::Create(m);
    q->Fnom = "Q_1";
    return q;
}

INSTANTIATE_TEST_SUITE_P(Quadripoles, LigneElement,
                         ::testing::Values(CasLigne{"transfo", [] { return quadripole(qTransfo); },
                                                    R"(\transformer(Q_1Ea)(Q_1Eb)(Q_1Sa)(Q_1Sb){$Q_1$})"},
                                           CasLigne{"gyrateur", [] { return quadripole(qGyrator); },
                                                    R"(\quadripole(Q_1Ea)(Q_1Eb)(Q_1Sa)(Q_1Sb){$Q_1$})"},
                                           CasLigne{"opto", [] { return quadripole(qOptoC); },
                                                    R"(\optoCoupler(Q_1Ea)(Q_1Eb)(Q_1Sa)(Q_1Sb){$Q_1$})"},
                                           CasLigne{"generique",
                                                    [] { return TQuadripole::Create(qGenerique); },
                                                    R"(\quadripole(NEa)(NEb)(NSa)(NSb){})"}));

TEST_F(PstTest, UnQuadripoleDeclareSesBornesLibres) {
    auto q = TQuadripole::Create(qGenerique);
    q->FPointF = {200, 200};
    ajoute(std::move(q));
    modeTikz = true;  // the export itself switches to the PSTricks geometry
    // 60 to each side, 40 up and down for the generic two-port.
    EXPECT_EQ(corps(true), R"(\pnode (0.5,2) {NEa}
\pnode (0.5,0) {NEb}
\pnode (3.5,2) {NSa}
\pnode (3.5,0) {NSb}
\quadripole(NEa)(NEb)(NSa)(NSb){})");
}

TEST_F(PstTest, UnAmmetreRemetSonDecalageAZero) {
    auto d = TDipole::Create(dAm);
    d->LabelOffset = 4;
    d->FPointF = {100, 100};
    TDipole* a = ajoute(std::move(d));
    EXPECT_EQ(corps(), R"(\circledipole[labeloffset=0.0](Aa)(Ab){$A$})");
    EXPECT_EQ(a->LabelOffset, 0);
}

TEST_F(PstTest, UnFilAUnBoutSansNumeroValide) {
    // Terminal numbers from a file that name no terminal leave nothing out of range.
    auto r = TDipole::Create(dR);
    r->FPointF = {100, 100};
    TDipole* d = ajoute(std::move(r));
    fil(d, 2, d, 1000);
    EXPECT_NO_THROW(schemaPST());
    EXPECT_NE(texte.find(R"(\resistor[labeloffset=0])"), std::string::npos);
}

}  // namespace
