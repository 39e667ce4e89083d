// Lookups of a translation table, and the tables and texts of the dialogs.
#include "model/traduction.h"

#include "fixture.h"
#include "model/textes_dialogues.h"

namespace {

const TTableTraduction table{
    {"Masse", "Ground"},
    {"Terre", "Ground"},
    {"Terre", "Earth"},  // a repeated key never shows
    {"Nom", "Name"},
};

struct CasLookup {
    const char* texte;
    const char* traduit;  // traduitTexte
    const char* source;   // texteSource
};
void PrintTo(const CasLookup& c, std::ostream* os) {
    *os << '"' << c.texte << '"';
}

class Lookups : public ::testing::TestWithParam<CasLookup> {};

TEST_P(Lookups, PremiereLigneGagne) {
    EXPECT_EQ(traduitTexte(table, GetParam().texte), GetParam().traduit);
    EXPECT_EQ(texteSource(table, GetParam().texte), GetParam().source);
}

INSTANTIATE_TEST_SUITE_P(Table, Lookups,
                         ::testing::Values(CasLookup{"Terre", "Ground", "Terre"},   // first line of the key
                                           CasLookup{"Ground", "Ground", "Masse"},  // first line of the value
                                           CasLookup{"Earth", "Earth", "Terre"},
                                           CasLookup{"Nom", "Name", "Nom"},
                                           CasLookup{"nom", "nom", "nom"},  // exact match only
                                           CasLookup{"Nom ", "Nom ", "Nom "}, CasLookup{"", "", ""}));

TEST(TableVide, LaisseToutTexte) {
    EXPECT_EQ(traduitTexte({}, "Nom"), "Nom");
    EXPECT_EQ(texteSource({}, "Name"), "Name");
}

// Under "en" every window shows its French fixed texts in English; under "fr" it renames the few
// controls designed with English texts. The help box's text is chosen by language, not translated.
TEST(RessourcesDesFenetres, EnEtFrDansChaqueFenetre) {
    const std::vector<const TRessourceTraduction*> fenetres{
        &traductionDipole(),  &traductionTripole(),   &traductionQuadripole(), &traductionMasse(),
        &traductionTension(), &traductionCarrefour(), &traductionAPropos()};
    for (const TRessourceTraduction* r : fenetres) {
        EXPECT_EQ(traduitTexte(r->at("en"), "valeur actuelle par défaut"),
                  "Use these values for new elements");
        EXPECT_EQ(traduitTexte(r->at("en"), "Abandon"), "Cancel");
        EXPECT_EQ(traduitTexte(r->at("en"), "Générateur de tension"), "Voltage source");
        EXPECT_EQ(traduitTexte(r->at("fr"), "connecting dot"), "pointillé");
        EXPECT_EQ(traduitTexte(r->at("fr"), "Switch"), "Inter.");
        EXPECT_EQ(traduitTexte(r->at("fr"), "Nom"), "Nom");
    }
    EXPECT_EQ(traduitTexte(traductionDipole().at("en"), "Amperemetre"), "Ammeter");
    EXPECT_EQ(traduitTexte(traductionDipole().at("fr"), "Amperemetre"), "Ampéremètre");
    EXPECT_EQ(traduitTexte(traductionTripole().at("en"), "Centre"), "Center");
    EXPECT_EQ(traduitTexte(traductionDipole().at("en"), "Centre"), "Centre")
        << "the tripole dialog's own line";
    EXPECT_EQ(traduitTexte(traductionAPropos().at("fr"), "Masse"), "Ground");
    EXPECT_EQ(traduitTexte(traductionAPropos().at("en"), titreVersion), titreVersion);
    EXPECT_TRUE(traductionAide().at("en").empty());
}

// The lines whose keys exist only to be skipped never match a text.
TEST(RessourcesDesFenetres, PasDeLigneVide) {
    for (const TLigneTraduction& l : tableAnglaisCommune()) {
        EXPECT_FALSE(l.source.empty());
        EXPECT_FALSE(l.texte.empty()) << l.source;
    }
}

struct CasInversion {
    gTripole modele;
    bool drain;
    const char *francais, *anglais;
};
void PrintTo(const CasInversion& c, std::ostream* os) {
    *os << "model " << int(c.modele) << (c.drain ? " drain" : " emitter");
}

class TexteInversion : public DocumentTest, public ::testing::WithParamInterface<CasInversion> {};

TEST_P(TexteInversion, SelonModeleEtLibelle) {
    const CasInversion& c = GetParam();
    anglais = false;
    EXPECT_EQ(texteInversion(c.modele, c.drain), c.francais);
    anglais = true;
    EXPECT_EQ(texteInversion(c.modele, c.drain), c.anglais);
}

INSTANTIATE_TEST_SUITE_P(
    Modeles, TexteInversion,
    ::testing::Values(CasInversion{tnpn, false, "Emetteur en haut", "Emitter up"},
                      CasInversion{tnpn, true, "Drain en bas", "Drain down"},
                      CasInversion{tpnp, false, "Emetteur en bas", "Emitter down"},
                      CasInversion{tpnp, true, "Drain en haut", "Drain up"},
                      // the op-amp's text goes through the window's table, so it stays the source here
                      CasInversion{AO, false, "Inversion des bornes + et -", "Inversion des bornes + et -"},
                      CasInversion{tpotar, false, "", ""}));

// Photo-transistors change wording between the opening and the user's first change.
TEST(LibelleDrain, OuvertureEtChangement) {
    struct Cas {
        gTransistor technologie;
        bool ouverture, changement;
    };
    for (const Cas& c : {Cas{tBipolaire, false, false}, Cas{tFet, true, true}, Cas{tMos, true, true},
                         Cas{tigbt, false, false}, Cas{tPhoto, false, true}}) {
        EXPECT_EQ(libelleDrainOuverture(c.technologie), c.ouverture) << int(c.technologie);
        EXPECT_EQ(libelleDrainChangement(c.technologie), c.changement) << int(c.technologie);
    }
}

}  // namespace
