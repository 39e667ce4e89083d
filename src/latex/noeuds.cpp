// Node discovery: the reset that starts each pass, the node lookup by point, what each kind finds
// (wires route themselves here), and the names given to terminal nodes.
//
// A pass is preparerNoeuds followed by ChercheNoeuds on the elements. Single-point kinds (junctions,
// texts, grounds) create their node; wires then join the terminals they touch, creating corner nodes
// and binding an element's terminal to a node away from its own position when the element must be
// drawn stretched up to the wire. Dipoles, tripoles and quadripoles get nodes only from wires here;
// the emissions create the rest for their free terminals.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "latex/latex.h"
#include "latex/tables_passe.h"
#include "model/routes.h"
#include "model/voltaroker.h"

void preparerNoeuds() {
    for (TObjet* o : listeObjets) o->FIndexNoeud.fill(0);
    compteurGenre.fill(0);
    listeNoeuds.Clear();
    tablesPasse.vide();
    listeNoeuds.Add(std::make_unique<TNoeud>(pointOrigine, "O"));
    largeurPorte = modeTikz ? 80 : 60;
    hauteurPorte = modeTikz ? 40 : 80;
    demiHauteurQuadripole = modeTikz ? 40 : 60;
    demiLargeurQuadripole = modeTikz ? 40 : 60;
}

bool memePoint(TPointF a, TPointF b) {
    return memeCoordonnee(a.X, b.X) && memeCoordonnee(a.Y, b.Y);
}

bool bornesConfondues(const TObjet& o, int i, int j) {
    const int k = o.indexBorne(i);
    return k > 0 && k < listeNoeuds.Count() && k == o.indexBorne(j) &&
           !memePoint(o.getBorne(i), o.getBorne(j));
}

bool dipoleASesBornes(const TObjet& d) {
    if (bornesConfondues(d, 1, 2)) return true;
    if ((d.Fangle & 1) == 0) return false;
    for (int i = 1; i <= 2; ++i) {
        const int k = d.indexBorne(i);
        if (k > 0 && k < listeNoeuds.Count() && !memePoint(listeNoeuds[k].FPointF, d.getBorne(i)))
            return true;
    }
    return false;
}

std::string nomLibre(const std::string& nom) {
    return listeNoeuds.NomLibre(nom);
}

int indexNoeud(TPointF point, const std::string& nom) {
    const int k = listeNoeuds.Cherche(point);
    if (k != 0) return k;
    // Two wires leaving one terminal towards different corners ask for the same name: a name already
    // declared elsewhere would move that earlier node in PSTricks, so the later one takes a suffix.
    return listeNoeuds.Add(std::make_unique<TNoeud>(point, nomLibre(nom)));
}

namespace {

int noeudSansNom(TPointF point) {
    const int k = listeNoeuds.Cherche(point);
    return k != 0 ? k : listeNoeuds.Add(std::make_unique<TNoeud>(point, std::string{}));
}

// The node of a single-point element, named after its kind's letter and how many came before it.
int noeudPonctuel(TPointF point, char lettre, int& compteur) {
    const int rang = compteur++;
    if (tablesPasse.nomsOmis) return noeudSansNom(point);
    return indexNoeud(point, lettre + std::to_string(rang));
}

// The node at point that a wire makes from terminal `borne` of o, named after that terminal.
int noeudDeBorne(TPointF point, TObjet& o, int borne) {
    if (!tablesPasse.nomsOmis) return indexNoeud(point, o.getCodeBorne(borne));
    tablesPasse.bornesANommer.emplace_back(&o, borne);
    return noeudSansNom(point);
}

}  // namespace

void nommeBornesDifferees() {
    tablesPasse.nomsOmis = false;
    for (const auto& [o, borne] : tablesPasse.bornesANommer) o->getCodeBorne(borne);
    tablesPasse.bornesANommer.clear();
}

std::string nomImprimable(const std::string& s) {
    // PSTricks reads a node name as far as one of these characters (or as a coordinate after a
    // comma or a bar), so they would split the name or break the PostScript that carries it.
    constexpr std::string_view coupeNom = "{}()[]<>,~\\#%/|";
    std::string r;
    for (char c : s) {
        const auto code = static_cast<unsigned char>(c);
        // Every byte of a multi-byte letter is above 126.
        if (code >= 33 && code <= 126 && coupeNom.find(c) == std::string_view::npos) r += c;
    }
    return r;
}

namespace {

bool lettreOuChiffre(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A label that calls LaTeX commands ("V_1=\SI{10}{\volt}", "R_{\mathrm{th}}") names its nodes by
// what comes before the first one: the commands stripped of their marks would run on into the name
// ("V_1=SI10volt"). What joins that beginning to the command ("=", "_", "{", a space) goes with it.
// A label that starts with a command ("\alpha") has nothing before it and keeps its whole text.
std::string baseDuLibelle(const std::string& libelle) {
    const std::size_t commande = libelle.find('\\');
    if (commande != std::string::npos) {
        std::string debut = nomImprimable(libelle.substr(0, commande));
        while (!debut.empty() && !lettreOuChiffre(debut.back())) debut.pop_back();
        const bool lettre = std::any_of(debut.begin(), debut.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        });
        if (lettre) return debut;
    }
    return nomImprimable(libelle);
}

// The gate macro of the PSTricks picture also prints the base of its connection names in the text
// of the figure, where most punctuation would stop LaTeX or print oddly: only letters and digits stay.
bool baseImprimeeEnTexte(const TObjet& o) {
    if (const auto* d = dynamic_cast<const TDipole*>(&o)) return d->Modele == dNot;
    const auto* t = dynamic_cast<const TTripole*>(&o);
    return t != nullptr && estPorte(t->Modele);
}

}  // namespace

std::string TObjet::getNomBorne() {
    std::string base = FnomBorne;
    if (base.empty()) {
        base = Fnom.empty() ? "N" : baseDuLibelle(Fnom);
        if (baseImprimeeEnTexte(*this)) std::erase_if(base, [](char c) { return !lettreOuChiffre(c); });
        // A node name that does not start with a letter reads as a number or a coordinate.
        const char premier = base.empty() ? '0' : base.front();
        if (!((premier >= 'A' && premier <= 'Z') || (premier >= 'a' && premier <= 'z'))) base.insert(0, "N");
    }
    // The lengthened name may meet an element passed earlier in the list (X4, X, X: the third X
    // becomes X4 again), so the look goes round until no other element has the name.
    return tablesPasse.nomsBornes.donneNom(*this, base, [this](const std::string& nom) {
        return nom + std::to_string(compteurGenre[FgenreObjet]++);
    });
}

// Terminal codes name the node a terminal creates; only the element kinds with a body of their own
// make them from the element's name.
std::string TObjet::getCodeBorne(int) {
    return "N";
}
std::string TMonopole::getCodeBorne(int) {
    return "M";
}
std::string TCarrefour::getCodeBorne(int) {
    return "N";
}
std::string TTexte::getCodeBorne(int) {
    return "T";
}
std::string TTension::getCodeBorne(int) {
    return "U";
}

namespace {

// The character of a code unit, as UTF-8. Terminal numbers of wires come from files and may be any
// integer, so the letter after "a", "b" is formed from any value: it wraps to 16 bits, and a lone
// surrogate half (which no text can carry) becomes the replacement character.
std::string caractere(unsigned code) {
    auto u = code & 0xFFFFu;
    if (u >= 0xD800u && u <= 0xDFFFu) u = 0xFFFDu;
    std::string r;
    if (u < 0x80u) {
        r += static_cast<char>(u);
    } else if (u < 0x800u) {
        r += static_cast<char>(0xC0u | (u >> 6));
        r += static_cast<char>(0x80u | (u & 0x3Fu));
    } else {
        r += static_cast<char>(0xE0u | (u >> 12));
        r += static_cast<char>(0x80u | ((u >> 6) & 0x3Fu));
        r += static_cast<char>(0x80u | (u & 0x3Fu));
    }
    return r;
}

}  // namespace

std::string TDipole::getCodeBorne(int i) {
    const std::string b = getNomBorne();
    if (i == 1) return b + "a";
    if (i == 2) return b + "b";
    return b + caractere(96u + static_cast<unsigned>(i));
}

std::string TTripole::getCodeBorne(int i) {
    if (i < 1 || i > 3) return "N";
    struct Suffixes {
        const char* s1;
        const char* s2;
        const char* s3;
    };
    Suffixes s{"", "", ""};
    switch (Modele) {
        case AO:
            s = {"E", "Ei", "S"};
            break;
        case tnpn:
        case tpnp:
            s = {"B", "C", "E"};
            break;
        case tpotar:
        case tSwitch:
            s = {"Ea", "Eb", "S"};
            break;
        case tMixer:
        case tCirculator:
        case tAND:
        case tOR:
        case tNAND:
        case tNOR:
        case tXOR:
            s = {"1", "2", "Q"};
            break;
    }
    return getNomBorne() + (i == 1 ? s.s1 : i == 2 ? s.s2 : s.s3);
}

std::string TQuadripole::getCodeBorne(int i) {
    constexpr std::array<const char*, maxBornes + 1> suffixe{"", "Ea", "Eb", "Sa", "Sb"};
    if (i < 1 || i > maxBornes) return "N";
    return getNomBorne() + suffixe[static_cast<std::size_t>(i)];
}

void TObjet::ChercheNoeuds() {
    FaTracer = true;
}

void TCarrefour::ChercheNoeuds() {
    FIndexNoeud[1] = noeudPonctuel(FPointF, 'N', compteurGenre[Un_Carrefour]);
}

void TTexte::ChercheNoeuds() {
    FIndexNoeud[1] = noeudPonctuel(FPointF, 'T', compteurGenre[Un_texte]);
}

void TMonopole::ChercheNoeuds() {
    FIndexNoeud[1] = noeudPonctuel(FPointF, 'M', compteurGenre[Un_monopole]);
}

void TTension::ChercheNoeuds() {
    FIndexNoeud[1] = Debut != nullptr ? Debut->indexBorne(BorneDebut) : 0;
    FIndexNoeud[2] = Fin != nullptr ? Fin->indexBorne(BorneFin) : 0;
    const TPointF a = getNoeud(1).FPointF;
    const TPointF b = getNoeud(2).FPointF;
    // The upward difference is taken as a.y - b.y rather than -(b.y - a.y): on a level arrow the
    // latter is -0, which would turn an arrow pointing left into step 0 instead of 8.
    const double montee = static_cast<double>(a.Y) - b.Y;
    const double avance = static_cast<double>(b.X) - a.X;
    const double pas = std::atan2(montee, avance) / std::numbers::pi * 4;
    Fangle = static_cast<int>(std::nearbyint(pas)) + 4;  // halves to even under the default mode
}

namespace {

// Index of a node of the current pass, or 0 when the index names no node beyond the origin.
bool aUnNoeud(const TObjet& o, int borne) {
    const int k = o.indexBorne(borne);
    return k > 0 && k < listeNoeuds.Count();
}

float milieu(float a, float b) {
    return static_cast<float>((static_cast<double>(a) + b) / 2);
}

// The 20-pixel grid line nearest the midpoint of a and b, halves to even.
float grilleMilieu(float a, float b) {
    return static_cast<float>(20 * std::nearbyint((static_cast<double>(a) + b) / 40));
}

// Where a routed wire meets a terminal that has no node yet, given the place the route keeps for
// that end. The element is drawn stretched up to that place along its lead: a place off the lead's
// line (the element moved) is brought onto it, as the corners follow the ends. A place behind the
// terminal, on the element's own side, would draw the element folded back, and a terminal without
// a lead has no line to follow off it: the wire then meets the terminal itself.
TPointF boutDeRoute(TPointF borne, const std::optional<TPointF>& garde, Torientation o, TPointF centre) {
    if (!garde) return borne;
    const TPointF g = *garde;
    switch (o) {
        case oVert: {
            const bool derriere = borne.Y > centre.Y ? g.Y < borne.Y : g.Y > borne.Y;
            return derriere ? borne : TPointF{borne.X, g.Y};
        }
        case oHoriz: {
            const bool derriere = borne.X > centre.X ? g.X < borne.X : g.X > borne.X;
            return derriere ? borne : TPointF{g.X, borne.Y};
        }
        case oNone:
            return g.X == borne.X || g.Y == borne.Y ? g : borne;
    }
    return borne;
}

}  // namespace

void Tlien::ChercheNoeuds() {
    Nbornes = 0;
    noeudsCoins.clear();
    if (Debut == nullptr || Fin == nullptr) return;
    TObjet& D = *Debut;
    TObjet& F = *Fin;
    const int bd = BorneDebut;
    const int bf = BorneFin;
    const bool s1 = aUnNoeud(D, bd);
    const bool s2 = aUnNoeud(F, bf);
    const TPointF P1 = s1 ? listeNoeuds[D.indexBorne(bd)].FPointF : D.getBorne(bd);
    const TPointF P2 = s2 ? listeNoeuds[F.indexBorne(bf)].FPointF : F.getBorne(bf);
    const Torientation o1 = D.getOrientation(bd);
    const Torientation o2 = F.getOrientation(bf);
    // Codes are asked for only where a node is looked up: asking fills the element's base name.
    auto noeudDebut = [&](TPointF p) { return noeudDeBorne(p, D, bd); };
    auto noeudFin = [&](TPointF p) { return noeudDeBorne(p, F, bf); };
    auto lieDebut = [&](int n) { D.setIndexBorne(bd, n); };
    auto lieFin = [&](int n) { F.setIndexBorne(bf, n); };
    auto& W = FIndexNoeud;
    boutDebut = P1;
    boutFin = P2;

    if (route) {
        // The user's corners, as nodes named after the first end. A terminal with no node yet is
        // linked to the place the route keeps for that end, so that an element the layout drew
        // stretched up to the wire stays stretched once the wire is routed.
        const TPointF E1 = s1 ? P1 : boutDeRoute(P1, routeDebut, o1, D.Point());
        const TPointF E2 = s2 ? P2 : boutDeRoute(P2, routeFin, o2, F.Point());
        boutDebut = E1;
        boutFin = E2;
        W[1] = s1 ? D.indexBorne(bd) : noeudDebut(E1);
        if (!s1) lieDebut(W[1]);
        int precedent = W[1];
        for (const TPointF c : coinsAjustes(E1, E2, *route, o1)) {
            const int k = noeudDebut(c);
            if (k != precedent) noeudsCoins.push_back(k);
            precedent = k;
        }
        W[2] = s2 ? F.indexBorne(bf) : noeudFin(E2);
        if (!s2) lieFin(W[2]);
        if (!noeudsCoins.empty() && noeudsCoins.back() == W[2]) noeudsCoins.pop_back();
        Nbornes = 2;
        return;
    }

    if (s1 && s2) {
        W[1] = D.indexBorne(bd);
        if (P1.X == P2.X || P1.Y == P2.Y) {
            Nbornes = 2;
        } else {
            Nbornes = 3;
            W[2] = noeudDebut({P1.X, P2.Y});
        }
        W[static_cast<std::size_t>(Nbornes)] = F.indexBorne(bf);
        return;
    }
    if (s1 && ((P1.X == P2.X && o2 == oVert) || (P1.Y == P2.Y && o2 == oHoriz))) {
        lieFin(D.indexBorne(bd));
        return;
    }
    if (s2 && ((P1.X == P2.X && o1 == oVert) || (P1.Y == P2.Y && o1 == oHoriz))) {
        lieDebut(F.indexBorne(bf));
        return;
    }
    if (o1 == oVert && o2 == oVert) {
        if (P1.X == P2.X) {
            const float ym = grilleMilieu(P1.Y, P2.Y);
            Nbornes = 1;
            W[1] = noeudDebut({P1.X, ym});
            lieDebut(W[1]);
            lieFin(W[1]);
            return;
        }
        const bool dBas = D.getBorne(bd).Y > D.Point().Y;
        const bool fBas = F.getBorne(bf).Y > F.Point().Y;
        const float ym = (dBas && fBas)     ? std::max(P1.Y, P2.Y) + 40
                         : (!dBas && !fBas) ? std::min(P1.Y, P2.Y) - 40
                                            : milieu(P1.Y, P2.Y);
        Nbornes = 2;
        W[1] = noeudDebut({P1.X, ym});
        lieDebut(W[1]);
        W[2] = noeudFin({P2.X, ym});
        lieFin(W[2]);
        return;
    }
    if (o1 == oHoriz && o2 == oHoriz) {
        if (P1.Y == P2.Y) {
            const float xm = grilleMilieu(P1.X, P2.X);
            Nbornes = 1;
            W[1] = noeudDebut({xm, P1.Y});
            lieDebut(W[1]);
            lieFin(W[1]);
            return;
        }
        const bool dDroite = D.getBorne(bd).X > D.Point().X;
        const bool fDroite = F.getBorne(bf).X > F.Point().X;
        const float xm = (dDroite && fDroite)     ? std::max(P1.X, P2.X) + 40
                         : (!dDroite && !fDroite) ? std::min(P1.X, P2.X) - 40
                                                  : milieu(P1.X, P2.X);
        Nbornes = 2;
        W[1] = noeudDebut({xm, P1.Y});
        lieDebut(W[1]);
        W[2] = noeudFin({xm, P2.Y});
        lieFin(W[2]);
        return;
    }
    if (s1) {
        W[1] = D.indexBorne(bd);
        switch (o2) {
            case oVert:
                Nbornes = 2;
                W[2] = noeudFin({P2.X, P1.Y});
                lieFin(W[2]);
                break;
            case oHoriz:
                Nbornes = 2;
                W[2] = noeudFin({P1.X, P2.Y});
                lieFin(W[2]);
                break;
            case oNone: {
                // The vertical run sits at the midpoint, but never farther than 20 pixels from the end.
                float xm = milieu(P1.X, P2.X);
                const float xa = P2.X > P1.X ? P2.X - 20 : P2.X + 20;
                if (std::fabs(xm - P2.X) > std::fabs(xa - P2.X)) xm = xa;
                Nbornes = 3;
                W[2] = noeudDebut({xm, P1.Y});
                W[3] = noeudFin({xm, P2.Y});
                lieFin(W[3]);
                break;
            }
        }
        return;
    }
    if (s2) {
        switch (o1) {
            case oVert:
                Nbornes = 2;
                W[1] = noeudDebut({P1.X, P2.Y});
                break;
            case oHoriz:
                Nbornes = 2;
                W[1] = noeudDebut({P2.X, P1.Y});
                break;
            case oNone: {
                float xm = milieu(P1.X, P2.X);
                const float xa = P2.X > P1.X ? P1.X + 20 : P1.X - 20;
                if (std::fabs(xm - P1.X) > std::fabs(xa - P1.X)) xm = xa;
                Nbornes = 3;
                W[1] = noeudDebut({xm, P1.Y});
                W[2] = noeudFin({xm, P2.Y});
                break;
            }
        }
        lieDebut(W[1]);
        W[static_cast<std::size_t>(Nbornes)] = F.indexBorne(bf);
        return;
    }
    // Both ends free, one lead vertical and the other horizontal or free: the leads meet at a corner.
    const TPointF coin = o1 == oVert ? TPointF{P1.X, P2.Y} : TPointF{P2.X, P1.Y};
    Nbornes = 1;
    W[1] = noeudFin(coin);
    lieDebut(W[1]);
    lieFin(W[1]);
}
