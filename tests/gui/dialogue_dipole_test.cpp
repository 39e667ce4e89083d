// The dipole options dialog driven as a user drives it: opening, choosing a model, typing, OK and
// "Abandon", checked on the element and the settings file.
#include <QLocale>

#include "dialogs/dipoleU.h"
#include "dialogue_outils.h"
#include "fixture.h"

namespace {

// Each test puts a dipole in the document, points the dialog at it with ouvre, works the widgets,
// then clicks OK or escBtn and compares the element, the messages and the settings file with what
// is expected. One dialog object serves every opening within a test, so values left over from an
// earlier showing would surface at the next one. The parameterised fixtures further down derive
// from this one and add only their type of case.
class DialogueDipole : public DocumentTest {
protected:
    // The default locale belongs to the whole process and the angle tests change it, so it goes
    // back to C here. Otherwise a French decimal comma would carry over into the tests that run
    // next.
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        DocumentTest::TearDown();
    }

    TDipole* dipole(gDipole modele, const std::string& nom) {
        TDipole* d = ajoute(TDipole::Create(modele));
        d->Fnom = nom;
        return d;
    }

    // Shows the dialog on d, as the editor does before each use.
    void ouvre(TDipole* d) {
        // The element has to be set before show: showing loads the fields, and the tests read them
        // straight afterwards.
        dlg.objetCourant = d;
        dlg.show();
    }

    Enregistre<TDipoleDlg> dlg;
};

// A capacitor is opened and abandoned first, so the dialog already holds another element's values
// when the resistor is opened. Choosing a model then replaces the proposed name R_2 with C, while
// the voltage U_R is kept through OK.
TEST_F(DialogueDipole, OuvreSurLElementMemeApresUnAutreEtProposeLeNomDuModeleChoisi) {
    TDipole* c = dipole(dC, "C_7");
    c->tension = "U_C";
    ouvre(c);
    clique(dlg.escBtn);

    TDipole* r = dipole(dR, "R_2");
    r->tension = "U_R";
    r->courant = "i";
    r->inverseCourant = true;
    r->zigzag = true;
    ouvre(r);
    EXPECT_EQ(dlg.NomEdit->text(), "R_2");
    EXPECT_EQ(dlg.TensionEdit->text(), "U_R");
    EXPECT_EQ(dlg.CourantEdit->text(), "i");
    EXPECT_TRUE(dlg.InverseCourantCB->isChecked());
    EXPECT_FALSE(dlg.InverseTensionCB->isChecked());
    EXPECT_TRUE(dlg.zigzagCB->isChecked());
    EXPECT_EQ(dlg.GenreLB->currentRow(), dR);
    EXPECT_EQ(dlg.Label1->text(), "R_1=\\SI{3}{\\kilo\\ohm}");
    EXPECT_EQ(dlg.GenreLB->item(dC)->text(), "Capacité");

    choisit(dlg.GenreLB, dC);
    EXPECT_EQ(dlg.NomEdit->text(), "C");
    EXPECT_EQ(dlg.Label1->text(), "C_1=\\SI{3}{\\micro\\farad}");
    EXPECT_EQ(r->Modele, dR) << "nothing is written before OK";
    EXPECT_EQ(r->Fnom, "R_2");

    clique(dlg.OKbtn);
    EXPECT_EQ(dlg.result(), resultatOK);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(r->Modele, dC);
    EXPECT_EQ(r->Fnom, "C");
    EXPECT_EQ(r->tension, "U_R");
}

TEST_F(DialogueDipole, AbandonNEcritRien) {
    TDipole* d = dipole(dR, "R_1");
    ouvre(d);
    choisit(dlg.GenreLB, dL);
    tape(dlg.TensionEdit, "U");
    tape(dlg.AngleEdit, "90");
    coche(dlg.InverseTensionCB);
    clique(dlg.escBtn);
    EXPECT_EQ(dlg.result(), resultatAbandon);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(d->Modele, dR);
    EXPECT_EQ(d->Fnom, "R_1");
    EXPECT_EQ(d->tension, "");
    EXPECT_EQ(d->Fangle, 0);
    EXPECT_FALSE(d->inverseTension);
}

TEST_F(DialogueDipole, BoutonInsereLExempleDansLeNom) {
    ouvre(dipole(dL, "L"));
    clique(dlg.Button1);
    EXPECT_EQ(dlg.NomEdit->text(), "L_1=\\SI{3}{\\milli\\henry}");
}

struct CasModele {
    gDipole modele;
    bool tikz;
    const char *nom, *tension, *courant;
};
// googletest finds this function by argument-dependent lookup and describes the case with it;
// without it a failing case would be shown as raw bytes.
void PrintTo(const CasModele& c, std::ostream* os) {
    *os << "model " << int(c.modele) << (c.tikz ? " tikz" : " pstricks");
}

class ModeleChoisi : public DialogueDipole, public ::testing::WithParamInterface<CasModele> {};

// The element starts as a resistor named "X" with voltage "U" and current "J".
TEST_P(ModeleChoisi, ProposeNomEtValeurs) {
    const CasModele& c = GetParam();
    // The dialect is set before the choice because the proposals depend on it: for dGT the name
    // becomes E under PSTricks, but is emptied under CircuiTikZ, where E goes to the voltage.
    modeTikz = c.tikz;
    // X, U and J are not proposed for any model of the table, so a field still holding one of them
    // was left alone. With dBat in CircuiTikZ, X is cleared and U becomes E, but J stays.
    TDipole* d = dipole(dR, "X");
    d->tension = "U";
    d->courant = "J";
    ouvre(d);
    choisit(dlg.GenreLB, c.modele);
    EXPECT_EQ(dlg.NomEdit->text(), c.nom);
    EXPECT_EQ(dlg.TensionEdit->text(), c.tension);
    EXPECT_EQ(dlg.CourantEdit->text(), c.courant);
}

INSTANTIATE_TEST_SUITE_P(
    Modeles, ModeleChoisi,
    ::testing::Values(CasModele{dC, false, "C", "U", "J"},
                      CasModele{dGT, false, "E", "U", "J"},  // PSTricks names sources
                      CasModele{dGT, true, "", "E", "I"},    // CircuiTikZ: the value instead of the name
                      CasModele{dBat, true, "", "E", "J"},   // the current is left as it was
                      CasModele{dGTac, true, "", "E", "J"},
                      CasModele{dGC, true, "I", "U", "J"},     // a current source keeps its name
                      CasModele{dLampe, false, "", "U", "J"},  // no proposed name
                      CasModele{dLed, true, "LED", "U", "J"}, CasModele{dMotor, false, "Mcc", "U", "J"}));

// Row dC is already the current one, so this click changes no selection. The proposal has to
// follow the click itself: a handler tied to row changes alone would leave C_3.
TEST_F(DialogueDipole, ReclicLeModeleChoisiReproposeSonNom) {
    ouvre(dipole(dC, "C_3"));
    choisit(dlg.GenreLB, dC);
    EXPECT_EQ(dlg.NomEdit->text(), "C");
}

struct CasVisibilite {
    gDipole modele;
    bool variable, zigzag, filtre;
    const char* exemple;
};
void PrintTo(const CasVisibilite& c, std::ostream* os) {
    *os << "model " << int(c.modele);
}

class VisibiliteParModele : public DialogueDipole, public ::testing::WithParamInterface<CasVisibilite> {};

// Checked both on opening on such an element and after choosing the model from another one.
TEST_P(VisibiliteParModele, OuvertureEtChoix) {
    const CasVisibilite& c = GetParam();
    const auto verifie = [&](const char* quand) {
        EXPECT_EQ(!dlg.VariableCB->isHidden(), c.variable) << quand;
        EXPECT_EQ(!dlg.zigzagCB->isHidden(), c.zigzag) << quand;
        EXPECT_EQ(!dlg.FiltreRG->isHidden(), c.filtre) << quand;
        EXPECT_EQ(dlg.Label1->text(), c.exemple) << quand;
    };
    ouvre(dipole(c.modele, "X"));
    verifie("opening");
    clique(dlg.escBtn);
    // The choice must start from a different model, or nothing would have to change. Every case
    // but dFilter starts from a filter, and dFilter starts from a resistor. For dR the filter list
    // must therefore disappear while the variable and zigzag boxes appear, and for dFilter the
    // reverse.
    ouvre(dipole(c.modele == dFilter ? dR : dFilter, "Y"));
    choisit(dlg.GenreLB, c.modele);
    verifie("choice");
}

INSTANTIATE_TEST_SUITE_P(
    Modeles, VisibiliteParModele,
    ::testing::Values(CasVisibilite{dR, true, true, false, "R_1=\\SI{3}{\\kilo\\ohm}"},
                      CasVisibilite{dC, true, false, false, "C_1=\\SI{3}{\\micro\\farad}"},
                      CasVisibilite{dL, true, false, false, "L_1=\\SI{3}{\\milli\\henry}"},
                      CasVisibilite{dFilter, false, false, true, ""},
                      CasVisibilite{dGT, false, false, false, ""}));

TEST_F(DialogueDipole, EcritChaqueChampAuOK) {
    TDipole* d = dipole(dR, "R");
    ouvre(d);
    choisit(dlg.GenreLB, dFilter);
    choisit(dlg.FiltreRG, pHaut);
    // The name is typed after the model is chosen, since a choice of model can replace the content
    // of this field.
    tape(dlg.NomEdit, "F_1");
    tape(dlg.TensionEdit, "u_e");
    tape(dlg.CourantEdit, "i_e");
    coche(dlg.InverseTensionCB);
    coche(dlg.InverseCourantCB);
    clique(dlg.OKbtn);
    EXPECT_EQ(d->Modele, dFilter);
    EXPECT_EQ(d->filtre, pHaut);
    EXPECT_EQ(d->Fnom, "F_1");
    EXPECT_EQ(d->tension, "u_e");
    EXPECT_EQ(d->courant, "i_e");
    EXPECT_TRUE(d->inverseTension);
    EXPECT_TRUE(d->inverseCourant);

    ouvre(d);
    EXPECT_EQ(dlg.FiltreRG->currentRow(), pHaut);
    EXPECT_TRUE(dlg.InverseTensionCB->isChecked());
}

struct CasAngle {
    const char* locale;
    const char* saisi;
    int fangle;
    const char* affiche;  // shown back at the next opening
};
void PrintTo(const CasAngle& c, std::ostream* os) {
    *os << c.locale << " \"" << c.saisi << '"';
}

class Angle : public DialogueDipole, public ::testing::WithParamInterface<CasAngle> {};

// The degrees are divided by 45 and the fraction is dropped: 100 gives 2.2, so 2 steps, and the
// next opening shows 90.
TEST_P(Angle, DegresTronquesEnPasDe45) {
    const CasAngle& c = GetParam();
    QLocale::setDefault(QLocale(c.locale));
    TDipole* d = dipole(dR, "R");
    ouvre(d);
    tape(dlg.AngleEdit, c.saisi);
    clique(dlg.OKbtn);
    EXPECT_TRUE(dlg.messages.isEmpty());
    EXPECT_EQ(d->Fangle, c.fangle);
    ouvre(d);
    EXPECT_EQ(dlg.AngleEdit->text(), c.affiche);
}

// -44.9 is just short of one step and gives 0, where rounding down would give -1. The angle is not
// reduced to one turn: 1e3 / 45 is 22.2, so 22 steps are kept and 990 is shown.
INSTANTIATE_TEST_SUITE_P(Saisies, Angle,
                         ::testing::Values(CasAngle{"C", "45", 1, "45"},  // a diagonal symbol
                                           CasAngle{"C", "100", 2, "90"}, CasAngle{"C", "-90", -2, "-90"},
                                           CasAngle{"C", "44", 0, "0"},
                                           CasAngle{"C", "-44.9", 0, "0"},  // towards zero, not down
                                           CasAngle{"C", " 180 ", 4, "180"},
                                           CasAngle{"fr_FR", "135,5", 3, "135"},  // the user's separator
                                           CasAngle{"fr_FR", "135.5", 3, "135"},  // and the point
                                           CasAngle{"C", "1e3", 22, "990"}));

class AngleInvalide : public DialogueDipole, public ::testing::WithParamInterface<const char*> {};

// Nothing of the element changes, the defaults are not stored and the dialog stays open with what the
// user typed; a valid angle then confirms everything.
TEST_P(AngleInvalide, MessageRienDEcritDialogueOuvert) {
    TDipole* d = dipole(dR, "R_1");
    d->tension = "U";
    d->Fangle = 2;
    ouvre(d);
    tape(dlg.NomEdit, "R_9");
    tape(dlg.TensionEdit, "V");
    coche(dlg.VariableCB);
    // With this box ticked, the settings file would appear if the defaults were stored before the
    // angle is checked.
    coche(dlg.defautCB);
    tape(dlg.AngleEdit, GetParam());
    clique(dlg.OKbtn);

    ASSERT_EQ(dlg.messages.size(), 1);
    EXPECT_TRUE(dlg.messages[0].contains("L'angle doit être un nombre")) << dlg.messages[0].toStdString();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_NE(dlg.result(), resultatOK);
    EXPECT_EQ(d->Fnom, "R_1");
    EXPECT_EQ(d->tension, "U");
    EXPECT_FALSE(d->variable);
    EXPECT_EQ(d->Fangle, 2);
    EXPECT_FALSE(std::filesystem::exists(fichierIni));
    EXPECT_EQ(dlg.NomEdit->text(), "R_9");
    EXPECT_EQ(dlg.AngleEdit->text(), GetParam());

    // The dialog has not been reopened, so R_9, V and the ticked boxes are still those entered
    // before the refusal. The message count stays at 1 because -45 is accepted, as -1 step.
    tape(dlg.AngleEdit, "-45");
    clique(dlg.OKbtn);
    EXPECT_EQ(dlg.messages.size(), 1);
    EXPECT_EQ(dlg.result(), resultatOK);
    EXPECT_EQ(d->Fnom, "R_9");
    EXPECT_EQ(d->tension, "V");
    EXPECT_TRUE(d->variable);
    EXPECT_EQ(d->Fangle, -1);
    EXPECT_TRUE(std::filesystem::exists(fichierIni));
}

// Qt converts "inf" and "nan" to doubles without an error, so testing the conversion alone would
// let them through. The value must also be finite and fit an int once divided by 45.
INSTANTIATE_TEST_SUITE_P(Saisies, AngleInvalide,
                         ::testing::Values("abc", "",
                                           "45°",    // a unit is not part of the number
                                           "4 5",    // no group separators
                                           "1e300",  // no int holds that many steps
                                           "inf", "nan"));

TEST_F(DialogueDipole, AngleInvalideEnAnglais) {
    anglais = true;
    ouvre(dipole(dR, "R"));
    tape(dlg.AngleEdit, "x");
    clique(dlg.OKbtn);
    ASSERT_EQ(dlg.messages.size(), 1);
    EXPECT_TRUE(dlg.messages[0].startsWith("The angle must be a number of degrees"))
        << dlg.messages[0].toStdString();
}

// The same entries are made twice, first abandoned and then confirmed, so the settings file can
// only come from the OK.
TEST_F(DialogueDipole, DefautsStockesSeulementAuOKEtCaseDecocheeALaReouverture) {
    TDipole* d = dipole(dR, "R");
    ouvre(d);
    choisit(dlg.GenreLB, dC);
    coche(dlg.VariableCB);
    tape(dlg.TensionEdit, "u_C");
    tape(dlg.CourantEdit, "i_C");
    coche(dlg.InverseTensionCB);
    coche(dlg.defautCB);
    clique(dlg.escBtn);
    EXPECT_FALSE(std::filesystem::exists(fichierIni)) << "Abandon stores nothing, even with the box ticked";

    // The fields are loaded again from an element that escBtn left unchanged, so every entry has
    // to be repeated.
    ouvre(d);
    EXPECT_FALSE(dlg.defautCB->isChecked());
    choisit(dlg.GenreLB, dC);
    coche(dlg.VariableCB);
    tape(dlg.TensionEdit, "u_C");
    tape(dlg.CourantEdit, "i_C");
    coche(dlg.InverseTensionCB);
    coche(dlg.defautCB);
    clique(dlg.OKbtn);
    // The file is compared whole, so the order of the keys, the line endings and the final blank
    // line count too. Boxes left alone are written as well, as 0.
    EXPECT_EQ(litFichier(fichierIni), crlf(R"([Dipole]
M=1
F=0
V=1
Tension=u_C
Courant=i_C
zigzag=0
CourantI=0
TensionI=1

)"));
    // Create reads the stored defaults. The model asked for is not the stored one, and the other
    // values still apply to it.
    const auto suivant = TDipole::Create(dL);
    EXPECT_TRUE(suivant->variable);
    EXPECT_EQ(suivant->tension, "u_C");
    EXPECT_EQ(suivant->courant, "i_C");
    EXPECT_TRUE(suivant->inverseTension);

    ouvre(d);
    EXPECT_FALSE(dlg.defautCB->isChecked());
}

// The zigzag box is a resistor's only: ticked or unticked at OK, the element and its stored
// defaults follow it.
TEST_F(DialogueDipole, CaseZigzagDuResistorEcriteAuOK) {
    TDipole* r = dipole(dR, "R");
    ouvre(r);
    // coche clicks the box and so toggles it. The starting state is asserted because a box already
    // ticked would be cleared by the next line.
    ASSERT_FALSE(dlg.zigzagCB->isChecked());
    coche(dlg.zigzagCB);
    coche(dlg.defautCB);
    clique(dlg.OKbtn);
    EXPECT_TRUE(r->zigzag);
    EXPECT_TRUE(TDipole::Create(dR)->zigzag);

    ouvre(r);
    EXPECT_TRUE(dlg.zigzagCB->isChecked());
    coche(dlg.zigzagCB);
    clique(dlg.OKbtn);
    EXPECT_FALSE(r->zigzag);
}

// A settings file that cannot be written is reported; the element keeps what the user confirmed.
TEST_F(DialogueDipole, DefautsImpossiblesAEcrireSignales) {
    // A file where the settings folder should be: the folder cannot be made, whoever runs the test.
    ecritFichier(dossierHome + "fichier", "x");
    fichierIni = dossierHome + "fichier/voltaro.ini";
    TDipole* d = dipole(dR, "R");
    ouvre(d);
    tape(dlg.NomEdit, "R_5");
    coche(dlg.defautCB);
    clique(dlg.OKbtn);
    // The failed write gives one message naming the path but does not hold the dialog open: the
    // result is OK and R_5 is on the element.
    ASSERT_EQ(dlg.messages.size(), 1);
    EXPECT_TRUE(dlg.messages[0].contains("fichier/voltaro.ini")) << dlg.messages[0].toStdString();
    EXPECT_EQ(dlg.result(), resultatOK);
    EXPECT_EQ(d->Fnom, "R_5");
}

}  // namespace
