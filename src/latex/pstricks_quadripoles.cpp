// PSTricks emission of the quadripoles: the pst-circ macro on the element's four nodes, or, for a
// turned one, the same macro drawn in the element's own turned frame.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "latex/a_ses_bornes.h"
#include "latex/latex.h"
#include "latex/pstricks_outils.h"
#include "model/noms_quadripoles.h"
#include "model/voltaroker.h"

using namespace pstricks;

namespace {

// The name the user put beyond a side: level, set off from that side's middle the way the side
// faces, by \uput's reference names, whose diagonals put the box's corner there.
std::string nomSurUnCote(const TQuadripole& q) {
    constexpr std::array<const char*, 8> reference{"r", "ur", "u", "ul", "l", "dl", "d", "dr"};
    const TPointF m = milieuCotePst(q, q.coteNom);
    std::string ligne = std::string("\\uput[") +
                        reference[static_cast<std::size_t>(huitiemeDuCote(q, q.coteNom))] + "]" +
                        pointLatex(q.PointRel(m.X, m.Y));
    ajouteLibelle(ligne, q.Fnom);
    return ligne;
}

bool nomSurUnCoteChoisi(const TQuadripole& q) {
    return q.coteNom != cnDefaut && !q.Fnom.empty();
}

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
    if (nomSurUnCoteChoisi(q)) {
        lignes.push_back(nomSurUnCote(q));
    } else if (!q.Fnom.empty()) {
        const bool auCentre = q.Modele == qGyrator || q.Modele == qGenerique;  // \\quadripole's place
        const float dessous = auCentre ? 0.0f : (q.Modele == qOptoC ? 30.0f : 46.0f);
        std::string libelle = "\\rput" + pointLatex(q.PointRel(0, dessous));
        ajouteLibelle(libelle, q.Fnom);
        lignes.push_back(std::move(libelle));
    }
    return lignes;
}

// Whether \transformer on the nodes draws what the editor draws. The macro puts its body of fixed
// size halfway between the innermost primary node and the innermost secondary one, level with the
// lowest of the upper and the lower nodes, and reaches each node by a level lead: the editor's
// drawing only when each node lies level with its terminal on its outer side and that middle stays
// on the element's point. Measured in the element's own frame, where a turned one is drawn.
bool transformateurSurSesNoeuds(const TQuadripole& q) {
    constexpr double tolerance = 1e-3;  // pixels; a turn back by cos and sin is not exact
    const double a = q.Fangle * std::numbers::pi / 4;
    std::array<double, 5> x{};
    for (int i = 1; i <= 4; ++i) {
        auto propre = [&](TPointF p) {
            const double dx = static_cast<double>(p.X) - q.Point().X;
            const double dy = -(static_cast<double>(p.Y) - q.Point().Y);
            return std::pair{dx * std::cos(a) + dy * std::sin(a), -dx * std::sin(a) + dy * std::cos(a)};
        };
        const auto [xn, yn] = propre(q.getNoeud(i).FPointF);
        const auto [xb, yb] = propre(q.getBorne(i));
        const double dehors = i <= 2 ? xb - xn : xn - xb;
        if (std::fabs(yn - yb) > tolerance || dehors < -tolerance) return false;
        x[static_cast<std::size_t>(i)] = xn;
    }
    return std::fabs(std::max(x[1], x[2]) + std::min(x[3], x[4])) <= tolerance;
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
    // own terminals instead, and wires join them to their nodes, as the editor shows it. So is a
    // transformer whose nodes would move its body or bend its leads.
    bool aSesBornes = false;
    if (Modele == qOptoC)
        for (int i = 1; i <= 4; ++i) aSesBornes = aSesBornes || !memePoint(getNoeud(i).FPointF, getBorne(i));
    if (Modele == qTransfo) aSesBornes = !transformateurSurSesNoeuds(*this);
    if (Fangle != 0) {
        for (std::string& l : quadripoleTourne(*this, macro, aSesBornes)) listeLatex.push_back(std::move(l));
    } else {
        std::string ligne = macro;
        if (aSesBornes)
            ajouteBornesPropres(ligne, *this, 4);
        else
            for (int i = 1; i <= 4; ++i) ajouteNomNoeud(ligne, *this, i);
        ajouteLibelle(ligne, nomSurUnCoteChoisi(*this) ? std::string() : Fnom);
        listeLatex.push_back(std::move(ligne));
        if (nomSurUnCoteChoisi(*this)) listeLatex.push_back(nomSurUnCote(*this));
    }
    if (aSesBornes) fileVersBornes(*this, 4);
}
