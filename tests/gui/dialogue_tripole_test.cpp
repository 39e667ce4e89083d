// The tripole options dialog: what each model shows, the wording of the transistor's inversion box,
// the defaults box that keeps its state, and the dialect it sets for the whole program.
#include "dialogs/tripoleU.h"
#include "dialogue_outils.h"
#include "fixture.h"

namespace {

// The one dialog object lives for a whole test, so whatever it keeps between two openings is
// visible to the tests that open it twice.
class DialogueTripole : public DocumentTest {
protected:
    // The technology is assigned after Create, so a stored default never decides it: without the
    // second argument the element is tBipolaire.
    TTripole* tripole(gTripole modele, gTransistor technologie = tBipolaire) {
        TTripole* t = ajoute(TTripole::Create(modele));
        t->ModeleTransistor = technologie;
        return t;
    }

    // The element is handed over before show, because opening is when the box reads it. Opening
    // again needs the box closed first, by OK or Abandon.
    void ouvre(TTripole* t) {
        dlg.objetCourant = t;
        dlg.show();
    }

    Enregistre<TTripoleDlg> dlg;
};

// One row gives the caption expected at two moments. They differ only for tPhoto.
struct CasLibelle {
    bool anglais;
    gTripole modele;
    gTransistor technologie;
    const char* ouverture;  // read on opening
    const char* reprise;    // read after the user selects the same technology again
};
void PrintTo(const CasLibelle& c, std::ostream* os) {
    *os << "model " << int(c.modele) << " technology " << int(c.technologie) << (c.anglais ? " en" : " fr");
}

// Joins the fixture's open dialog to the rows of CasLibelle; each row runs as a test with a dialog
// of its own.
class LibelleInversion : public DialogueTripole, public ::testing::WithParamInterface<CasLibelle> {};

// The language is set before opening, since the first caption is read straight after it.
TEST_P(LibelleInversion, AOuvertureEtAuChangement) {
    const CasLibelle& c = GetParam();
    anglais = c.anglais;
    ouvre(tripole(c.modele, c.technologie));
    EXPECT_EQ(dlg.InversionCB->text(), c.ouverture);
    // A technology's row number is its enum value. This row is already current, so the click
    // itself must refresh the caption: for tnpn with tPhoto it goes from "Emetteur en haut" to
    // "Drain en bas".
    choisit(dlg.TransistorLB, c.technologie);
    EXPECT_EQ(dlg.InversionCB->text(), c.reprise);
}

// Emitter and drain are worded as opposite ends: for tnpn, "Emetteur en haut" pairs with "Drain en
// bas", and tpnp swaps both. The tigbt row reads as an emitter, the tMos row as a drain.
INSTANTIATE_TEST_SUITE_P(
    Transistors, LibelleInversion,
    ::testing::Values(
        // a photo-transistor reads as bipolar on opening, as a FET once the user touches the list
        CasLibelle{false, tnpn, tPhoto, "Emetteur en haut", "Drain en bas"},
        CasLibelle{false, tpnp, tPhoto, "Emetteur en bas", "Drain en haut"},
        CasLibelle{true, tnpn, tPhoto, "Emitter up", "Drain down"},
        CasLibelle{true, tpnp, tPhoto, "Emitter down", "Drain up"},
        CasLibelle{false, tnpn, tBipolaire, "Emetteur en haut", "Emetteur en haut"},
        CasLibelle{false, tpnp, tigbt, "Emetteur en bas", "Emetteur en bas"},
        CasLibelle{false, tnpn, tFet, "Drain en bas", "Drain en bas"},
        CasLibelle{false, tpnp, tMos, "Drain en haut", "Drain en haut"}));

// The op-amp keeps tFet although it shows no technology list, so choosing tpnp gives "Drain en
// haut" at once. Each later click changes either the model or the technology, and the caption must
// follow both.
TEST_F(DialogueTripole, LibelleSuitLeModeleEtLaTechnologieChoisis) {
    ouvre(tripole(AO, tFet));
    EXPECT_EQ(dlg.InversionCB->text(), "Inversion des bornes + et -");
    choisit(dlg.modeleLB, tpnp);
    EXPECT_EQ(dlg.InversionCB->text(), "Drain en haut");
    choisit(dlg.TransistorLB, tBipolaire);
    EXPECT_EQ(dlg.InversionCB->text(), "Emetteur en bas");
    choisit(dlg.modeleLB, tnpn);
    EXPECT_EQ(dlg.InversionCB->text(), "Emetteur en haut");
    choisit(dlg.modeleLB, AO);
    EXPECT_EQ(dlg.InversionCB->text(), "Inversion des bornes + et -");
}

// Expected visibility of the options for one model. Two flags also depend on the target:
// transistor governs the diode box and ao the French op-amp box.
struct CasVisibilite {
    gTripole modele;
    bool transistor, inversion, ao, zigzag, hautBas, inter;
};
void PrintTo(const CasVisibilite& c, std::ostream* os) {
    *os << "model " << int(c.modele);
}

// Each row is checked on opening, after a choice in the list, and under both targets.
class VisibiliteParModele : public DialogueTripole, public ::testing::WithParamInterface<CasVisibilite> {};

TEST_P(VisibiliteParModele, OuvertureEtChoix) {
    const CasVisibilite& c = GetParam();
    // The anti-parallel diode only for a TikZ target, the French op-amp only for a PSTricks one.
    const auto verifie = [&](const char* quand) {
        // Read at each call, so one row of expectations serves before and after the target
        // changes.
        const bool tikz = dlg.tIKZBtn->isChecked();
        // isHidden looks at the widget's own state, whereas isVisible would also be false because
        // of a hidden parent.
        EXPECT_EQ(!dlg.TransistorLB->isHidden(), c.transistor) << quand;
        EXPECT_EQ(!dlg.DiodeCB->isHidden(), c.transistor && tikz) << quand;
        EXPECT_EQ(!dlg.InversionCB->isHidden(), c.inversion) << quand;
        EXPECT_EQ(!dlg.alimentationCB->isHidden(), c.ao) << quand;
        EXPECT_EQ(!dlg.frenchCB->isHidden(), c.ao && !tikz) << quand;
        EXPECT_EQ(!dlg.zigzagCB->isHidden(), c.zigzag) << quand;
        EXPECT_EQ(!dlg.HautBasRG->isHidden(), c.hautBas) << quand;
        EXPECT_EQ(!dlg.InterGB->isHidden(), c.inter) << quand;
        EXPECT_FALSE(dlg.MoteurRG->isHidden()) << quand;
    };
    ouvre(tripole(c.modele));
    verifie("opening");
    clique(dlg.escBtn);
    // Starts from another model so that the click is a real change. From tXOR, which has no
    // optional control, the expected ones must appear; the tXOR row starts from AO, whose controls
    // must disappear.
    ouvre(tripole(c.modele == tXOR ? AO : tXOR));
    choisit(dlg.modeleLB, c.modele);
    verifie("choice");
    coche(dlg.tIKZBtn);
    verifie("TikZ target");
    coche(dlg.PSTricksBtn);
    verifie("PSTricks target");
    clique(dlg.escBtn);
    // Changed while the box is closed, because the target buttons take their state from modeTikz
    // on opening.
    modeTikz = true;
    ouvre(tripole(c.modele));
    verifie("opening in TikZ");
}

// For AO, the inversion and power boxes show under both targets and the French box goes away in
// TikZ. For tnpn, the diode box appears only in TikZ.
INSTANTIATE_TEST_SUITE_P(Modeles, VisibiliteParModele,
                         ::testing::Values(CasVisibilite{AO, false, true, true, false, false, false},
                                           CasVisibilite{tnpn, true, true, false, false, false, false},
                                           CasVisibilite{tpnp, true, true, false, false, false, false},
                                           CasVisibilite{tpotar, false, false, false, true, false, false},
                                           CasVisibilite{tSwitch, false, false, false, false, false, true},
                                           CasVisibilite{tMixer, false, false, false, false, true, false},
                                           CasVisibilite{tCirculator, false, false, false, false, true,
                                                         false},
                                           CasVisibilite{tXOR, false, false, false, false, false, false}));

// The fields are set before opening, then some are edited through the widgets, so loading and
// writing back are checked on one element.
TEST_F(DialogueTripole, OuvertureChargeLElementEtOKEcritChaqueChamp) {
    TTripole* t = tripole(tnpn, tMos);
    t->Fnom = "T_1";
    t->inversion = true;
    t->withDiode = true;
    t->SortieEnHaut = true;
    t->DroiteGauche = aGauche;
    ouvre(t);
    EXPECT_EQ(dlg.modeleLB->currentRow(), tnpn);
    EXPECT_EQ(dlg.modeleLB->item(tpotar)->text(), "Potentiomètre");
    EXPECT_EQ(dlg.TransistorLB->currentRow(), tMos);
    EXPECT_EQ(dlg.NomEdit->text(), "T_1");
    EXPECT_TRUE(dlg.InversionCB->isChecked());
    EXPECT_TRUE(dlg.DiodeCB->isChecked());
    EXPECT_TRUE(dlg.enhautrb->isChecked());
    EXPECT_TRUE(dlg.GaucheR->isChecked());
    EXPECT_TRUE(dlg.PSTricksBtn->isChecked());

    // tSwitch hides the technology, inversion and diode controls. OK must still leave tMos and
    // both true flags on the element, as checked below.
    choisit(dlg.modeleLB, tSwitch);
    coche(dlg.CentreR);
    tape(dlg.NomEdit, "K");
    coche(dlg.tIKZBtn);
    clique(dlg.OKbtn);
    EXPECT_EQ(dlg.result(), resultatOK);
    EXPECT_FALSE(modeTikz) << "only the dialect switch changes the dialect";
    EXPECT_EQ(t->Modele, tSwitch);
    EXPECT_EQ(t->DroiteGauche, aCentre);
    EXPECT_EQ(t->Fnom, "K");
    EXPECT_EQ(t->ModeleTransistor, tMos);
    EXPECT_TRUE(t->inversion);
    EXPECT_TRUE(t->withDiode);
    EXPECT_TRUE(t->SortieEnHaut);

    // The reverse of the first pass: the program is in TikZ and the user ticks PSTricks. Together
    // the two passes show that OK leaves modeTikz alone in either direction.
    modeTikz = true;  // the dialect switch
    ouvre(t);
    EXPECT_TRUE(dlg.tIKZBtn->isChecked());
    EXPECT_TRUE(dlg.CentreR->isChecked());
    coche(dlg.PSTricksBtn);
    clique(dlg.OKbtn);
    EXPECT_TRUE(modeTikz);
}

// The box keeps its state from one opening to the next, so a series of tripoles stores its defaults
// with one tick; the stored technology is the next transistor's.
TEST_F(DialogueTripole, CaseDefautsGardeeDUneOuvertureALAutre) {
    // The settings file must not exist at this point, or the check after Abandon would fail.
    ouvre(tripole(tnpn));
    EXPECT_FALSE(dlg.defautCB->isChecked());
    choisit(dlg.TransistorLB, tMos);
    coche(dlg.defautCB);
    clique(dlg.escBtn);
    EXPECT_FALSE(std::filesystem::exists(fichierIni)) << "Abandon stores nothing";

    // The tick made before Abandon is still there, but the technology is not: this new element
    // starts as tBipolaire, so tMos is chosen again.
    ouvre(tripole(tpnp));
    EXPECT_TRUE(dlg.defautCB->isChecked());
    choisit(dlg.TransistorLB, tMos);
    coche(dlg.DiodeCB);
    clique(dlg.OKbtn);
    // The default was stored from a tpnp and is read back by a tnpn, so both transistor models
    // share it.
    EXPECT_EQ(TTripole::Create(tnpn)->ModeleTransistor, tMos);

    // Third opening with the same tick, now on another model: OK stores the power option that the
    // next AO takes.
    ouvre(tripole(AO));
    EXPECT_TRUE(dlg.defautCB->isChecked());
    coche(dlg.alimentationCB);
    clique(dlg.OKbtn);
    EXPECT_TRUE(TTripole::Create(AO)->alimentation);
}

// Options a model does not show keep the element's own values, not those of the tripole shown before.
TEST_F(DialogueTripole, OptionsCacheesGardentLesValeursDeLElement) {
    // The op-amp is opened first to leave french false and zigzag true behind in the shared
    // dialog.
    TTripole* ao = tripole(AO);
    ao->french = false;
    ao->zigzag = true;
    ouvre(ao);
    clique(dlg.OKbtn);

    // Holds the opposite values, and tnpn shows neither box. If OK wrote what the op-amp left,
    // french would turn false and zigzag true.
    TTripole* npn = tripole(tnpn);
    npn->french = true;
    npn->zigzag = false;
    ouvre(npn);
    clique(dlg.OKbtn);
    EXPECT_TRUE(npn->french);
    EXPECT_FALSE(npn->zigzag);
}

}  // namespace
