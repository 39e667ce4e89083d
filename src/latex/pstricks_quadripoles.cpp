// PSTricks emission of the quadripoles: the pst-circ macro on the element's four nodes, or, for a
// turned one, the same macro drawn in the element's own turned frame.
#include <array>
#include <string>
#include <vector>

#include "latex/a_ses_bornes.h"
#include "latex/latex.h"
#include "latex/pstricks_outils.h"
#include "model/voltaroker.h"

using namespace pstricks;

namespace {

// The quadripole macros draw their shape level, wherever the nodes are: a turned one is drawn in
// its own frame, turned about its point, from nodes of its own that stand where its nodes stand once
// turned back. Node names are global to the picture, so these take names no other node has. The
// label would turn with the shape: it is written upright on its own, where the editor shows it.
// aSesBornes: the nodes stand at the element's own terminals, not where its terminals were bound.
std::vector<std::string> quadripoleTourne(TQuadripole& q, const std::string& macro, bool aSesBornes) {
    const std::string prefixe =
        prefixePorte(q, {{"a", 1, false}, {"b", 2, false}, {"c", 3, false}, {"d", 4, false}});
    constexpr std::array<const char*, 4> suffixe{"a", "b", "c", "d"};
    std::string ligne = "\\rput{" + degres(q.Fangle) + "}" + pointLatex(q.Point()) + "{";
    std::string noms;
    for (int i = 1; i <= 4; ++i) {
        const std::string nom = prefixe + suffixe[static_cast<std::size_t>(i - 1)];
        ligne += "\\pnode" +
                 (aSesBornes ? relatifPoint(q, q.getBorne(i), nom.c_str()) : relatif(q, i, nom.c_str()));
        noms += "(" + nom + ")";
    }
    ligne += macro + noms + "{}}";
    std::vector<std::string> lignes{ligne};
    if (!q.Fnom.empty()) {
        const bool auCentre = q.Modele == qGyrator || q.Modele == qGenerique;  // \\quadripole's place
        const float dessous = auCentre ? 0.0f : (q.Modele == qOptoC ? 30.0f : 46.0f);
        std::string libelle = "\\rput" + pointLatex(q.PointRel(0, dessous));
        ajouteLibelle(libelle, q.Fnom);
        lignes.push_back(std::move(libelle));
    }
    return lignes;
}

}  // namespace

void TQuadripole::EcritLatex() {
    for (int i = 1; i <= 4; ++i) declareBorneLibre(*this, i);
    std::string macro;
    switch (Modele) {
        case qTransfo:
            macro = "\\transformer";
            break;
        case qGyrator:
            // pst-circ has no gyrator macro: the two-port box carries the gyrator's name.
            macro = "\\quadripole";
            break;
        case qOptoC:
            macro = "\\optoCoupler";
            break;
        case qGenerique:
            macro = "\\quadripole";
            break;
    }
    // pst-circ draws the coupler at fixed sizes from its first two nodes and its last: stretched to
    // wire corners, it would land away from its terminals with a line across it. It is drawn at its
    // own terminals instead, and wires join them to their nodes, as the editor shows it.
    bool aSesBornes = false;
    if (Modele == qOptoC)
        for (int i = 1; i <= 4; ++i) aSesBornes = aSesBornes || !memePoint(getNoeud(i).FPointF, getBorne(i));
    if (Fangle != 0) {
        for (std::string& l : quadripoleTourne(*this, macro, aSesBornes)) listeLatex.push_back(std::move(l));
    } else {
        std::string ligne = macro;
        if (aSesBornes)
            ajouteBornesPropres(ligne, *this, 4);
        else
            for (int i = 1; i <= 4; ++i) ajouteNomNoeud(ligne, *this, i);
        ajouteLibelle(ligne, Fnom);
        listeLatex.push_back(std::move(ligne));
    }
    if (aSesBornes) fileVersBornes(*this, 4);
}
