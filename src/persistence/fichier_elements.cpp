// What each kind writes into its section of a diagram file and reads back from it, and the option
// defaults each kind stores in the settings file.
//
// A section starts with the header of TObjet (position, rotation, label); each kind follows with its
// own keys. Options that files long went without (a dipole's filter, a tripole's supply and diode, a
// voltage arrow's label offset) come last, and only when they differ from what a reader without them
// takes: older files keep their bytes, and older readers skip keys they do not know.
//
// On reading, a key that is missing or does not parse keeps the value the constructor left, except
// where a kind names another default; enumerations are brought back into their range, so a
// hand-edited file can never put an invalid value in a field.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <optional>

#include "model/voltaroker.h"
#include "persistence/inifile.h"
#include "persistence/reglages.h"

namespace {

std::string nomSection(const TObjet& o, int index) {
    return std::string(1, lettreGenre[o.genreObjet()]) + std::to_string(index);
}

// A double as the nearest Single; nothing for values that would round to infinity.
std::optional<float> enSingle(double v) {
    constexpr double limite = 0x1.ffffffp127;  // halfway between FLT_MAX and 2^128
    if (!(std::fabs(v) < limite)) return std::nullopt;
    return static_cast<float>(std::clamp(v, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

float litSingle(const TMemIniFile& F, const std::string& S, const char* cle, float defaut) {
    return enSingle(F.ReadFloat(S, cle, defaut)).value_or(defaut);
}

// Halves go to the even multiple: 130 -> 120, 150 -> 160.
float grille(float v, double pas) {
    return enSingle(std::nearbyint(static_cast<double>(v) / pas) * pas).value_or(v);
}

float grille20(float v) {
    return grille(v, 20);
}

// The editor places junctions on a grid of 10, which every reader used to snap to 20. A junction off
// the grid of 20 says so in its section, so that it comes back where it was; a file without the key,
// written before it existed, still reads as it always did.
constexpr const char* cleGrilleFine = "Grille";
constexpr int grilleFine = 10;

constexpr const char* cleCoins = "Coins";
constexpr int maxCoins = 10000;

template <typename E>
E litEnum(const TMemIniFile& F, const std::string& S, const char* cle, E defaut, int nombreValeurs) {
    return versEnum<E>(F.ReadInteger(S, cle, defaut), nombreValeurs);
}

// Wires and voltage arrows store their ends as positions in listeObjets; on reading, the position is
// looked up in the list as read so far, and one outside it throws std::out_of_range, which makes the
// reader drop the element.
template <typename T>
void ecritExtremites(const T& o, TMemIniFile& F, const std::string& S) {
    F.WriteInteger(S, "OD", indexObjet(o.Debut));
    F.WriteInteger(S, "OF", indexObjet(o.Fin));
    F.WriteInteger(S, "D", o.BorneDebut);
    F.WriteInteger(S, "F", o.BorneFin);
}

template <typename T>
void litExtremites(T& o, const TMemIniFile& F, const std::string& S) {
    o.Debut = listeObjets[F.ReadInteger(S, "OD", 0)];
    o.Fin = listeObjets[F.ReadInteger(S, "OF", 0)];
    o.BorneDebut = F.ReadInteger(S, "D", o.BorneDebut);
    o.BorneFin = F.ReadInteger(S, "F", o.BorneFin);
}

// Whether an arrow's section may leave out its label offset: only when a reader gives back the same
// offset from the remembered default, which TTension::Create brings into the dialog's range. An
// offset equal to an out-of-range default is written all the same, as it always was. When the
// settings file cannot be read, the key is written.
// Taken from the settings as last read, which costs a stat per arrow instead of a parse.
bool labelOffsetSansCle(int offset) {
    if (const TMemIniFile* reglages = reglagesLus()) {
        const int defaut = reglages->ReadInteger("Tension", "labelOffset", 4);
        return offset == defaut && offset == std::clamp(defaut, -6, 6);
    }
    std::error_code erreur;
    return offset == 0 && !std::filesystem::exists(fichierIni, erreur);
}

}  // namespace

void TObjet::EcritEnTete(TMemIniFile& F, const std::string& S) const {
    F.WriteFloat(S, "X", FPointF.X);
    F.WriteFloat(S, "Y", FPointF.Y);
    F.WriteInteger(S, "A", Fangle);
    F.WriteString(S, "nom", Fnom);
}

void TObjet::LitFichier(TMemIniFile& F, const std::string& S) {
    FPointF.X = grille20(litSingle(F, S, "X", FPointF.X));
    FPointF.Y = grille20(litSingle(F, S, "Y", FPointF.Y));
    Fangle = F.ReadInteger(S, "A", Fangle);
    Fnom = F.ReadString(S, "nom", Fnom);
}

void TDipole::EcritFichier(TMemIniFile& F, int index) {
    const std::string S = nomSection(*this, index);
    EcritEnTete(F, S);
    F.WriteInteger(S, "M", Modele);
    F.WriteBool(S, "V", variable);
    F.WriteString(S, "Tension", tension);
    F.WriteString(S, "Courant", courant);
    F.WriteBool(S, "zigzag", zigzag);
    F.WriteBool(S, "CourantI", inverseCourant);
    F.WriteBool(S, "TensionI", inverseTension);
    if (filtre != pBas) F.WriteInteger(S, "Filtre", filtre);
    if (positionNom != pnDefaut) F.WriteInteger(S, "PositionNom", positionNom);
    if (positionTension != pnDefaut) F.WriteInteger(S, "PositionTension", positionTension);
    if (positionCourant != pnDefaut) F.WriteInteger(S, "PositionCourant", positionCourant);
    if (courantAutreBout) F.WriteBool(S, "CourantAutreBout", true);
}

void TDipole::LitFichier(TMemIniFile& F, const std::string& S) {
    TObjet::LitFichier(F, S);
    Modele = litEnum(F, S, "M", dR, nombreDipoles);
    variable = F.ReadBool(S, "V", variable);
    tension = F.ReadString(S, "Tension", tension);
    courant = F.ReadString(S, "Courant", courant);
    zigzag = F.ReadBool(S, "zigzag", zigzag);
    inverseCourant = F.ReadBool(S, "CourantI", false);
    inverseTension = F.ReadBool(S, "TensionI", false);
    filtre = litEnum(F, S, "Filtre", pBas, nombreFiltres);
    positionNom = litEnum(F, S, "PositionNom", pnDefaut, nombrePositionsNom);
    positionTension = litEnum(F, S, "PositionTension", pnDefaut, nombrePositionsNom);
    positionCourant = litEnum(F, S, "PositionCourant", pnDefaut, nombrePositionsNom);
    courantAutreBout = F.ReadInteger(S, "CourantAutreBout", 0) == 1;
}

void TTripole::EcritFichier(TMemIniFile& F, int index) {
    const std::string S = nomSection(*this, index);
    EcritEnTete(F, S);
    F.WriteInteger(S, "M", Modele);
    F.WriteBool(S, "Invers", inversion);
    F.WriteBool(S, "Ideal", ideal);
    F.WriteBool(S, "zigzag", zigzag);
    F.WriteBool(S, "french", french);
    F.WriteBool(S, "HB", SortieEnHaut);
    F.WriteInteger(S, "transistor", ModeleTransistor);
    F.WriteInteger(S, "DG", DroiteGauche);
    if (alimentation) F.WriteBool(S, "Alim", alimentation);
    if (withDiode) F.WriteBool(S, "Diode", withDiode);
    if (coteNom != cnDefaut) F.WriteInteger(S, "PositionNom", coteNom);
}

void TTripole::LitFichier(TMemIniFile& F, const std::string& S) {
    TObjet::LitFichier(F, S);
    Modele = litEnum(F, S, "M", Modele, nombreTripoles);
    inversion = F.ReadBool(S, "Invers", inversion);
    ideal = F.ReadBool(S, "Ideal", ideal);
    zigzag = F.ReadBool(S, "zigzag", zigzag);
    french = F.ReadBool(S, "french", french);
    SortieEnHaut = F.ReadBool(S, "HB", false);
    ModeleTransistor = litEnum(F, S, "transistor", tBipolaire, nombreTransistors);
    DroiteGauche = litEnum(F, S, "DG", aDroite, nombreDroiteGauche);
    alimentation = F.ReadBool(S, "Alim", alimentation);
    withDiode = F.ReadBool(S, "Diode", withDiode);
    coteNom = litEnum(F, S, "PositionNom", cnDefaut, nombreCotesNom);
}

void TQuadripole::EcritFichier(TMemIniFile& F, int index) {
    const std::string S = nomSection(*this, index);
    EcritEnTete(F, S);
    F.WriteInteger(S, "M", Modele);
    F.WriteBool(S, "Ideal", ideal);
    F.WriteBool(S, "Noyau", noyau);
    if (coteNom != cnDefaut) F.WriteInteger(S, "PositionNom", coteNom);
}

void TQuadripole::LitFichier(TMemIniFile& F, const std::string& S) {
    TObjet::LitFichier(F, S);
    Modele = litEnum(F, S, "M", Modele, nombreQuadripoles);
    ideal = F.ReadBool(S, "Ideal", ideal);
    noyau = F.ReadBool(S, "Noyau", noyau);
    coteNom = litEnum(F, S, "PositionNom", cnDefaut, nombreCotesNom);
}

void TMonopole::EcritFichier(TMemIniFile& F, int index) {
    const std::string S = nomSection(*this, index);
    EcritEnTete(F, S);
    F.WriteBool(S, "connectingdot", connectingDot);
    F.WriteInteger(S, "Masse", ModeleM);
    F.WriteInteger(S, "Antenne", ModeleA);
    F.WriteInteger(S, "Modele", Modele);
}

void TMonopole::LitFichier(TMemIniFile& F, const std::string& S) {
    TObjet::LitFichier(F, S);
    connectingDot = F.ReadBool(S, "connectingdot", connectingDot);
    ModeleM = litEnum(F, S, "Masse", mTerre, nombreMasses);
    ModeleA = litEnum(F, S, "Antenne", aSimple, nombreAntennes);
    Modele = litEnum(F, S, "Modele", mMasse, nombreMonopoles);
}

void TCarrefour::EcritFichier(TMemIniFile& F, int index) {
    const std::string S = nomSection(*this, index);
    EcritEnTete(F, S);
    F.WriteBool(S, "C", Fconnected);
    if (grille20(FPointF.X) != FPointF.X || grille20(FPointF.Y) != FPointF.Y)
        F.WriteInteger(S, cleGrilleFine, grilleFine);
}

void TCarrefour::LitFichier(TMemIniFile& F, const std::string& S) {
    const TPointF defaut = FPointF;
    TObjet::LitFichier(F, S);
    Fconnected = F.ReadBool(S, "C", true);
    if (F.ReadInteger(S, cleGrilleFine, 20) == grilleFine) {
        FPointF.X = grille(litSingle(F, S, "X", defaut.X), grilleFine);
        FPointF.Y = grille(litSingle(F, S, "Y", defaut.Y), grilleFine);
    }
}

// A text is its header: the text itself is the label.
void TTexte::EcritFichier(TMemIniFile& F, int index) {
    EcritEnTete(F, nomSection(*this, index));
}

void TTexte::LitFichier(TMemIniFile& F, const std::string& S) {
    TObjet::LitFichier(F, S);
}

// A wire keeps its route in its section only once the user gave it one: a wire that routes itself
// writes what it always wrote. "Coins" is there for a routed wire even with no corner (a straight
// route the user chose).
void Tlien::EcritFichier(TMemIniFile& F, int index) {
    const std::string S = nomSection(*this, index);
    EcritEnTete(F, S);
    ecritExtremites(*this, F, S);
    if (!route) return;
    F.WriteInteger(S, cleCoins, static_cast<int>(route->size()));
    for (std::size_t k = 0; k < route->size(); ++k) {
        const std::string n = std::to_string(k + 1);
        F.WriteFloat(S, "CoinX" + n, (*route)[k].X);
        F.WriteFloat(S, "CoinY" + n, (*route)[k].Y);
    }
    if (routeDebut) {
        F.WriteFloat(S, "DepartX", routeDebut->X);
        F.WriteFloat(S, "DepartY", routeDebut->Y);
    }
    if (routeFin) {
        F.WriteFloat(S, "ArriveeX", routeFin->X);
        F.WriteFloat(S, "ArriveeY", routeFin->Y);
    }
}

void Tlien::LitFichier(TMemIniFile& F, const std::string& S) {
    TObjet::LitFichier(F, S);
    litExtremites(*this, F, S);
    route.reset();
    routeDebut.reset();
    routeFin.reset();
    if (!F.ValueExists(S, cleCoins)) return;
    // An end is kept only with both its coordinates.
    if (F.ValueExists(S, "DepartX") && F.ValueExists(S, "DepartY"))
        routeDebut = TPointF{litSingle(F, S, "DepartX", 0), litSingle(F, S, "DepartY", 0)};
    if (F.ValueExists(S, "ArriveeX") && F.ValueExists(S, "ArriveeY"))
        routeFin = TPointF{litSingle(F, S, "ArriveeX", 0), litSingle(F, S, "ArriveeY", 0)};
    // A count from a hand-edited file is only believed as far as the corners it names: a corner
    // with a coordinate missing ends the route there.
    const int nombre = std::clamp(F.ReadInteger(S, cleCoins, 0), 0, maxCoins);
    route.emplace();
    for (int k = 1; k <= nombre; ++k) {
        const std::string n = std::to_string(k);
        const std::string cx = "CoinX" + n, cy = "CoinY" + n;
        if (!F.ValueExists(S, cx) || !F.ValueExists(S, cy)) break;
        route->push_back({litSingle(F, S, cx.c_str(), 0), litSingle(F, S, cy.c_str(), 0)});
    }
}

void TTension::EcritFichier(TMemIniFile& F, int index) {
    const std::string S = nomSection(*this, index);
    EcritEnTete(F, S);
    ecritExtremites(*this, F, S);
    if (!labelOffsetSansCle(LabelOffset)) F.WriteInteger(S, "LabelOffset", LabelOffset);
    if (placeArc != paDehors) F.WriteInteger(S, "PlaceArc", placeArc);
}

void TTension::LitFichier(TMemIniFile& F, const std::string& S) {
    TObjet::LitFichier(F, S);
    litExtremites(*this, F, S);
    LabelOffset = F.ReadInteger(S, "LabelOffset", LabelOffset);
    // A place this program does not know is the default one, where the label always stood.
    const int place = F.ReadInteger(S, "PlaceArc", paDehors);
    placeArc = place >= 0 && place < nombrePlacesArc ? static_cast<TPlaceArc>(place) : paDehors;
}

// The corners are not snapped: a frame drawn from an unsnapped mouse point keeps its exact corners.
void TFrame::EcritFichier(TMemIniFile& F, int index) {
    const std::string S = nomSection(*this, index);
    EcritEnTete(F, S);
    F.WriteFloat(S, "XD", Debut.X);
    F.WriteFloat(S, "YD", Debut.Y);
    F.WriteFloat(S, "XF", Fin.X);
    F.WriteFloat(S, "YF", Fin.Y);
}

void TFrame::LitFichier(TMemIniFile& F, const std::string& S) {
    TObjet::LitFichier(F, S);
    Debut.X = litSingle(F, S, "XD", 0);
    Debut.Y = litSingle(F, S, "YD", 0);
    Fin.X = litSingle(F, S, "XF", 10);
    Fin.Y = litSingle(F, S, "YF", 10);
}

// Remembered defaults: each stores its keys into the settings file at once, keeping what else the
// file holds, so the very next element created takes them.
void TDipole::EcritDefault() {
    modifieReglages([this](TMemIniFile& F) {
        F.WriteInteger("Dipole", "M", Modele);
        F.WriteInteger("Dipole", "F", filtre);
        F.WriteBool("Dipole", "V", variable);
        F.WriteString("Dipole", "Tension", tension);
        F.WriteString("Dipole", "Courant", courant);
        F.WriteBool("Dipole", "zigzag", zigzag);
        F.WriteBool("Dipole", "CourantI", inverseCourant);
        F.WriteBool("Dipole", "TensionI", inverseTension);
    });
}

void TTripole::EcritDefault() {
    modifieReglages([this](TMemIniFile& F) {
        F.WriteInteger("Tripole", "M", Modele);
        F.WriteBool("Tripole", "HB", SortieEnHaut);
        F.WriteBool("Tripole", "Invers", inversion);
        F.WriteBool("Tripole", "Ideal", ideal);
        F.WriteBool("Tripole", "Alim", alimentation);
        F.WriteBool("Tripole", "zigzag", zigzag);
        F.WriteBool("Tripole", "french", french);
        F.WriteInteger("Tripole", "transistor", ModeleTransistor);
        F.WriteInteger("Tripole", "DG", DroiteGauche);
    });
}

void TQuadripole::EcritDefault() {
    modifieReglages([this](TMemIniFile& F) {
        F.WriteInteger("Quadripole", "M", Modele);
        F.WriteBool("Quadripole", "Ideal", ideal);
        F.WriteBool("Quadripole", "Noyau", noyau);
    });
}

void TMonopole::EcritDefault() {
    modifieReglages([this](TMemIniFile& F) {
        F.WriteInteger("Masse", "Modele", ModeleM);
        F.WriteBool("Masse", "connectingdot", connectingDot);
    });
}

void TTension::EcritDefault() {
    modifieReglages([this](TMemIniFile& F) {
        F.WriteInteger("Tension", "labelOffset", LabelOffset);
        F.WriteBool("Tension", "Straight", straight);
    });
}
