// The screen symbol of every kind and model, read back from a recording canvas as rows of relative
// geometry, turned cases, and the current and voltage arrows of dipoles.
#include <algorithm>
#include <functional>
#include <numbers>
#include <string>
#include <utility>

#include "affiche_fixture.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Dipoles at Fangle 0, no terminal wired, no arrow.

struct CasDipole {
    // Suffix of the generated test name, taken from here by the naming lambda at the end of the
    // table. Google Test needs it to be unique within the suite and made of letters, digits or
    // underscores, so "R" and "Rzigzag" work but a hyphen would not.
    const char* nom;
    gDipole modele;
    std::function<void(TDipole&)> regle;  // options beyond the model; may be empty
    // Dialect in force while the row is drawn. Some models differ by it: GTpst expects two
    // arrowhead strokes that GTtikz does not.
    bool tikz;
    // The whole expected trace, one line per visible call, in drawing order. Coordinates are
    // relative to the Point, with y growing downwards, so a label at (0,18) sits below the symbol.
    const char* attendu;
};

// Google Test builds a new fixture object for each row, so a row starts with its own recording
// canvas and its own run of SetUp.
class SymboleDipole : public AfficheTest, public ::testing::WithParamInterface<CasDipole> {};

TEST_P(SymboleDipole, DessineLaGeometrieDeSonModele) {
    const CasDipole& c = GetParam();
    // Set on each row, for false as well as true, so that the result does not depend on the
    // dialect an earlier test left in this global.
    modeTikz = c.tikz;
    auto d = dipole(c.modele);
    // Calling an empty std::function throws std::bad_function_call, hence the test before the
    // call. The rule runs after the helper has set its defaults, so it may override them.
    if (c.regle) c.regle(*d);
    // The comparison is on the full text, so an extra stroke, a missing one or a changed order
    // fails the row, not only a wrong coordinate.
    EXPECT_EQ(dessine(*d), c.attendu);
}

// Has the signature of regle, so it can stand in a row where the others put {}.
const auto zigzag = [](TDipole& d) { d.zigzag = true; };

// One path in two figures separated by "|": a closed triangle with its tip at (10,0), towards
// terminal 2, then the bar across that tip. Five rows share this text (Diode, GTO, interC,
// PhotoDiode, Varicap); if one of those symbols gets its own drawing, give its row its own text
// rather than editing this one.
constexpr const char* diode =
    "chemin (10,0) (-10,10) (-10,-10) (10,0) | (10,-10) (10,10)\ntexte \"X\" (0,18)\n";

// To add a model, add a row with a new name and the full trace expected at Fangle 0. Rows
// differing only in options, such as R and Rzigzag, pin the branches inside one model. The casts
// to values like 9 and 40 pin the fallback for codes that match no known case.
INSTANTIATE_TEST_SUITE_P(
    Modeles, SymboleDipole,
    ::testing::Values(
        // The box resistor: one closed path, its label inside.
        CasDipole{
            "R", dR, {}, false, "chemin (-20,-10) (-20,10) (20,10) (20,-10) (-20,-10)\ntexte \"X\" (0,0)\n"},
        CasDipole{"Rzigzag", dR, zigzag, false,
                  "chemin (-20,0) (-16,-10) (-10,10) (-3,-10) (3,10) (10,-10) (16,10) (20,0)\n"
                  "texte \"X\" (0,18)\n"},
        CasDipole{"C",
                  dC,
                  {},
                  false,
                  "ligne (-6,-10) (-6,10)\nligne (6,-10) (6,10)\nligne (-20,0) (-6,0)\nligne (20,0) (6,0)\n"
                  "texte \"X\" (0,18)\n"},
        // The quartz is the capacitor with a small box between its plates.
        CasDipole{
            "Quartz",
            dQuartz,
            {},
            false,
            "ligne (-6,-10) (-6,10)\nligne (6,-10) (6,10)\nligne (-20,0) (-6,0)\nligne (20,0) (6,0)\n"
            "ligne (-3,-10) (-3,10)\nligne (3,-10) (3,10)\nligne (-3,10) (3,10)\nligne (-3,-10) (3,-10)\n"
            "texte \"X\" (0,18)\n"},
        // The inductor has no label.
        CasDipole{"L",
                  dL,
                  {},
                  false,
                  "ligne (-20,0) (-15,0)\narc (-10,0) 5,20 0 -180\narc (0,0) 5,20 0 -180\n"
                  "arc (10,0) 5,20 0 -180\nligne (20,0) (15,0)\n"},
        // The voltage source's arrowhead only in the PSTricks dialect.
        CasDipole{"GTpst",
                  dGT,
                  {},
                  false,
                  "cercle (0,0) 20\nligne (20,0) (-20,0)\nligne (20,0) (10,5)\nligne (20,0) (10,-5)\n"},
        CasDipole{"GTtikz", dGT, {}, true, "cercle (0,0) 20\nligne (20,0) (-20,0)\n"},
        CasDipole{"GTac",
                  dGTac,
                  {},
                  false,
                  "cercle (0,0) 20\nligne (20,0) (-20,0)\nligne (20,0) (10,5)\nligne (20,0) (10,-5)\n"},
        CasDipole{"GC", dGC, {}, false, "cercle (0,0) 20\nligne (0,20) (0,-20)\n"},
        CasDipole{"Am", dAm, {}, false, "cercle (0,0) 20\ntexte \"A\" (0,0)\n"},
        CasDipole{"Vm", dVm, {}, false, "cercle (0,0) 20\ntexte \"V\" (0,0)\n"},
        CasDipole{"Motor", dMotor, {}, false, "cercle (0,0) 20\ntexte \"Mcc\" (0,0)\n"},
        CasDipole{"Switch",
                  dSwitch,
                  {},
                  false,
                  "ligne (10,0) (20,0)\nligne (-10,0) (10,-10)\nligne (-10,0) (-20,0)\ntexte \"X\" (0,10)\n"},
        CasDipole{"Bat",
                  dBat,
                  {},
                  false,
                  "ligne (-6,-20) (-6,20)\nligne (6,-10) (6,10)\nligne (-20,0) (-6,0)\nligne (20,0) (6,0)\n"},
        CasDipole{"Diode", dDiode, {}, false, diode}, CasDipole{"GTO", dGTO, {}, false, diode},
        CasDipole{"interC", dinterC, {}, false, diode},
        CasDipole{"PhotoDiode", dPhotoDiode, {}, false, diode},
        CasDipole{"Varicap", dVaricap, {}, false, diode},
        CasDipole{"Zener",
                  dZener,
                  {},
                  false,
                  "chemin (10,0) (-10,10) (-10,-10) (10,0) | (5,-10) (10,-8) (10,8) (15,10)\n"
                  "texte \"X\" (0,18)\n"},
        // The light strokes belong to the same path as the diode.
        CasDipole{
            "Led",
            dLed,
            {},
            false,
            "chemin (10,0) (-10,10) (-10,-10) (10,0) | (10,-10) (10,10) | (2,-8) (5,-12) | (-5,-8) (-2,-12)\n"
            "texte \"X\" (0,18)\n"},
        // The cross reaches 20 times root 2 out, past the radius-20 circle.
        CasDipole{
            "Lampe",
            dLampe,
            {},
            false,
            "cercle (0,0) 20\nligne (28.28,-28.28) (-28.28,28.28)\nligne (-28.28,-28.28) (28.28,28.28)\n"},
        CasDipole{"Not",
                  dNot,
                  {},
                  false,
                  "rect (-40,-10) (0,10)\nligne (0,0) (10,0)\nligne (0,3.33) (10,0)\nligne (-40,0) (-70,0)\n"
                  "texte \"Not\" (-20,0)\n"},
        CasDipole{"FiltreBande", dFilter, [](TDipole& d) { d.filtre = pBande; }, false,
                  "rect (-20,-10) (20,10)\ntexte \"pBande\" (0,0)\n"},
        CasDipole{"FiltreCoupe", dFilter, [](TDipole& d) { d.filtre = cBande; }, false,
                  "rect (-20,-10) (20,10)\ntexte \"cBande\" (0,0)\n"},
        // A filter code outside the enumeration shows the generic word.
        CasDipole{"FiltreInconnu", dFilter, [](TDipole& d) { d.filtre = static_cast<gFiltre>(9); }, false,
                  "rect (-20,-10) (20,10)\ntexte \"filtre\" (0,0)\n"},
        CasDipole{"VCO", dVCO, {}, false, "rect (-20,-10) (20,10)\ntexte \"VCO\" (0,0)\n"},
        CasDipole{"Ampli", dAmpli, {}, false, "rect (-20,-10) (20,10)\ntexte \"Ampli\" (0,0)\n"},
        CasDipole{"ModeleInconnu",
                  static_cast<gDipole>(40),
                  {},
                  false,
                  "rect (-20,-10) (20,10)\ntexte \"?\" (0,0)\n"}),
    [](const auto& info) { return std::string(info.param.nom); });

// A zigzag resistor turned a quarter turn counter-clockwise stands upright, its first vertex 20
// pixels below its Point.
TEST_F(AfficheTest, ResistanceZigzagTourneeDeboutDepuisLeBas) {
    // Fangle counts eighths of a turn, so 2 is a quarter turn. It sends (x,y) to (y,-x): the first
    // vertex (-20,0) becomes (0,20), the second (-16,-10) becomes (-10,16), and the label moves
    // from (0,18) to (18,0).
    auto d = dipole(dR, 2);
    d->zigzag = true;
    EXPECT_EQ(dessine(*d),
              "chemin (0,20) (-10,16) (10,10) (-10,3) (10,-3) (-10,-10) (10,-16) (0,-20)\n"
              "texte \"X\" (18,0)\n");
}

// The inductor's bumps are canvas arcs, which do not turn: each right-angle position has its own
// radii and start, and any other angle draws the leads only.
TEST_F(AfficheTest, ArcsDeLaBobineParAngle) {
    struct Cas {
        int angle;
        // Expected arc lines alone; an empty string means that no arc may be drawn at this angle.
        const char* arcs;
    };
    // From one quarter turn to the next the centres turn like other points, (-10,0) becoming
    // (0,10), the radii swap between 5,20 and 20,5, and the start angle drops by 90. The sweep
    // stays at -180, so the bumps stay on the same side of the coil as it turns.
    const Cas cas[] = {
        {0, "arc (-10,0) 5,20 0 -180\narc (0,0) 5,20 0 -180\narc (10,0) 5,20 0 -180\n"},
        {2, "arc (0,10) 20,5 -90 -180\narc (0,0) 20,5 -90 -180\narc (0,-10) 20,5 -90 -180\n"},
        {4, "arc (10,0) 5,20 -180 -180\narc (0,0) 5,20 -180 -180\narc (-10,0) 5,20 -180 -180\n"},
        {6, "arc (0,-10) 20,5 -270 -180\narc (0,0) 20,5 -270 -180\narc (0,10) 20,5 -270 -180\n"},
        {1, ""},   // an odd step from the dialog
        {8, ""},   // a full turn typed in the dialog is not 0
        {-2, ""},  // nor is a negative quarter turn 6
    };
    for (const Cas& c : cas) {
        auto d = dipole(dL, c.angle);
        // Drawn once and kept as text, because both checks below filter the same trace.
        const std::string t = dessine(*d);
        EXPECT_EQ(lignes(t, "arc"), c.arcs) << "Fangle " << c.angle;
        // The filter ends each line it keeps with a newline, so counting newlines counts strokes.
        // The two leads must be there even at angles where the arcs are left out.
        EXPECT_EQ(std::ranges::count(lignes(t, "ligne"), '\n'), 2) << "Fangle " << c.angle;  // the leads
    }
}

// ---------------------------------------------------------------------------------------------
// Current and voltage arrows.

struct CasFleches {
    // Moves the current arrow from the terminal 2 side to the terminal 1 side, and also takes part
    // in the direction of the voltage arrow.
    bool inverseCourant;
    // The voltage arrow points to terminal 1 when the two flags are equal and to terminal 2 when
    // they differ: (false, false) and (true, true) put its tip at (-20,20), the mixed pairs at
    // (20,20).
    bool inverseTension;
    // Only the arrow part of the trace; the test puts the common body and label in front of it.
    const char* fleches;
};

class FlechesDipole : public AfficheTest, public ::testing::WithParamInterface<CasFleches> {};

TEST_P(FlechesDipole, CourantSurLaPatteTensionAuDessous) {
    auto d = dipole(dR);
    // Naming the current and the voltage is what brings the arrows out: the "R" row above leaves
    // both alone and expects body and label only. The names themselves do not appear in the trace.
    d->courant = "i";
    d->tension = "u";
    d->inverseCourant = GetParam().inverseCourant;
    d->inverseTension = GetParam().inverseTension;
    // Pins the order too: body, label, current arrow, then voltage arrow. The std::string around
    // the first literal is needed because two char pointers cannot be added.
    EXPECT_EQ(dessine(*d),
              std::string("chemin (-20,-10) (-20,10) (20,10) (20,-10) (-20,-10)\ntexte \"X\" (0,0)\n") +
                  GetParam().fleches);
}

// No naming lambda here, so Google Test names these rows by index, 0 to 3, and reordering them
// renames the tests. Each arrowhead appears twice with the same vertices, once as an outline and
// once filled. The current tip lies at 40, which is 20 pixels beyond the terminal at 20; the
// voltage line runs 20 pixels below the axis.
INSTANTIATE_TEST_SUITE_P(
    Sens, FlechesDipole,
    ::testing::Values(
        // Current beyond terminal 2 pointing back at the element; voltage pointing to terminal 1.
        CasFleches{false, false,
                   "polygone (40,0) (50,5) (50,-5)\nplein polygone (40,0) (50,5) (50,-5)\n"
                   "ligne (-20,20) (20,20)\npolygone (-20,20) (-10,25) (-10,15)\n"
                   "plein polygone (-20,20) (-10,25) (-10,15)\n"},
        CasFleches{false, true,
                   "polygone (40,0) (50,5) (50,-5)\nplein polygone (40,0) (50,5) (50,-5)\n"
                   "ligne (20,20) (-20,20)\npolygone (20,20) (10,25) (10,15)\n"
                   "plein polygone (20,20) (10,25) (10,15)\n"},
        // Inverting the current also turns the voltage arrow round.
        CasFleches{true, false,
                   "polygone (-40,0) (-50,5) (-50,-5)\nplein polygone (-40,0) (-50,5) (-50,-5)\n"
                   "ligne (20,20) (-20,20)\npolygone (20,20) (10,25) (10,15)\n"
                   "plein polygone (20,20) (10,25) (10,15)\n"},
        CasFleches{true, true,
                   "polygone (-40,0) (-50,5) (-50,-5)\nplein polygone (-40,0) (-50,5) (-50,-5)\n"
                   "ligne (-20,20) (20,20)\npolygone (-20,20) (-10,25) (-10,15)\n"
                   "plein polygone (-20,20) (-10,25) (-10,15)\n"}));

TEST_F(AfficheTest, FlechesDansLaCouleurDeLElementEtSeulementPourLesModelesQuiEnOnt) {
    auto r = dipole(dC);
    r->courant = "i";
    r->tension = "u";
    // Red rather than the default black, so that an arrow drawn with a fixed colour or a leftover
    // one would show.
    dessine(*r, couleurRouge);
    // Without this count the colour checks in the loop would pass on a drawing that has no arrows
    // at all.
    int polygones = 0;
    for (const Appel& a : canvas.appels) {
        // The capacitor's plates, leads and label are skipped; only arrowhead outlines and fills
        // are examined.
        if (a.genre != Appel::polygone && a.genre != Appel::remplitPolygone) continue;
        ++polygones;
        // Each recorded call carries the pen state it was made with, so both colours can be
        // checked on outlines and fills alike.
        EXPECT_EQ(a.etat.couleurTrait, couleurRouge);
        EXPECT_EQ(a.etat.couleurRemplissage, couleurRouge);
    }
    // Two arrows, current and voltage, each with one outline and one fill.
    EXPECT_EQ(polygones, 4);
    // Meters, switches, diodes and the boxes show no arrows whatever their options.
    for (gDipole m : {dAm, dSwitch, dDiode, dLampe, dNot, dFilter}) {
        auto d = dipole(m);
        d->courant = "i";
        d->tension = "u";
        // The filter matches the start of a line, so it looks for the outline of a head. That is
        // enough to detect an arrow, since a head is outlined as well as filled.
        EXPECT_EQ(lignes(dessine(*d), "polygone"), "") << nomDipole[m];
    }
}

// ---------------------------------------------------------------------------------------------
// Tripoles and quadripoles.

struct CasTripole {
    // Same naming rule as for the dipole rows: unique, and letters, digits or underscores only.
    const char* nom;
    gTripole modele;
    std::function<void(TTripole&)> regle;
    // Changes geometry as well as detail: the switch becomes a fork, and a gate goes from 60 by 80
    // to 80 by 40.
    bool tikz;
    // "@16" marks a text drawn at size 16. An empty string is a real expectation: the model must
    // make no visible call.
    const char* attendu;
};

class SymboleTripole : public AfficheTest, public ::testing::WithParamInterface<CasTripole> {};

TEST_P(SymboleTripole, DessineLaGeometrieDeSonModele) {
    const CasTripole& c = GetParam();
    // SetUp has already prepared the node list, but before this row's dialect was known. The
    // assignment must therefore come before the second preparation; swapped, a gate could be drawn
    // with the other dialect's size.
    modeTikz = c.tikz;
    preparerNoeuds();  // gate sizes follow the dialect
    auto t = tripole(c.modele);
    // Runs after the helper has set Fangle to 0, which is how the turned rows get their angle.
    if (c.regle) c.regle(*t);
    EXPECT_EQ(dessine(*t), c.attendu);
}

// A gate's inverting dot is centred 4 pixels beyond the body at half its height: (80+4, -40/2) =
// (84,-20) in TikZ, (64,-40) in PSTricks. With Fangle 2, (x,y) becomes (y,-x), so the TikZ corner
// (80,-40) goes to (-40,-80) and the dot to (-20,-84).
INSTANTIATE_TEST_SUITE_P(
    Modeles, SymboleTripole,
    ::testing::Values(
        // "+" on the upper input unless inverted.
        CasTripole{"AO",
                   AO,
                   {},
                   false,
                   "rect (-40,-30) (40,30)\ntexte@16 \"-\" (-26.67,20)\ntexte@16 \"+\" (-26.67,-20)\n"},
        CasTripole{"AOinverse", AO, [](TTripole& t) { t.inversion = true; }, false,
                   "rect (-40,-30) (40,30)\ntexte@16 \"+\" (-26.67,20)\ntexte@16 \"-\" (-26.67,-20)\n"},
        CasTripole{
            "Potar", tpotar, {}, false, "rect (-20,-10) (20,10)\nligne (0,10) (0,30)\ntexte \"X\" (0,0)\n"},
        CasTripole{"SwitchDroite",
                   tSwitch,
                   {},
                   false,
                   "disque (-20,0) 3\ndisque (20,0) 3\ndisque (0,40) 4\nligne (0,40) (20,0)\n"},
        CasTripole{"SwitchGauche", tSwitch, [](TTripole& t) { t.DroiteGauche = aGauche; }, false,
                   "disque (-20,0) 3\ndisque (20,0) 3\ndisque (0,40) 4\nligne (0,40) (-20,0)\n"},
        CasTripole{"SwitchCentre", tSwitch, [](TTripole& t) { t.DroiteGauche = aCentre; }, false,
                   "disque (-20,0) 3\ndisque (20,0) 3\ndisque (0,40) 4\nligne (0,40) (0,0)\n"},
        // In the TikZ dialect the switch is a fork, whatever its side.
        CasTripole{
            "SwitchTikz", tSwitch, [](TTripole& t) { t.DroiteGauche = aGauche; }, true,
            "ligne (-20,0) (10,0)\nligne (10,10) (20,10)\nligne (10,-10) (20,-10)\ndisque (-10,0) 3\n"},
        CasTripole{"Mixer",
                   tMixer,
                   {},
                   false,
                   "cercle (0,0) 20\nligne (14,14) (-14,-14)\nligne (14,-14) (-14,14)\n"},
        CasTripole{"Circulator", tCirculator, {}, false, "cercle (0,0) 20\narc (0,0) 10,10 0 270\n"},
        // The circulator's arc does not turn with the element.
        CasTripole{"CirculatorTourne", tCirculator, [](TTripole& t) { t.Fangle = 2; }, false,
                   "cercle (0,0) 20\narc (0,0) 10,10 0 270\n"},
        // Gates hang from their corner Point: PSTricks 60 by 80, TikZ 80 by 40.
        CasTripole{"ANDpst", tAND, {}, false, "rect (0,0) (60,-80)\ntexte@16 \"&\" (30,-40)\n"},
        CasTripole{"ORtikz", tOR, {}, true, "rect (0,0) (80,-40)\ntexte@16 \">1\" (40,-20)\n"},
        CasTripole{"XORtikz", tXOR, {}, true, "rect (0,0) (80,-40)\ntexte@16 \"=1\" (40,-20)\n"},
        CasTripole{
            "NANDtikz", tNAND, {}, true, "rect (0,0) (80,-40)\ntexte@16 \"&\" (40,-20)\ndisque (84,-20) 4\n"},
        CasTripole{
            "NANDpst", tNAND, {}, false, "rect (0,0) (60,-80)\ntexte@16 \"&\" (30,-40)\ndisque (64,-40) 4\n"},
        // The inverting dot turns with the body.
        CasTripole{"NANDtikzTourne", tNAND, [](TTripole& t) { t.Fangle = 2; }, true,
                   "rect (0,0) (-40,-80)\ntexte@16 \"&\" (-20,-40)\ndisque (-20,-84) 4\n"},
        CasTripole{
            "NORpst", tNOR, {}, false, "rect (0,0) (60,-80)\ntexte@16 \">1\" (30,-40)\ndisque (64,-40) 4\n"},
        // A model outside the enumeration draws nothing beyond the prologue.
        CasTripole{"ModeleInconnu", static_cast<gTripole>(30), {}, false, ""}),
    [](const auto& info) { return std::string(info.param.nom); });

// The word depends on two fields together: the model gives the polarity and ModeleTransistor the
// technology. The table crosses both polarities with the five technologies it lists.
TEST_F(AfficheTest, MotDuTransistorSelonSonModele) {
    struct Cas {
        gTripole modele;
        gTransistor transistor;
        const char* mot;
    };
    const Cas cas[] = {
        {tnpn, tBipolaire, "NPN"}, {tnpn, tFet, "Nfet"},      {tnpn, tMos, "NMOS"}, {tnpn, tigbt, "Nigbt"},
        {tnpn, tPhoto, "NPhoto"},  {tpnp, tBipolaire, "PNP"}, {tpnp, tFet, "Pfet"}, {tpnp, tMos, "PMOS"},
        {tpnp, tigbt, "Pigbt"},    {tpnp, tPhoto, "PPhoto"},
    };
    for (const Cas& c : cas) {
        auto t = tripole(c.modele);
        t->ModeleTransistor = c.transistor;
        // The helper names the element "X", yet the trace holds only the word: a transistor's own
        // name is not drawn here.
        EXPECT_EQ(dessine(*t), "rect (-40,-40) (40,40)\ntexte \"" + std::string(c.mot) + "\" (0,0)\n")
            << c.mot;
    }
}

// The gate's inverting dot lies between its body and its output terminal, in both dialects and
// turned: the drawing and the terminals read the same size globals.
TEST_F(AfficheTest, PointDeLaPorteEntreLeCorpsEtLaSortie) {
    for (bool tikz : {false, true}) {
        for (int angle : {0, 2, 4, 6}) {
            // As in the table test, the dialect comes first, then the preparation that derives the
            // gate size from it, and only then the gate.
            modeTikz = tikz;
            preparerNoeuds();
            auto t = tripole(tNAND, angle);
            dessine(*t);
            // Points into the canvas's recorded calls, so it is valid only until the next drawing
            // clears them; it is used within this one iteration.
            const Appel* point = nullptr;
            for (const Appel& a : canvas.appels)
                if (a.genre == Appel::remplitEllipse) point = &a;
            // Stops the test if no dot was drawn, before the pointer is dereferenced below.
            ASSERT_NE(point, nullptr);
            const TRectF& b = point->boite;
            // The recorded box is in canvas coordinates, as are the terminal and the edge point
            // below, so the three can be compared without subtracting the Point.
            const TPointF centre{(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2};
            const TPointF sortie = t->getBorne(3);
            // Middle of the output edge, turned with the element. Relative to an unturned gate it
            // is (60,-40) in PSTricks and (80,-20) in TikZ.
            const TPointF bord = t->PointRel(largeurPorte, -hauteurPorte / 2);
            // Dot, edge and output terminal on one line, the dot 4 pixels out from the edge.
            EXPECT_NEAR(std::hypot(centre.X - bord.X, centre.Y - bord.Y), 4, 1e-3) << tikz << angle;
            // For an unturned PSTricks gate this gives the edge at x = 60, the dot's centre at 64
            // and the output terminal at 70.
            EXPECT_NEAR(std::hypot(sortie.X - centre.X, sortie.Y - centre.Y), 6, 1e-3) << tikz << angle;
        }
    }
}

TEST_F(AfficheTest, QuadripoleBoiteEtMotSelonLeDialecte) {
    struct Cas {
        gQuadripole modele;
        bool tikz;
        const char* attendu;
    };
    // Ordinary boxes are squares of 120 pixels in PSTricks and 80 in TikZ; for the generic
    // two-port only the width follows the dialect. The word can change with the dialect too, as
    // for qOptoC.
    const Cas cas[] = {
        {qTransfo, false, "rect (-60,-60) (60,60)\ntexte \"Transfo\" (0,0)\n"},
        {qGyrator, true, "rect (-40,-40) (40,40)\ntexte \"gyrator\" (0,0)\n"},
        {qOptoC, false, "rect (-60,-60) (60,60)\ntexte \"Opto-C\" (0,0)\n"},
        {qOptoC, true, "rect (-40,-40) (40,40)\ntexte \"coupler\" (0,0)\n"},
        // The generic two-port is always 100 pixels high.
        {qGenerique, false, "rect (-60,-50) (60,50)\ntexte \"Génér\" (0,0)\n"},
        {qGenerique, true, "rect (-40,-50) (40,50)\ntexte \"coupler2\" (0,0)\n"},
    };
    for (const Cas& c : cas) {
        modeTikz = c.tikz;
        preparerNoeuds();
        auto q = TQuadripole::CreateSimple();
        q->Modele = c.modele;
        // There is no helper for quadripoles, so the test places the element itself.
        q->FPointF = O;
        EXPECT_EQ(dessine(*q), c.attendu) << c.modele << " " << c.tikz;
    }
}

// ---------------------------------------------------------------------------------------------
// Grounds, junctions, texts, frames.

TEST_F(AfficheTest, MasseSelonModeleMSeul) {
    struct Cas {
        gMonopole modele;
        gMasse masse;
        const char* attendu;
    };
    // Each row starts with the same lead, from the Point down to y = 20, and the ground's own
    // shape hangs below it. The chassis hatching is five parallel strokes, each going 10 right and
    // 10 down, starting at x = -20, -10, 0, 10 and 20.
    const Cas cas[] = {
        {mMasse, mTerre,
         "ligne (0,20) (0,0)\nligne (-15,20) (15,20)\nligne (-10,25) (10,25)\nligne (-5,30) (5,30)\n"},
        {mMasse, mTrait, "ligne (0,20) (0,0)\nligne (-20,20) (20,20)\n"},
        {mMasse, mTriangle,
         "ligne (0,20) (0,0)\nligne (-10,20) (10,20)\nligne (-10,20) (0,40)\nligne (10,20) (0,40)\n"},
        {mMasse, mChassis,
         "ligne (0,20) (0,0)\nligne (-20,20) (20,20)\nligne (-20,20) (-10,30)\nligne (-10,20) (0,30)\n"
         "ligne (0,20) (10,30)\nligne (10,20) (20,30)\nligne (20,20) (30,30)\n"},
        // An antenna shows the ground of its ModeleM.
        {mAntenne, mChassis,
         "ligne (0,20) (0,0)\nligne (-20,20) (20,20)\nligne (-20,20) (-10,30)\nligne (-10,20) (0,30)\n"
         "ligne (0,20) (10,30)\nligne (10,20) (20,30)\nligne (20,20) (30,30)\n"},
    };
    for (const Cas& c : cas) {
        auto m = TMonopole::Create();
        m->Modele = c.modele;
        m->ModeleM = c.masse;
        m->FPointF = O;
        EXPECT_EQ(dessine(*m), c.attendu) << c.masse;
    }
}

TEST_F(AfficheTest, MasseTraitEpaisPuisRetourAUn) {
    auto m = TMonopole::Create();
    m->ModeleM = mTrait;
    m->FPointF = O;
    dessine(*m);
    // The lead and the bar. Stopping here on another count keeps the indexing below within bounds.
    ASSERT_EQ(canvas.appels.size(), 2u);
    EXPECT_EQ(canvas.appels[0].etat.epaisseur, 1);
    EXPECT_EQ(canvas.appels[1].etat.epaisseur, 3);
    // This is the canvas's live state after the drawing, not the snapshot stored with a call. If
    // the width stayed at 3, a later drawing that does not set its own would inherit it.
    EXPECT_EQ(canvas.etat.epaisseur, 1);
}

TEST_F(AfficheTest, CarrefourDisqueOuCercleEtEtiquetteDansSaDirection) {
    auto c = TCarrefour::Create();
    c->FPointF = O;
    // Set by hand, without any node discovery: true gives a filled disc, false an open circle. No
    // name is set yet, so no label line is expected.
    c->Fconnected = true;
    EXPECT_EQ(dessine(*c), "disque (0,0) 5\n");
    c->Fconnected = false;
    c->Fnom = "A";
    // The label sits 10 pixels from the centre, in the direction given by Fangle in eighths of a
    // turn: 2 gives (0,-10), 4 gives (-10,0).
    c->Fangle = 2;  // label above
    EXPECT_EQ(dessine(*c), "cercle (0,0) 5\ntexte \"A\" (0,-10)\n");
    c->Fangle = 4;  // label on the left
    EXPECT_EQ(dessine(*c), "cercle (0,0) 5\ntexte \"A\" (-10,0)\n");
}

TEST_F(AfficheTest, CadreEnTiretsEtPoigneesPleines) {
    auto f = TFrame::Create();
    f->Debut = {300, 200};
    f->Fin = {100, 100};
    // Dashed in the sketches and in both dialects' drawings, as both compiled pictures draw it.
    for (const auto& [simples, tikz] :
         {std::pair{true, false}, std::pair{false, false}, std::pair{false, true}}) {
        SCOPED_TRACE(std::string(simples ? "sketch" : tikz ? "TikZ" : "PSTricks"));
        symbolesSimples = simples;
        modeTikz = tikz;
        canvas.appels.clear();
        f->Affiche(couleurNoire);
        EXPECT_EQ(trace(canvas.appels, {0, 0}),
                  "rect (300,200) (100,100)\nrect (297,197) (303,203)\nrect (97,97) (103,103)\n");
        ASSERT_EQ(canvas.appels.size(), 6u);  // each rectangle is stroked, then filled with no fill
        EXPECT_EQ(canvas.appels[0].etat.tiret, TTiret::tirets);
        EXPECT_EQ(canvas.appels[2].etat.tiret, TTiret::continu);
        EXPECT_EQ(canvas.appels[4].etat.tiret, TTiret::continu);
    }
}

}  // namespace
