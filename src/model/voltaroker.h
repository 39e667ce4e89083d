// The element kernel: the base element TObjet, its nine kinds, the node and list classes, every
// enumeration of the model and the document globals.
//
// A diagram is one flat list of elements (listeObjets). Each pass over it lives beside the subsystem
// it serves: construction, terminals, hit testing and moving in model/, file methods in
// persistence/, node discovery and LaTeX emission in latex/. The classes are declared here once so
// that every pass sees the same fields.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct TPointF {
    float X = 0;
    float Y = 0;
    friend bool operator==(const TPointF&, const TPointF&) = default;
};

enum TgenreObjet : std::uint8_t {
    Un_monopole,
    Un_dipole,
    Un_tripole,
    Un_quadripole,
    Un_lien,
    Un_Carrefour,
    Une_tension,
    Un_texte,
    Un_frame
};
constexpr int nombreGenres = 9;

enum Torientation : std::uint8_t { oVert, oHoriz, oNone };

enum gDipole : std::uint8_t {
    dR,
    dC,
    dL,
    dGT,
    dGC,
    dAm,
    dVm,
    dQuartz,
    dSwitch,
    dBat,
    dDiode,
    dZener,
    dGTO,
    dLed,
    dinterC,
    dPhotoDiode,
    dVaricap,
    dLampe,
    dFilter,
    dVCO,
    dAmpli,
    dMotor,
    dNot,
    dGTac
};
constexpr int nombreDipoles = 24;

enum gTripole : std::uint8_t {
    AO,
    tnpn,
    tpnp,
    tpotar,
    tSwitch,
    tMixer,
    tCirculator,
    tAND,
    tOR,
    tNAND,
    tNOR,
    tXOR
};
constexpr int nombreTripoles = 12;

// The five logic gates: placed by their corner, sized by largeurPorte and hauteurPorte.
constexpr bool estPorte(gTripole m) {
    switch (m) {
        case tAND:
        case tOR:
        case tNAND:
        case tNOR:
        case tXOR:
            return true;
        case AO:
        case tnpn:
        case tpnp:
        case tpotar:
        case tSwitch:
        case tMixer:
        case tCirculator:
            return false;
    }
    return false;
}

enum gFiltre : std::uint8_t { pBas, pBande, pHaut, cBande };
enum gTransistor : std::uint8_t { tBipolaire, tFet, tMos, tigbt, tPhoto };
enum gQuadripole : std::uint8_t { qTransfo, qGyrator, qOptoC, qGenerique };
enum gMonopole : std::uint8_t { mMasse, mAntenne };
enum gMasse : std::uint8_t { mTerre, mTrait, mTriangle, mChassis };
enum gAntenne : std::uint8_t { aSimple, aReceiving, aTransmitting, aLineStub };
enum gDroiteGauche : std::uint8_t { aDroite, aGauche, aCentre };
// Where a dipole's name stands: where each dialect's package puts it by itself, or on one side of the
// axis, the side the element's top faces (left of the line from terminal 1 to terminal 2) or the
// other. Once the user has chosen a side, both pictures put the name there.
enum TPositionNom : std::uint8_t { pnDefaut, pnDessus, pnDessous };
// A dipole's voltage and current labels, which the user may set on either side of the axis as its
// name; they index TDipole::valeursDessinees.
enum TValeur : std::uint8_t { vTension, vCourant };
// Where a curved voltage arrow's label stands: beyond the middle of its bow, where circuitikz puts
// it; between the bow and the line it spans; beyond the bow's start or its end, off the line.
enum TPlaceArc : std::uint8_t { paDehors, paDedans, paDebut, paFin };
constexpr int nombrePlacesArc = 4;
// Where a tripole's or a two-port's name stands: where each package puts it by itself, or beside
// one side of the body in the element's own frame, turned with it, the name itself staying level.
// Above and below mean what a dipole's sides do.
enum TCoteNom : std::uint8_t { cnDefaut, cnDessus, cnDessous, cnGauche, cnDroite };
constexpr int nombreCotesNom = 5;

enum Tetat : std::uint8_t {
    eNone,
    eDeplace,
    eLienDebut,
    eLienFin,
    eAjoute,
    eDecale,
    eTensionDebut,
    eTensionFin,
    eFrameDebut,
    eFrameFin
};

// Number of values of each enumeration that a file or the settings may carry; a value read from
// outside that is not below its count becomes the enumeration's first value.
constexpr int nombreFiltres = 4, nombreTransistors = 5, nombreQuadripoles = 4, nombreMonopoles = 2,
              nombreMasses = 4, nombreAntennes = 4, nombreDroiteGauche = 3, nombrePositionsNom = 3;

class TMemIniFile;
class TNoeud;
struct TChemin;
using TAlphaColor = std::uint32_t;  // ARGB, as the canvas takes it

// Terminal numbers run from 1 to 4; index 0 of the per-terminal arrays is unused so that the code
// reads like the rules it follows.
constexpr int maxBornes = 4;

// Where the last paint put an element's name, for picking it and for telling where it stands:
// display state, neither copied nor saved.
struct TNomDessine {
    bool visible = false;
    TPointF coin1, coin2;          // the box, top left and bottom right
    TPositionNom cote = pnDefaut;  // a dipole's: the side it stood on; pnDefaut: on the axis itself
    TPointF axe1, axe2;            // a dipole's axis drawn, from the end of terminal 1 to that of 2
};

class TObjet {
public:
    TObjet(const TObjet&) = delete;
    TObjet& operator=(const TObjet&) = delete;
    virtual ~TObjet() = default;

    // Copies every field that the kind copies (see each override), then the TObjet part. The
    // position at the start of a move and the grab point are never copied.
    virtual void Assign(const TObjet& source);

    virtual std::string getCodeBorne(int i);
    virtual TPointF getBorne(int i) const;
    virtual Torientation getOrientation(int i) const;
    virtual bool getAtracer() const { return FaTracer; }
    bool Atracer() const { return getAtracer(); }
    // Node of terminal i; the origin node for an unassigned or out-of-range index. Throws
    // std::out_of_range when the node list is empty.
    TNoeud& getNoeud(int i) const;

    virtual void EcritLatex() = 0;
    virtual std::string DessineCircuitikz();
    virtual std::string TexteCircuitikz(int j);
    virtual void ChercheNoeuds();
    virtual void EcritFichier(TMemIniFile& F, int index) = 0;
    virtual void LitFichier(TMemIniFile& F, const std::string& S);
    virtual float Proche(float Xs, float Ys);
    virtual int BorneProche(float Xs, float Ys, float& dMin);
    virtual int NoeudProche(float Xs, float Ys, float& dMin);
    virtual void Offset(float dx, float dy);
    virtual void SetPosition(float x, float y);
    virtual void SavePosition(float x, float y);
    virtual void Rotate();
    virtual void EcritDefault() {}
    // Draws the symbol on canvasCourant; the base version is the prologue every kind starts with.
    virtual void Affiche(TAlphaColor couleur);
    void AfficheBorne(int i) const;

    TPointF PointRel(float larg, float haut) const;
    std::string labelOffsetLatex() const;
    void EcritEnTete(TMemIniFile& F, const std::string& S) const;
    void VerifMinMaxX(float& mini, float& maxi) const;
    void VerifMinMaxY(float& mini, float& maxi) const;
    std::string getNomBorne();
    void setNomObjet(const std::string& defaut);

    // Node index of terminal i, 0 for a terminal number outside 1..4: terminal numbers of wires and
    // arrows come from files and must never index past the array.
    int indexBorne(int i) const { return (i >= 1 && i <= maxBornes) ? FIndexNoeud[i] : 0; }
    void setIndexBorne(int i, int index) {
        if (i >= 1 && i <= maxBornes) FIndexNoeud[i] = index;
    }

    const TPointF& Point() const { return FPointF; }
    const TPointF& oldPoint() const { return FoldPointF; }
    const TPointF& PointClick() const { return FPointClick; }
    bool Flottant() const { return Fflottant; }
    TgenreObjet genreObjet() const { return FgenreObjet; }

    int Nbornes = 0;
    TPointF FPointF;
    TPointF FoldPointF;
    TPointF FPointClick;
    std::array<int, maxBornes + 1> FIndexNoeud{};
    bool Fflottant = false;
    TgenreObjet FgenreObjet = Un_frame;
    std::string FnomBorne;
    std::string FnomObjet;
    bool FaTracer = false;
    int LabelOffset = 0;
    int Fangle = 0;
    std::string Fnom;
    TNomDessine nomDessine;

protected:
    TObjet() = default;
};

class TDipole : public TObjet {
public:
    // The tool's element: options from the remembered defaults.
    static std::unique_ptr<TDipole> Create(gDipole ModeleD);
    // The file reader's element: fixed values only.
    static std::unique_ptr<TDipole> CreateSimple();

    void Assign(const TObjet& source) override;
    std::string getCodeBorne(int i) override;
    TPointF getBorne(int i) const override;
    Torientation getOrientation(int i) const override;
    void EcritLatex() override;
    std::string DessineCircuitikz() override;
    std::string TexteCircuitikz(int j) override;
    void EcritFichier(TMemIniFile& F, int index) override;
    void LitFichier(TMemIniFile& F, const std::string& S) override;
    void EcritDefault() override;

    gDipole Modele = dR;
    bool variable = false;
    bool zigzag = false;
    bool inverseTension = false;
    bool inverseCourant = false;
    std::string tension;
    std::string courant;
    gDroiteGauche dipoleOutput = aDroite;
    bool inputArrow = false;
    bool capaChimique = false;
    gFiltre filtre = pBas;
    bool ison = false;
    TPositionNom positionNom = pnDefaut;
    // The side of the axis the voltage and current labels stand on, once the user chose one.
    TPositionNom positionTension = pnDefaut;
    TPositionNom positionCourant = pnDefaut;
    // The current arrow set by the user on the other lead, pointing the same way: circuitikz only.
    bool courantAutreBout = false;
    // Where the last paint put the voltage and the current label, as nomDessine for the name;
    // display state, neither copied nor saved.
    std::array<TNomDessine, 2> valeursDessinees;

    void Affiche(TAlphaColor couleur) override;

private:
    TDipole();
};

class TTripole : public TObjet {
public:
    static std::unique_ptr<TTripole> Create(gTripole ModeleT);
    static std::unique_ptr<TTripole> CreateSimple();

    void Assign(const TObjet& source) override;
    std::string getCodeBorne(int i) override;
    TPointF getBorne(int i) const override;
    Torientation getOrientation(int i) const override;
    bool getAtracer() const override;
    void EcritLatex() override;
    std::string DessineCircuitikz() override;
    std::string TexteCircuitikz(int j) override;
    void EcritFichier(TMemIniFile& F, int index) override;
    void LitFichier(TMemIniFile& F, const std::string& S) override;
    float Proche(float Xs, float Ys) override;
    void EcritDefault() override;

    gTripole Modele = AO;
    gTransistor ModeleTransistor = tBipolaire;
    bool inversion = false;
    bool alimentation = false;
    bool ideal = false;
    bool zigzag = false;
    bool french = false;
    bool SortieEnHaut = false;
    gDroiteGauche DroiteGauche = aDroite;
    bool inputArrow = false;
    bool withDiode = false;
    TCoteNom coteNom = cnDefaut;
    std::array<bool, maxBornes + 1> BorneATracer{};

    void Affiche(TAlphaColor couleur) override;

private:
    TTripole();
};

class TQuadripole : public TObjet {
public:
    static std::unique_ptr<TQuadripole> Create(gQuadripole ModeleQ);
    static std::unique_ptr<TQuadripole> CreateSimple();

    void Assign(const TObjet& source) override;
    std::string getCodeBorne(int i) override;
    TPointF getBorne(int i) const override;
    Torientation getOrientation(int i) const override;
    bool getAtracer() const override { return primaireAtracer || secondaireAtracer; }
    void EcritLatex() override;
    std::string DessineCircuitikz() override;
    std::string TexteCircuitikz(int j) override;
    void EcritFichier(TMemIniFile& F, int index) override;
    void LitFichier(TMemIniFile& F, const std::string& S) override;
    void EcritDefault() override;

    bool primaireAtracer = false;
    bool secondaireAtracer = false;
    gQuadripole Modele = qTransfo;
    bool ideal = false;
    bool noyau = false;
    TCoteNom coteNom = cnDefaut;

    void Affiche(TAlphaColor couleur) override;

private:
    TQuadripole();
};

class TMonopole : public TObjet {
public:
    static std::unique_ptr<TMonopole> Create();

    void Assign(const TObjet& source) override;
    std::string getCodeBorne(int i) override;
    void EcritLatex() override;
    std::string TexteCircuitikz(int j) override;
    void ChercheNoeuds() override;
    void EcritFichier(TMemIniFile& F, int index) override;
    void LitFichier(TMemIniFile& F, const std::string& S) override;
    int NoeudProche(float Xs, float Ys, float& dMin) override;
    void EcritDefault() override;

    gMasse ModeleM = mTerre;
    gAntenne ModeleA = aSimple;
    gMonopole Modele = mMasse;
    bool connectingDot = false;

    void Affiche(TAlphaColor couleur) override;

private:
    TMonopole();
};

class TCarrefour : public TObjet {
public:
    static std::unique_ptr<TCarrefour> Create();

    void Assign(const TObjet& source) override;
    std::string getCodeBorne(int i) override;
    void EcritLatex() override;
    std::string DessineCircuitikz() override;
    std::string TexteCircuitikz(int j) override;
    void ChercheNoeuds() override;
    void EcritFichier(TMemIniFile& F, int index) override;
    void LitFichier(TMemIniFile& F, const std::string& S) override;
    int NoeudProche(float Xs, float Ys, float& dMin) override;
    void SetPosition(float x, float y) override;

    bool Fconnected = false;

    void Affiche(TAlphaColor couleur) override;

private:
    TCarrefour();
};

class TTexte : public TObjet {
public:
    static std::unique_ptr<TTexte> Create(const std::string& Anom);
    static std::unique_ptr<TTexte> CreateSimple();

    std::string getCodeBorne(int i) override;
    void EcritLatex() override;
    std::string DessineCircuitikz() override;
    void ChercheNoeuds() override;
    void EcritFichier(TMemIniFile& F, int index) override;
    void LitFichier(TMemIniFile& F, const std::string& S) override;
    int NoeudProche(float Xs, float Ys, float& dMin) override;

    void Affiche(TAlphaColor couleur) override;

private:
    TTexte();
};

class Tlien : public TObjet {
public:
    static std::unique_ptr<Tlien> Create();

    void Assign(const TObjet& source) override;
    TPointF getBorne(int i) const override;
    void EcritLatex() override;
    std::string TexteCircuitikz(int j) override;
    void ChercheNoeuds() override;
    void EcritFichier(TMemIniFile& F, int index) override;
    void LitFichier(TMemIniFile& F, const std::string& S) override;
    float Proche(float Xs, float Ys) override;
    int NoeudProche(float Xs, float Ys, float& dMin) override;
    // Moved with a group, its corners go along.
    void Offset(float dx, float dy) override;

    TObjet* Debut = nullptr;  // not owned
    TObjet* Fin = nullptr;    // not owned
    int BorneDebut = 0;
    int BorneFin = 0;

    // The corners the user gave the route, ends left out; nothing for a wire that routes itself. A
    // routed wire has its two ends as nodes 1 and 2 (Nbornes = 2), so that every pass that only
    // follows a wire from end to end reads it as it reads any other; its corners have their nodes in
    // noeudsCoins.
    std::optional<std::vector<TPointF>> route;
    // Where a routed wire was seen to start and end when the user gave the route: the place an
    // element was drawn stretched up to, so that it stays stretched there. A route read without them
    // starts and ends at the terminals.
    std::optional<TPointF> routeDebut;
    std::optional<TPointF> routeFin;
    // Pass data. Where a route starts and stops (the node already at a terminal, the place a routed
    // wire keeps, or the terminal), set for every wire so that a route can be taken from the one the
    // wire chose itself.
    TPointF boutDebut;
    TPointF boutFin;
    std::vector<int> noeudsCoins;
    // Node indices from start to end, corners between: what the exports and the screen walk.
    std::vector<int> noeudsChemin() const;

    void Affiche(TAlphaColor couleur) override;

private:
    Tlien();
};

class TTension : public TObjet {
public:
    static std::unique_ptr<TTension> Create();

    void Assign(const TObjet& source) override;
    std::string getCodeBorne(int i) override;
    void EcritLatex() override;
    std::string DessineCircuitikz() override;
    void ChercheNoeuds() override;
    void EcritFichier(TMemIniFile& F, int index) override;
    void LitFichier(TMemIniFile& F, const std::string& S) override;
    float Proche(float Xs, float Ys) override;
    void Rotate() override;
    void EcritDefault() override;

    TObjet* Debut = nullptr;  // not owned
    TObjet* Fin = nullptr;    // not owned
    int BorneDebut = 0;
    int BorneFin = 0;
    // The label's place once the arrow is drawn curved; the straight arrow's is LabelOffset.
    TPlaceArc placeArc = paDehors;

    void Affiche(TAlphaColor couleur) override;

private:
    TTension();
};

class TFrame : public TObjet {
public:
    static std::unique_ptr<TFrame> Create();

    void Assign(const TObjet& source) override;
    void EcritLatex() override;
    std::string DessineCircuitikz() override;
    void EcritFichier(TMemIniFile& F, int index) override;
    void LitFichier(TMemIniFile& F, const std::string& S) override;
    float Proche(float Xs, float Ys) override;
    int BorneProche(float Xs, float Ys, float& dMin) override;
    void Offset(float dx, float dy) override;
    void SetPosition(float x, float y) override;

    TPointF Debut;
    TPointF Fin;

    void Affiche(TAlphaColor couleur) override;

private:
    TFrame();
};

class TNoeud {
public:
    TNoeud(TPointF aP, std::string Anom) : FPointF(aP), Fnom(std::move(Anom)) {}
    void EcritLatex() const;
    std::string TexteCircuitikz() const;
    void Affiche(TChemin& FPath) const;
    // Position in the node list that holds it, -1 outside any list.
    int Rang() const { return Frang; }

    TPointF FPointF;
    std::string Fnom;

private:
    friend class TListNoeud;
    int Frang = -1;
};

// Ordered list of elements that does not own them: removing one neither frees it nor tells it.
class TListObjet {
public:
    int Count() const { return static_cast<int>(items.size()); }
    TObjet* operator[](int index) const;  // std::out_of_range outside 0..Count-1
    void Add(TObjet* o) {
        items.push_back(o);
        ++version;
    }
    void Insert(int index, TObjet* o);
    void Delete(int index);
    void Remove(TObjet* o);  // first occurrence; nothing when absent
    void Clear() {
        items.clear();
        ++version;
    }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    // Position of the first occurrence of o, -1 when absent. The table behind it is rebuilt once
    // after each change of the list, so a pass that asks for every element stays linear.
    int IndexOf(const TObjet* o) const;
    // Changes at every change of the list: tables built from it know when they are stale.
    std::uint64_t Version() const { return version; }

private:
    std::vector<TObjet*> items;
    std::uint64_t version = 0;
    mutable std::unordered_map<const TObjet*, int> positions;
    mutable std::uint64_t versionPositions = ~std::uint64_t{0};
};

// Ordered list of nodes that owns them: a node leaves the list only to be freed.
class TListNoeud {
public:
    int Count() const { return static_cast<int>(items.size()); }
    TNoeud& operator[](int index) const;  // std::out_of_range outside 0..Count-1
    int Add(std::unique_ptr<TNoeud> n);
    void Delete(int index);
    // Frees the nodes; the tables keep their room for the next pass, which is usually as large.
    void Clear();
    // Whether a node has this name, or a macro of the picture defines a node of that name itself (the
    // connection points of a logic gate): PSTricks keeps the last point given to a name.
    bool NomPris(const std::string& nom) const { return noms.contains(nom); }
    void ReserveNom(const std::string& nom) { ++noms[nom]; }
    // nom when no node holds it, else the first of nom_1, nom_2, ... that none holds.
    std::string NomLibre(const std::string& nom);
    // The first node after the origin (index 0) at point p, two coordinates being the same when they
    // differ by a few units in the last place of a Single (see memeCoordonnee); 0 when there is none.
    int Cherche(TPointF p) const;

private:
    // A cell of the point index: the nodes whose coordinates fall in one run of Singles in each
    // direction, chained through suivants in increasing index order.
    struct TCase {
        std::uint64_t cle = 0;
        int premier = -1;  // -1: the slot is free
        int dernier = -1;
    };
    void indexe(int k);
    void videCases();
    void agranditCases(std::size_t taille);
    std::vector<std::unique_ptr<TNoeud>> items;
    std::unordered_map<std::string, int> noms;  // name -> how many nodes and reservations hold it
    // Open addressing by cell key (a power of two slots, at most half of them used), the slots in use
    // to free them at the next Clear without walking the whole table, and each node's successor in
    // its cell (-1 at the end).
    std::vector<TCase> cases;
    std::vector<std::uint32_t> casesPrises;
    std::vector<int> suivants;
    // By base name, how many of its suffixed names are known to be taken: names are only added between
    // a Clear and a Delete, so the next search goes on from there instead of trying them all again.
    std::unordered_map<std::string, int> suffixes;
};

// Where end i (1 or 2) of a voltage arrow lies: the node its end copied, or, at a component's
// terminal that no wire reached, that terminal, where the exports give the component its node.
// Nothing for an end that has neither (a wire's route node that the wire no longer has): such an
// arrow is drawn nowhere.
std::optional<TPointF> boutFleche(const TTension& t, int i);

// Two coordinates computed from the same pixel arithmetic may differ in their last bits; a relative
// tolerance of a few units in the last place of a Single treats them as one point.
bool memeCoordonnee(float a, float b);

class TpileSauvegarde;

// Document globals: one of each for the whole program.
extern TListObjet listeObjets;
extern TListNoeud listeNoeuds;
extern TpileSauvegarde pileSauvegarde;
extern bool anglais;
extern std::string codeLangue;
extern bool modeTikz;
extern bool straight;
extern std::string dossierHome;
extern std::string fichierIni;
extern std::string fichierAide;
extern TPointF pointOrigine;
extern std::array<int, nombreGenres> compteurGenre;
extern float origineX;
extern float origineY;
extern std::vector<std::string> listeLatex;
extern std::string ligneSupplementaire;
extern float largeurPorte;
extern float hauteurPorte;
extern float demiLargeurQuadripole;
extern float demiHauteurQuadripole;

// Facts of the host that the core cannot ask a window system for; the host sets them at start.
extern float largeurEcran;      // a distance larger than any the editor accepts
extern char separateurDecimal;  // the user's decimal separator, for values written to files

extern const std::array<const char*, nombreDipoles> nomDipole;
extern const std::array<char, nombreGenres> lettreGenre;

// Empties the document: undo records dropped, every element freed, the list cleared. The node list
// is left to the next discovery.
void reinitialiseDocument();
// Position of o in listeObjets, 0 when it is not there.
int indexObjet(const TObjet* o);
// Opens a document or address with the desktop's default handler; the host installs the handler.
bool lanceDocument(const std::string& chemin);
using TLanceur = bool (*)(const std::string&);
extern TLanceur lanceurDocument;

// Model start-up: the per-user folder from $XDG_CONFIG_HOME or ~/.config, the settings path, the
// empty lists. Shut-down frees what the lists still hold.
void demarreModele();
void arreteModele();
std::string dossierConfigurationUtilisateur();

// The element that the named kind's Create builds; modele selects the model of dipoles, tripoles
// and quadripoles and is ignored by the other kinds.
std::unique_ptr<TObjet> creeObjet(TgenreObjet genre, int modele);

// An enumeration value read from outside (a file, the settings): the low 8 bits, as the field is one
// byte wide; a value past the enumeration's last becomes its first, so fields hold only valid values.
template <typename E>
E versEnum(int valeur, int nombreValeurs) {
    const int octet = valeur & 0xFF;
    return static_cast<E>(octet < nombreValeurs ? octet : 0);
}
