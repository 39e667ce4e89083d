// A two-port's name beyond one side of its body; see noms_quadripoles.h.
#include "model/noms_quadripoles.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "model/undo.h"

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

std::optional<TCoteQuadripole> coteQuadripoleVers(const TQuadripole& q, TPointF p) {
    const TPointF c = q.Point();
    const double dx = static_cast<double>(p.X) - c.X, dy = static_cast<double>(c.Y) - p.Y;  // y up
    if (!(dx != 0 || dy != 0) || !std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;
    const double a = q.Fangle * std::numbers::pi / 4;
    const double x = dx * std::cos(a) + dy * std::sin(a), y = -dx * std::sin(a) + dy * std::cos(a);
    if (std::fabs(x) > std::fabs(y)) return x < 0 ? cqGauche : cqDroite;
    return y > 0 ? cqDessus : cqDessous;
}

int quartsDuCote(TCoteQuadripole c) {
    switch (c) {
        case cqDefaut:
        case cqDessus:
            return 0;
        case cqGauche:
            return 1;
        case cqDessous:
            return 2;
        case cqDroite:
            return 3;
    }
    return 0;
}

int huitiemeDuCote(const TQuadripole& q, TCoteQuadripole c) {
    return (q.Fangle + 2 + 2 * quartsDuCote(c)) & 7;
}

TPointF milieuCotePst(const TQuadripole& q, TCoteQuadripole c) {
    const TCorpsPst& corps = corpsPst[q.Modele];
    switch (c) {
        case cqDefaut:
        case cqDessus:
            return {0, -corps.demiHauteur};
        case cqDessous:
            return {0, corps.demiHauteur};
        case cqGauche:
            return {-corps.demiLargeur, 0};
        case cqDroite:
            return {corps.demiLargeur, 0};
    }
    return {};
}

bool deplaceNomQuadripole(TQuadripole& q, TPointF p) {
    const std::optional<TCoteQuadripole> cote = coteQuadripoleVers(q, p);
    if (!cote || *cote == q.coteNom) return false;
    // The coupler's name that circuitikz sets above it by itself already shows there.
    if (q.coteNom == cqDefaut && *cote == cqDessus && q.nomDessine.visible && q.nomDessine.cote == pnDessus)
        return false;
    auto record = std::make_unique<Tsauvegarde>(&q, uModif);
    q.coteNom = *cote;
    pileSauvegarde.push(std::move(record));
    return true;
}
