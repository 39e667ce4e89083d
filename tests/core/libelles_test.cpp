// Model names as the dialogs list them, in the interface language.
#include "model/libelles.h"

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
                                           CasDipole{dLed, "D.E.L.", "L.E.D."},
                                           // two French names, one English one
                                           CasDipole{dSwitch, "Interrupteur", "Switch"},
                                           CasDipole{dinterC, "Interrupteur commandé", "Switch"},
                                           CasDipole{dMotor, "Moteur cc", "DC motor"},
                                           CasDipole{dGTac, "Vac", "Vac"}));  // the last model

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

// As the last model, tXOR exposes a name table that is shifted or too short.
INSTANTIATE_TEST_SUITE_P(Modeles, NomTripole,
                         ::testing::Values(CasTripole{AO, "AO", "Op-amp"},
                                           CasTripole{tpotar, "Potentiomètre", "Potentiometer"},
                                           CasTripole{tSwitch, "Interrupteur", "Switch"},
                                           CasTripole{tMixer, "Mélangeur", "Mixer"},
                                           CasTripole{tCirculator, "Circulateur", "Circulator"},
                                           CasTripole{tXOR, "XOR", "XOR"}));  // the last model

// A list shows one name per model: an empty name would leave a blank entry in the dialog.
TEST_F(Libelles, ChaqueModeleANomDansLesDeuxLangues) {
    for (bool langue : {false, true}) {
        anglais = langue;
        // The casts rely on enumerators numbered from 0 without gaps. A model counted in
        // nombreDipoles is checked here even without a row in the table above.
        for (int i = 0; i < nombreDipoles; ++i) EXPECT_FALSE(LibelleDipole(gDipole(i)).empty()) << i;
        for (int i = 0; i < nombreTripoles; ++i) EXPECT_FALSE(LibelleTripole(gTripole(i)).empty()) << i;
    }
}

}  // namespace
