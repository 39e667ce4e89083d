// Construction of the nine kinds, their copying (Assign), and the factory the undo journal uses.
//
// Create applies the remembered defaults of the settings file as last read (read again whenever the
// file changed, so a default stored from a dialog applies to the very next element); without a
// settings file, or with one that cannot be read, only the fixed values apply. CreateSimple (the file
// reader's) applies fixed values only.
#include <algorithm>

#include "model/voltaroker.h"
#include "persistence/inifile.h"
#include "persistence/reglages.h"

// Makes elements of each kind and copies one into another. Constructors set what holds for a whole
// kind, such as its number of terminals; Create then lays the remembered settings over that, while
// CreateSimple does not read them. Each derived Assign copies its own fields if the source is of
// its kind, then calls this base version for the shared ones, so a new field must be added to the
// Assign of the class that declares it or copies will lose it. creeObjet picks the right Create
// from a kind and a model number.
void TObjet::Assign(const TObjet& source) {
    // Needed even though constructors set a count: for a wire it is the number of route nodes,
    // which differs from one wire to the next.
    Nbornes = source.Nbornes;
    // Only the current position is copied. FPointClick and FoldPointF, which SavePosition records,
    // keep the values the target already had.
    FPointF = source.FPointF;
    FIndexNoeud = source.FIndexNoeud;
    Fflottant = source.Fflottant;
    FgenreObjet = source.FgenreObjet;
    FnomBorne = source.FnomBorne;
    FnomObjet = source.FnomObjet;
    FaTracer = source.FaTracer;
    LabelOffset = source.LabelOffset;
    Fangle = source.Fangle;
    Fnom = source.Fnom;
}

TDipole::TDipole() {
    FgenreObjet = Un_dipole;
    Nbornes = 2;
}

std::unique_ptr<TDipole> TDipole::Create(gDipole ModeleD) {
    std::unique_ptr<TDipole> d(new TDipole);
    d->Modele = ModeleD;
    // The name table is indexed by the model's value, so its entries must stay in the order of
    // gDipole. The array's operator[] does not check the range, so ModeleD must be below
    // nombreDipoles.
    d->Fnom = nomDipole[ModeleD];
    if (const TMemIniFile* ini = reglagesLus()) {
        // The last argument of each read is the value taken when the key is absent. The stored
        // number goes through versEnum with the number of filters, as the settings file is plain
        // text and may hold any integer.
        d->filtre = versEnum<gFiltre>(ini->ReadInteger("Dipole", "F", 0), nombreFiltres);
        d->variable = ini->ReadBool("Dipole", "V", false);
        d->tension = ini->ReadString("Dipole", "Tension", "");
        d->courant = ini->ReadString("Dipole", "Courant", "");
        d->zigzag = ini->ReadBool("Dipole", "zigzag", false);
        d->inverseCourant = ini->ReadBool("Dipole", "CourantI", false);
        d->inverseTension = ini->ReadBool("Dipole", "TensionI", false);
    }
    return d;
}

// The name is fixed and the settings are not consulted, so the result does not depend on the
// user's remembered choices.
std::unique_ptr<TDipole> TDipole::CreateSimple() {
    std::unique_ptr<TDipole> d(new TDipole);
    d->Fnom = "R";
    return d;
}

void TDipole::Assign(const TObjet& source) {
    // The cast gives null for a source of another kind; the dipole fields then stay as they are
    // and only the shared ones are copied.
    if (auto s = dynamic_cast<const TDipole*>(&source)) {
        Modele = s->Modele;
        variable = s->variable;
        zigzag = s->zigzag;
        inverseTension = s->inverseTension;
        inverseCourant = s->inverseCourant;
        tension = s->tension;
        courant = s->courant;
        dipoleOutput = s->dipoleOutput;
        inputArrow = s->inputArrow;
        capaChimique = s->capaChimique;
        filtre = s->filtre;
        ison = s->ison;
        positionNom = s->positionNom;
        positionTension = s->positionTension;
        positionCourant = s->positionCourant;
        courantAutreBout = s->courantAutreBout;
    }
    TObjet::Assign(source);
}

TTripole::TTripole() {
    FgenreObjet = Un_tripole;
    Nbornes = 3;
}

// Unlike a dipole, a tripole gets no name from its model here.
std::unique_ptr<TTripole> TTripole::Create(gTripole ModeleT) {
    std::unique_ptr<TTripole> t(new TTripole);
    t->Modele = ModeleT;
    if (const TMemIniFile* ini = reglagesLus()) {
        t->SortieEnHaut = ini->ReadBool("Tripole", "HB", false);
        t->inversion = ini->ReadBool("Tripole", "Invers", false);
        // ideal and french fall back on true, the other switches on false, so a settings file
        // without a Tripole section still gives a definite state.
        t->ideal = ini->ReadBool("Tripole", "Ideal", true);
        t->alimentation = ini->ReadBool("Tripole", "Alim", false);
        t->zigzag = ini->ReadBool("Tripole", "zigzag", false);
        t->french = ini->ReadBool("Tripole", "french", true);
        t->ModeleTransistor =
            versEnum<gTransistor>(ini->ReadInteger("Tripole", "transistor", 0), nombreTransistors);
        t->DroiteGauche = versEnum<gDroiteGauche>(ini->ReadInteger("Tripole", "DG", 0), nombreDroiteGauche);
    }
    return t;
}

std::unique_ptr<TTripole> TTripole::CreateSimple() {
    return std::unique_ptr<TTripole>(new TTripole);
}

void TTripole::Assign(const TObjet& source) {
    if (auto s = dynamic_cast<const TTripole*>(&source)) {
        Modele = s->Modele;
        ModeleTransistor = s->ModeleTransistor;
        inversion = s->inversion;
        alimentation = s->alimentation;
        ideal = s->ideal;
        zigzag = s->zigzag;
        french = s->french;
        // SortieEnHaut moves terminal 3 of tMixer and tCirculator in getBorne, so a copy without
        // it would have that terminal on the opposite side.
        SortieEnHaut = s->SortieEnHaut;
        DroiteGauche = s->DroiteGauche;
        inputArrow = s->inputArrow;
        withDiode = s->withDiode;
        coteNom = s->coteNom;
        BorneATracer = s->BorneATracer;
    }
    TObjet::Assign(source);
}

// BorneATracer is indexed by terminal number, from 1 to 3, so slot 0 plays no part. One marked
// terminal is enough for true.
bool TTripole::getAtracer() const {
    return BorneATracer[1] || BorneATracer[2] || BorneATracer[3];
}

TQuadripole::TQuadripole() {
    FgenreObjet = Un_quadripole;
    Nbornes = 4;
}

std::unique_ptr<TQuadripole> TQuadripole::Create(gQuadripole ModeleQ) {
    std::unique_ptr<TQuadripole> q(new TQuadripole);
    q->Modele = ModeleQ;
    if (const TMemIniFile* ini = reglagesLus()) {
        // Both options are on unless the settings say otherwise.
        q->ideal = ini->ReadBool("Quadripole", "Ideal", true);
        q->noyau = ini->ReadBool("Quadripole", "Noyau", true);
    }
    return q;
}

std::unique_ptr<TQuadripole> TQuadripole::CreateSimple() {
    return std::unique_ptr<TQuadripole>(new TQuadripole);
}

void TQuadripole::Assign(const TObjet& source) {
    if (auto s = dynamic_cast<const TQuadripole*>(&source)) {
        primaireAtracer = s->primaireAtracer;
        secondaireAtracer = s->secondaireAtracer;
        // getBorne chooses the terminal heights from Modele, so it has to be copied for the copy's
        // terminals to match the source's.
        Modele = s->Modele;
        ideal = s->ideal;
        noyau = s->noyau;
        coteNom = s->coteNom;
    }
    TObjet::Assign(source);
}

TMonopole::TMonopole() {
    FgenreObjet = Un_monopole;
    Nbornes = 1;
}

// No model is passed in: it comes from the settings, so two calls can give different models if the
// file changed between them.
std::unique_ptr<TMonopole> TMonopole::Create() {
    std::unique_ptr<TMonopole> m(new TMonopole);
    if (const TMemIniFile* ini = reglagesLus()) {
        m->Modele = versEnum<gMonopole>(ini->ReadInteger("Monopole", "Modele", 0), nombreMonopoles);
        // The ground model and the connecting dot are kept under "Masse", apart from the
        // "Monopole" section read just above.
        m->ModeleM = versEnum<gMasse>(ini->ReadInteger("Masse", "Modele", 0), nombreMasses);
        m->connectingDot = ini->ReadBool("Masse", "connectingdot", true);
    }
    return m;
}

void TMonopole::Assign(const TObjet& source) {
    if (auto s = dynamic_cast<const TMonopole*>(&source)) {
        ModeleM = s->ModeleM;
        ModeleA = s->ModeleA;
        Modele = s->Modele;
        connectingDot = s->connectingDot;
    }
    TObjet::Assign(source);
}

// The single terminal is FPointF itself, through the base getBorne.
TCarrefour::TCarrefour() {
    FgenreObjet = Un_Carrefour;
    Nbornes = 1;
    Fconnected = true;
}

std::unique_ptr<TCarrefour> TCarrefour::Create() {
    return std::unique_ptr<TCarrefour>(new TCarrefour);
}

void TCarrefour::Assign(const TObjet& source) {
    if (auto s = dynamic_cast<const TCarrefour*>(&source)) Fconnected = s->Fconnected;
    TObjet::Assign(source);
}

TTexte::TTexte() {
    FgenreObjet = Un_texte;
}

// The text shown is held in Fnom, so the shared Assign is enough to copy it.
std::unique_ptr<TTexte> TTexte::Create(const std::string& Anom) {
    std::unique_ptr<TTexte> t(new TTexte);
    t->Fnom = Anom;
    return t;
}

std::unique_ptr<TTexte> TTexte::CreateSimple() {
    return std::unique_ptr<TTexte>(new TTexte);
}

// The terminal count is left alone here because a wire's Nbornes counts its route nodes, not its
// two ends.
Tlien::Tlien() {
    FgenreObjet = Un_lien;
    Fflottant = true;
}

std::unique_ptr<Tlien> Tlien::Create() {
    return std::unique_ptr<Tlien>(new Tlien);
}

void Tlien::Assign(const TObjet& source) {
    if (auto s = dynamic_cast<const Tlien*>(&source)) {
        // Debut and Fin refer to elements, which are not duplicated: the copy hangs on the same
        // two as the source. If those are copied as well, the caller has to point the new wire at
        // the new elements.
        Debut = s->Debut;
        Fin = s->Fin;
        BorneDebut = s->BorneDebut;
        BorneFin = s->BorneFin;
        // The corners and the two recorded ends belong together, as Offset shifts all of them by
        // the same amount. Copying one without the others would leave a route that no longer
        // agrees with its ends.
        route = s->route;
        routeDebut = s->routeDebut;
        routeFin = s->routeFin;
        boutDebut = s->boutDebut;
        boutFin = s->boutFin;
        noeudsCoins = s->noeudsCoins;
    }
    TObjet::Assign(source);
}

TTension::TTension() {
    FgenreObjet = Une_tension;
    Fflottant = true;
    Fnom = "V";
}

// The stored label offset is clamped, so 9 becomes 6. LabelOffset is a shared field, so a later
// Assign replaces this default with the source's value.
std::unique_ptr<TTension> TTension::Create() {
    std::unique_ptr<TTension> t(new TTension);
    // "Straight" is read once at start-up and then belongs to the session: every arrow made later (a
    // copy, an undo record, a file's arrows) would otherwise put back the remembered value over the
    // one the user chose in a dialog, and redraw every arrow of the diagram.
    if (const TMemIniFile* ini = reglagesLus())
        t->LabelOffset =
            std::clamp(ini->ReadInteger("Tension", "labelOffset", 4), -6, 6);  // the dialog's range
    return t;
}

void TTension::Assign(const TObjet& source) {
    if (auto s = dynamic_cast<const TTension*>(&source)) {
        // As with a wire, the ends are references to elements plus terminal numbers; boutFleche
        // reads them when an end has no node.
        Debut = s->Debut;
        Fin = s->Fin;
        BorneDebut = s->BorneDebut;
        BorneFin = s->BorneFin;
        placeArc = s->placeArc;
    }
    TObjet::Assign(source);
}

TFrame::TFrame() {
    Nbornes = 2;
}

std::unique_ptr<TFrame> TFrame::Create() {
    return std::unique_ptr<TFrame>(new TFrame);
}

void TFrame::Assign(const TObjet& source) {
    if (auto s = dynamic_cast<const TFrame*>(&source)) {
        // In a frame Debut and Fin are corner points, not elements, so the copy gets its own and
        // can be moved or resized without touching the source.
        Debut = s->Debut;
        Fin = s->Fin;
    }
    TObjet::Assign(source);
}

// modele counts only for dipoles, tripoles and quadripoles; the other kinds ignore it. The caller
// owns the result, which is not put in listeObjets. That list holds plain pointers that
// reinitialiseDocument deletes, so an element inserted there must first be released from its
// unique_ptr.
std::unique_ptr<TObjet> creeObjet(TgenreObjet genre, int modele) {
    switch (genre) {
        case Un_monopole:
            return TMonopole::Create();
        case Un_dipole:
            // versEnum comes first because Create uses the model as an index into the name table.
            return TDipole::Create(versEnum<gDipole>(modele, nombreDipoles));
        case Un_tripole:
            return TTripole::Create(versEnum<gTripole>(modele, nombreTripoles));
        case Un_quadripole:
            return TQuadripole::Create(versEnum<gQuadripole>(modele, nombreQuadripoles));
        case Un_lien:
            return Tlien::Create();
        case Un_Carrefour:
            return TCarrefour::Create();
        case Une_tension:
            return TTension::Create();
        case Un_texte:
            return TTexte::Create("");
        case Un_frame:
            return TFrame::Create();
    }
    // Reached only when genre is none of the nine kinds, so that every path returns an element and
    // the caller never gets null.
    return TFrame::Create();
}
