// Model names as the dialogs list them, in the interface language.
#include "model/libelles.h"

#include <set>

#include "fixture.h"

namespace {

// Fixture without a parameter, for the test that walks the model enumerations itself instead of
// taking rows from a table.
class Libelles : public DocumentTest {};

struct CasDipole {
    gDipole modele;
    const char *francais, *anglais;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasDipole. Two rows print "Switch", so only the row's index tells them apart in a failure.
void PrintTo(const CasDipole& c, std::ostream* os) {
    *os << c.anglais;
}

// WithParamInterface adds only the parameter: DocumentTest already brings the GoogleTest base
// class, which TestWithParam would add a second time.
class NomDipole : public DocumentTest, public ::testing::WithParamInterface<CasDipole> {};

TEST_P(NomDipole, SelonAnglais) {
    // Both languages are asked in turn within one test, so a name remembered from the first call
    // would fail the second half.
    anglais = false;
    EXPECT_EQ(LibelleDipole(GetParam().modele), GetParam().francais);
    anglais = true;
    EXPECT_EQ(LibelleDipole(GetParam().modele), GetParam().anglais);
}

INSTANTIATE_TEST_SUITE_P(Modeles, NomDipole,
                         ::testing::Values(CasDipole{dR, "Résistance", "Resistor"},
                                           CasDipole{dGT, "Générateur de tension", "Voltage source"},
                                           CasDipole{dLed, "D.E.L.", "LED"},
                                           // two switches, told apart in both languages
                                           CasDipole{dSwitch, "Interrupteur", "Switch"},
                                           CasDipole{dinterC, "Interrupteur commandé", "Controlled switch"},
                                           CasDipole{dMotor, "Moteur cc", "DC motor"},
                                           CasDipole{dQuartz, "Quartz", "Crystal"},
                                           CasDipole{dGTac, "Vac", "AC voltage source"}));  // the last model

struct CasTripole {
    gTripole modele;
    const char *francais, *anglais;
};
void PrintTo(const CasTripole& c, std::ostream* os) {
    *os << c.anglais;
}

class NomTripole : public DocumentTest, public ::testing::WithParamInterface<CasTripole> {};

TEST_P(NomTripole, SelonAnglais) {
    anglais = false;
    EXPECT_EQ(LibelleTripole(GetParam().modele), GetParam().francais);
    anglais = true;
    EXPECT_EQ(LibelleTripole(GetParam().modele), GetParam().anglais);
}

INSTANTIATE_TEST_SUITE_P(Modeles, NomTripole,
                         ::testing::Values(CasTripole{AO, "AO", "Op-amp"},
                                           CasTripole{tpotar, "Potentiomètre", "Potentiometer"},
                                           // named as its tool is, unlike the dipole switch
                                           CasTripole{tSwitch, "Inverseur", "Changeover switch"},
                                           CasTripole{tMixer, "Mélangeur", "Mixer"},
                                           CasTripole{tCirculator, "Circulateur", "Circulator"},
                                           CasTripole{tXOR, "XOR", "XOR"}));  // the last model

// A list shows one name per model: an empty name would leave a blank entry in the dialog, and two
// models of one list under one name could not be told apart.
TEST_F(Libelles, ChaqueModeleANomDansLesDeuxLangues) {
    for (bool langue : {false, true}) {
        anglais = langue;
        std::set<std::string> dipoles, tripoles;
        for (int i = 0; i < nombreDipoles; ++i) {
            EXPECT_FALSE(LibelleDipole(gDipole(i)).empty()) << i;
            EXPECT_TRUE(dipoles.insert(LibelleDipole(gDipole(i))).second) << LibelleDipole(gDipole(i));
        }
        for (int i = 0; i < nombreTripoles; ++i) {
            EXPECT_FALSE(LibelleTripole(gTripole(i)).empty()) << i;
            EXPECT_TRUE(tripoles.insert(LibelleTripole(gTripole(i))).second) << LibelleTripole(gTripole(i));
        }
    }
}

// A new element's name: the letters of its symbol, the DC motor's in the interface language; the
// name a file without one falls back on stays the French one.
TEST_F(Libelles, NomDuNouveauDipoleSelonLaLangue) {
    struct Cas {
        gDipole modele;
        const char *francais, *anglais;
    };
    for (const Cas& c : {Cas{dR, "R", "R"}, Cas{dMotor, "Mcc", "M"}, Cas{dLed, "LED", "LED"}}) {
        anglais = false;
        EXPECT_EQ(nomNouveauDipole(c.modele), c.francais);
        anglais = true;
        EXPECT_EQ(nomNouveauDipole(c.modele), c.anglais);
        EXPECT_EQ(TDipole::Create(c.modele)->Fnom, c.francais);
    }
}

}  // namespace
