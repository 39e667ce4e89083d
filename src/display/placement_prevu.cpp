#include "display/placement_prevu.h"

#include <memory>
#include <unordered_map>

#include "display/canvas.h"
#include "display/scene.h"
#include "model/undo.h"

namespace {
bool suitSesBouts(const TObjet& o) {
    return o.genreObjet() == Un_lien || o.genreObjet() == Une_tension;
}

// The list holds copies for the time of a layout; whatever ends it, the diagram, the canvas and the
// node tables are given back.
class TListeEmpruntee {
public:
    explicit TListeEmpruntee(const std::vector<TObjet*>& copies)
        : Freelle(listeObjets.begin(), listeObjets.end()), FcanvasAvant(canvasCourant) {
        listeObjets.Clear();
        for (TObjet* c : copies) listeObjets.Add(c);
    }
    ~TListeEmpruntee() {
        listeObjets.Clear();
        for (TObjet* o : Freelle) listeObjets.Add(o);
        decouvreNoeuds(TNomsNoeuds::omis);
        canvasCourant = FcanvasAvant;
    }
    TListeEmpruntee(const TListeEmpruntee&) = delete;
    TListeEmpruntee& operator=(const TListeEmpruntee&) = delete;

private:
    std::vector<TObjet*> Freelle;
    TCanvas* FcanvasAvant;
};

// Every wire or arrow of the copies points at the copies of its ends.
void rebranche(TObjet& copie, const std::unordered_map<const TObjet*, TObjet*>& copieDe) {
    const auto vers = [&copieDe](TObjet* o) -> TObjet* {
        const auto it = copieDe.find(o);
        return it == copieDe.end() ? nullptr : it->second;
    };
    if (auto* l = dynamic_cast<Tlien*>(&copie)) {
        l->Debut = vers(l->Debut);
        l->Fin = vers(l->Fin);
    } else if (auto* t = dynamic_cast<TTension*>(&copie)) {
        t->Debut = vers(t->Debut);
        t->Fin = vers(t->Fin);
    }
}

// What the layout writes that a file keeps: the point of a dipole it centres and of an arrow, and
// the angle it gives an arrow or takes from a text.
struct TPlace {
    TPointF point;
    int angle;
    bool operator==(const TPlace&) const = default;
};
TPlace placeDe(const TObjet& o) {
    return {o.FPointF, o.Fangle};
}

// A paint moves an element from where the discovery before it found its ends, and the next paint
// starts from there: paints follow until one moves nothing. A layout that still moves after four
// stays where the fourth left it.
void paintsJusquAuRepos(TCanvas& muet) {
    constexpr int toursMax = 4;
    std::vector<TPlace> avant(static_cast<std::size_t>(listeObjets.Count()));
    for (int tour = 0; tour < toursMax; ++tour) {
        for (std::size_t i = 0; i < avant.size(); ++i) avant[i] = placeDe(*listeObjets[static_cast<int>(i)]);
        DessineSchema(muet, nullptr);
        bool bouge = false;
        for (std::size_t i = 0; i < avant.size(); ++i)
            bouge = bouge || !(placeDe(*listeObjets[static_cast<int>(i)]) == avant[i]);
        if (!bouge) break;
    }
}
}  // namespace

std::vector<TAvantDisposition> disposeSchema() {
    std::vector<TPlace> debut;
    debut.reserve(static_cast<std::size_t>(listeObjets.Count()));
    for (const TObjet* o : listeObjets) debut.push_back(placeDe(*o));
    TCanvas* const canvasAvant = canvasCourant;
    {
        TCanvasMuet muet(840, 1160);
        paintsJusquAuRepos(muet);
    }
    canvasCourant = canvasAvant;
    std::vector<TAvantDisposition> r;
    for (std::size_t i = 0; i < debut.size(); ++i) {
        TObjet* o = listeObjets[static_cast<int>(i)];
        if (placeDe(*o) == debut[i]) continue;
        // Nothing else a paint writes is kept: the copy with the place from before is the state
        // from before.
        std::unique_ptr<TObjet> avant = copieObjet(*o);
        avant->FPointF = debut[i].point;
        avant->Fangle = debut[i].angle;
        r.push_back({o, std::move(avant)});
    }
    return r;
}

std::vector<TPlacementPrevu> placementsPrevus(const std::vector<const TObjet*>& ajouts) {
    std::vector<TObjet*> originaux(listeObjets.begin(), listeObjets.end());
    const std::size_t n = originaux.size();
    std::vector<const TObjet*> tous(originaux.begin(), originaux.end());
    tous.insert(tous.end(), ajouts.begin(), ajouts.end());

    std::vector<std::unique_ptr<TObjet>> copies;
    std::unordered_map<const TObjet*, TObjet*> copieDe;
    for (const TObjet* o : tous) {
        copies.push_back(copieObjet(*o));
        copieDe[o] = copies.back().get();
    }
    std::vector<TObjet*> liste;
    for (auto& c : copies) {
        rebranche(*c, copieDe);
        liste.push_back(c.get());
    }

    {
        const TListeEmpruntee emprunt(liste);
        TCanvasMuet muet(840, 1160);
        paintsJusquAuRepos(muet);
    }

    std::vector<TPlacementPrevu> r;
    for (std::size_t i = 0; i < n; ++i) {
        TObjet* o = originaux[i];
        if (suitSesBouts(*o)) continue;
        if (copies[i]->Point() != o->Point()) r.push_back({o, copies[i]->Point()});
    }
    return r;
}
