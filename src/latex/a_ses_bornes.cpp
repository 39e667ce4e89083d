// The pieces of the elements drawn at their own terminals, in both dialects; see a_ses_bornes.h.
#include "latex/a_ses_bornes.h"

#include <cmath>

#include "latex/latex.h"

namespace {

void ajouteNom(std::string& s, const std::string& nom) {
    s += '(';
    s += nom;
    s += ')';
}

// A null forme writes nothing, so callers can pass an optional dot on without testing it.
void ajouteForme(std::string& s, const char* forme) {
    if (forme == nullptr) return;
    s += "node[";
    s += forme;
    s += "]{} ";
}

}  // namespace

void fileVersBornes(const TObjet& o, int bornes) {
    for (int i = 1; i <= bornes; ++i) {
        const TPointF b = o.getBorne(i);
        if (memePoint(o.getNoeud(i).FPointF, b)) continue;
        std::string& ligne = listeLatex.emplace_back("\\wire");
        ajouteNom(ligne, o.getNoeud(i).Fnom);
        ajoutePoint(ligne, b);
    }
}

// Terminals are appended in order from 1, since a macro tells its ends apart by position alone.
void ajouteBornesPropres(std::string& ligne, TObjet& o, int bornes) {
    for (int i = 1; i <= bornes; ++i) {
        if (memePoint(o.getNoeud(i).FPointF, o.getBorne(i))) {
            ajouteNom(ligne, o.getNoeud(i).Fnom);
            continue;
        }
        const std::string nom = nomLibre(o.getCodeBorne(i));
        // Reserved before the next turn of the loop, so that a second terminal with the same code
        // cannot be given this name too.
        listeNoeuds.ReserveNom(nom);
        TNoeud(o.getBorne(i), nom).EcritLatex();
        ajouteNom(ligne, nom);
    }
}

// The casts make the subtraction run in double; (0,0) to (30,40) gives 50, in model units.
double distanceLatex(TPointF a, TPointF b) {
    return std::hypot(static_cast<double>(b.X) - a.X, static_cast<double>(b.Y) - a.Y);
}

// With both nodes away from the terminals, the piece reads: dot, "-- bj", "to [options] bk",
// "--arrivee", dot. Either way the path stops at arrivee's place, so the caller can chain the next
// element from there.
void ajouteBipoleASesBornes(std::string& piece, TPointF bj, TPointF bk, const TNoeud& depart,
                            const TNoeud& arrivee, const std::string& options, const char* pointDebut,
                            const char* pointFin) {
    ajouteForme(piece, pointDebut);
    if (!memePoint(depart.FPointF, bj)) {
        piece += "-- ";
        ajoutePoint(piece, bj);
        piece += ' ';
    }
    piece += "to [";
    piece += options;
    piece += "] ";
    ajoutePoint(piece, bk);
    piece += ' ';
    // When arrivee sits on bk, the path is already there and pointFin is not written.
    if (!memePoint(arrivee.FPointF, bk)) {
        piece += "--";
        ajouteCoordonnee(piece, arrivee);
        ajouteForme(piece, pointFin);
    }
}

// The path makes a loop: node, terminal 2, body, terminal 1, node. A lead whose terminal lies on
// the node is left out.
std::string potentiometreSurUnNoeud(const TTripole& t, const std::string& options) {
    const TNoeud& n = t.getNoeud(1);
    std::string ligne = "\\draw ";
    ajouteCoordonnee(ligne, n);
    if (!memePoint(n.FPointF, t.getBorne(2))) ligne += "-- " + pointLatex(t.getBorne(2));
    ligne += " to [" + options + "] " + pointLatex(t.getBorne(1));
    if (!memePoint(n.FPointF, t.getBorne(1))) {
        ligne += " --";
        ajouteCoordonnee(ligne, n);
    }
    return ligne + " ;";
}
