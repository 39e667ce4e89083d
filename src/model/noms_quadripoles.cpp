// A two-port's name beyond one side of its body; see noms_quadripoles.h.
#include "model/noms_quadripoles.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// Half the width and half the height of what pst-circ draws of each model, which a name beside it
// must clear: the transformer and the coupler with their leads out to the terminals, the two-port
// box of \quadripole (the gyrator's too), its pins left between.
struct TCorpsPst {
    float demiLargeur, demiHauteur;
};
constexpr std::array<TCorpsPst, nombreQuadripoles> corpsPst{{
    {60, 60},  // qTransfo
    {60, 48},  // qGyrator
    {60, 60},  // qOptoC
    {60, 48},  // qGenerique
}};

}  // namespace

std::optional<TCoteNom> coteQuadripoleVers(const TQuadripole& q, TPointF p) {
    const TPointF c = q.Point();
    const double dx = static_cast<double>(p.X) - c.X, dy = static_cast<double>(c.Y) - p.Y;  // y up
    if (!(dx != 0 || dy != 0) || !std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;
    const double a = q.Fangle * std::numbers::pi / 4;
    const double x = dx * std::cos(a) + dy * std::sin(a), y = -dx * std::sin(a) + dy * std::cos(a);
    if (std::fabs(x) > std::fabs(y)) return x < 0 ? cnGauche : cnDroite;
    return y > 0 ? cnDessus : cnDessous;
}

TPointF milieuCotePst(const TQuadripole& q, TCoteNom c) {
    const TCorpsPst& corps = corpsPst[q.Modele];
    switch (c) {
        case cnDefaut:
        case cnDessus:
            return {0, -corps.demiHauteur};
        case cnDessous:
            return {0, corps.demiHauteur};
        case cnGauche:
            return {-corps.demiLargeur, 0};
        case cnDroite:
            return {corps.demiLargeur, 0};
    }
    return {};
}

bool deplaceNomQuadripole(TQuadripole& q, TPointF p) {
    const std::optional<TCoteNom> cote = coteQuadripoleVers(q, p);
    if (!cote || *cote == q.coteNom) return false;
    // The coupler's name that circuitikz sets above it by itself already shows there.
    if (q.coteNom == cnDefaut && *cote == cnDessus && q.nomDessine.visible && q.nomDessine.cote == pnDessus)
        return false;
    return changeEnUnPas(q, q.coteNom, *cote);
}
