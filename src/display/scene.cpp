// The scene: grey surface, white A4 page, centimetre grid, then the elements after a fresh node
// discovery, the current element last and in red.
//
// Discovery runs here, before any symbol, because symbols read node indices (terminal dots, wire
// routes, re-centring) and some move their element; whatever paints, exports after it see the
// same model.
#include "display/scene.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string>

#include "display/dialecte.h"
#include "display/symboles.h"
#include "latex/latex.h"
#include "latex/tables_passe.h"
#include "model/undo.h"

namespace {

constexpr TAlphaColor grisClair = 0xFFD3D3D3;
constexpr TAlphaColor blanc = 0xFFFFFFFF;
constexpr TAlphaColor gris = 0xFF808080;
constexpr float pixelsParCm = 40;
constexpr float largeurPage = 21 * pixelsParCm;
constexpr float hauteurPage = 29 * pixelsParCm;
constexpr float opaciteGrille = 0.3f;

// One family of grid lines, every centimetre from the given shift. Columns go as far as the width
// rounded to whole centimetres; rows go on until they cover the whole height.
void grille(TCanvas& canvas, float decalage) {
    const float W = canvas.Largeur();
    const float H = canvas.Hauteur();
    const auto colonnes = static_cast<int>(std::nearbyint(W / pixelsParCm));
    const auto lignes = static_cast<int>(std::ceil(H / pixelsParCm));
    for (int i = 0; i <= colonnes; ++i) {
        const float x = pixelsParCm * static_cast<float>(i) + decalage;
        canvas.DrawLine({x, 0}, {x, H}, opaciteGrille);
    }
    for (int j = 0; j <= lignes; ++j) {
        const float y = pixelsParCm * static_cast<float>(j) + decalage;
        canvas.DrawLine({0, y}, {W, y}, opaciteGrille);
    }
}

// Room around an element's points for its symbol and labels. Symbols reach 80 pixels from their
// point; a label is allowed 16 pixels a byte, more than any font the symbols use takes.
float marge(const TObjet& o) {
    std::size_t texte = o.Fnom.size();
    if (const auto* d = dynamic_cast<const TDipole*>(&o))
        texte = std::max({texte, d->tension.size(), d->courant.size()});
    return 120 + 16 * static_cast<float>(texte);
}

// Where any of the element's drawing can reach: its point, terminals, the nodes they are drawn to,
// and a wire's ends, and the margin around them.
TDecouverteGardee::Passage emprise(const TObjet& o) {
    TRectF b{o.Point().X, o.Point().Y, o.Point().X, o.Point().Y};
    const auto etend = [&b](TPointF p) {
        b.Left = std::min(b.Left, p.X);
        b.Right = std::max(b.Right, p.X);
        b.Top = std::min(b.Top, p.Y);
        b.Bottom = std::max(b.Bottom, p.Y);
    };
    switch (o.genreObjet()) {
        case Un_lien: {
            const auto& l = static_cast<const Tlien&>(o);
            b = {largeurEcran, largeurEcran, -largeurEcran, -largeurEcran};
            if (l.Debut != nullptr) etend(l.Debut->getBorne(l.BorneDebut));
            if (l.Fin != nullptr) etend(l.Fin->getBorne(l.BorneFin));
            if (l.Debut == nullptr || l.Fin == nullptr) etend(o.Point());
            // Corners once lined up with the ends take their coordinates from these.
            if (l.route)
                for (const TPointF c : *l.route) etend(c);
            break;
        }
        case Un_frame: {
            const auto& f = static_cast<const TFrame&>(o);
            etend(f.Debut);
            etend(f.Fin);
            break;
        }
        case Une_tension:
            // Its point and label follow its nodes, below.
            b = {largeurEcran, largeurEcran, -largeurEcran, -largeurEcran};
            for (int i = 1; i <= 2; ++i) {
                const auto p = boutFleche(static_cast<const TTension&>(o), i);
                etend(p ? *p : o.getNoeud(i).FPointF);
            }
            break;
        case Un_monopole:
        case Un_dipole:
        case Un_tripole:
        case Un_quadripole:
        case Un_Carrefour:
        case Un_texte:
            // Terminals past an element's own answer the origin, where nothing is drawn.
            for (int i = 1; i <= std::min(o.Nbornes, maxBornes); ++i) etend(o.getBorne(i));
            break;
    }
    for (int i = 1; i <= std::min(o.Nbornes, maxBornes); ++i) {
        const int k = o.indexBorne(i);
        if (k > 0 && k < listeNoeuds.Count()) etend(listeNoeuds[k].FPointF);
    }
    float m = marge(o);
    if (o.genreObjet() == Une_tension) m += 8 * std::fabs(static_cast<float>(o.LabelOffset));
    return {b, m, false, {}, {}};
}

// Whether that can reach the visible rectangle. Coordinates that do not compare (NaN) keep the
// element drawn.
bool atteint(const TDecouverteGardee::Passage& e, const TRectF& v) {
    const TRectF& b = e.boite;
    const float m = e.marge;
    const bool dehors =
        b.Right + m < v.Left || b.Left - m > v.Right || b.Bottom + m < v.Top || b.Top - m > v.Bottom;
    return !dehors;
}

bool peutEtreVisible(const TObjet& o, const TRectF& v) {
    return atteint(emprise(o), v);
}

// What painting an element does to the model besides drawing (see each Affiche): an element left
// out of the visible rectangle still does it, so that the exports after a paint never depend on
// what the view showed.
void placeSansDessiner(TObjet& o) {
    switch (o.genreObjet()) {
        case Un_dipole:
            recentreEntreCarrefours(o);
            break;
        case Un_tripole:
            if (static_cast<const TTripole&>(o).Modele == tpotar) recentreEntreCarrefours(o);
            break;
        case Une_tension: {
            const auto& t = static_cast<const TTension&>(o);
            const std::optional<TPointF> p1 = boutFleche(t, 1), p2 = boutFleche(t, 2);
            if (!p1 || !p2) break;
            const TPointF n1 = *p1;
            const TPointF n2 = *p2;
            o.FPointF = {static_cast<float>((static_cast<double>(n1.X) + n2.X) / 2),
                         static_cast<float>((static_cast<double>(n1.Y) + n2.Y) / 2)};
            break;
        }
        case Un_texte:
            o.Fangle = 0;
            break;
        case Un_monopole:
        case Un_quadripole:
        case Un_lien:
        case Un_Carrefour:
        case Un_frame:
            break;
    }
}

// Grey surface, white page and the grid; it leaves the pen for dashed light lines.
void fond(TCanvas& canvas) {
    TEtatPinceau& e = canvas.etat;
    const float W = canvas.Largeur();
    const float H = canvas.Hauteur();
    e.remplissage = TGenreRemplissage::plein;
    e.couleurRemplissage = grisClair;
    canvas.FillRect({0, 0, W, H}, 1);
    e.couleurRemplissage = blanc;
    canvas.FillRect({0, 0, std::min(W, largeurPage), std::min(H, hauteurPage)}, 1);

    e.remplissage = TGenreRemplissage::aucun;
    e.epaisseur = 1;
    e.tiret = TTiret::continu;
    e.couleurTrait = gris;
    e.trait = TGenreTrait::plein;
    grille(canvas, 0);
    e.tiret = TTiret::tirets;
    e.couleurTrait = grisClair;
    grille(canvas, pixelsParCm / 2);
}

// Everything node discovery reads or writes that a paint uses, and what the reach of each element's
// drawing depends on besides (the lengths of its labels, a frame's corners), as words. Names are
// left out: only the exports read the names of nodes, and they discover afresh.
void etatDecouverte(std::vector<std::uint64_t>& v) {
    v.clear();
    const auto point = [&v](TPointF p) {
        v.push_back(std::uint64_t{std::bit_cast<std::uint32_t>(p.X)} << 32 |
                    std::bit_cast<std::uint32_t>(p.Y));
    };
    const auto paire = [&v](int a, int b) {
        v.push_back(std::uint64_t{static_cast<std::uint32_t>(a)} << 32 | static_cast<std::uint32_t>(b));
    };
    paire(modeTikz, listeNoeuds.Count());
    point(pointOrigine);
    for (int k = 0; k < listeNoeuds.Count(); ++k) point(listeNoeuds[k].FPointF);
    for (const TObjet* o : listeObjets) {
        v.push_back(reinterpret_cast<std::uintptr_t>(o));
        paire(o->genreObjet() << 8 | o->FaTracer, o->Nbornes);
        point(o->FPointF);
        paire(o->Fangle, o->FIndexNoeud[1]);
        paire(o->FIndexNoeud[2], o->FIndexNoeud[3]);
        paire(o->FIndexNoeud[4], o->LabelOffset);
        // The label itself, not its length: the names of the nodes are made from it.
        v.push_back(std::hash<std::string>{}(o->Fnom));
        if (o->genreObjet() == Un_dipole) {
            const auto& d = static_cast<const TDipole&>(*o);
            paire(static_cast<int>(d.tension.size()), static_cast<int>(d.courant.size()));
            v.push_back(static_cast<std::uint64_t>(d.Modele));  // an inverter's names keep letters only
        } else if (o->genreObjet() == Un_frame) {
            point(static_cast<const TFrame&>(*o).Debut);
            point(static_cast<const TFrame&>(*o).Fin);
        }
        const TObjet* debut = nullptr;
        const TObjet* fin = nullptr;
        int bd = 0, bf = 0;
        if (o->genreObjet() == Un_lien) {
            const auto& l = static_cast<const Tlien&>(*o);
            debut = l.Debut, fin = l.Fin, bd = l.BorneDebut, bf = l.BorneFin;
            if (l.route) {
                v.push_back(l.route->size() + 1);
                for (const TPointF c : *l.route) point(c);
                // Where the route keeps its ends places the nodes at them.
                paire(l.routeDebut.has_value(), l.routeFin.has_value());
                point(l.routeDebut.value_or(TPointF{}));
                point(l.routeFin.value_or(TPointF{}));
            }
        } else if (o->genreObjet() == Une_tension) {
            const auto& t = static_cast<const TTension&>(*o);
            debut = t.Debut, fin = t.Fin, bd = t.BorneDebut, bf = t.BorneFin;
        } else {
            // A wire routes by the terminals and leads of the elements at its ends.
            for (int i = 1; i <= std::min(o->Nbornes, maxBornes); ++i) {
                point(o->getBorne(i));
                v.push_back(o->getOrientation(i));
            }
            continue;
        }
        v.push_back(reinterpret_cast<std::uintptr_t>(debut));
        v.push_back(reinterpret_cast<std::uintptr_t>(fin));
        paire(bd, bf);
    }
}

}  // namespace

void TDecouverteGardee::avantPeinture() {
    etatDecouverte(maintenant);
    aDecouvert = !(stable && maintenant == apres);
    if (!aDecouvert) return;
    // Until this paint ends, what the last one left stands for nothing: a paint cut short by an
    // exception must not leave the next one trusting half-measured elements.
    stable = false;
    std::swap(avant, maintenant);
    decouvreNoeuds(TNomsNoeuds::omis);
}

void TDecouverteGardee::apresPeinture() {
    if (!aDecouvert) return;
    etatDecouverte(apres);
    stable = apres == avant;
}

void decouvreNoeuds(TNomsNoeuds noms) {
    preparerNoeuds();
    // The names of a paint are those a file of this diagram gets when it is opened and painted: what
    // earlier paints named (a label since changed, an element since deleted) counts for nothing. The
    // exports after this paint start from them.
    for (TObjet* o : listeObjets) {
        o->FnomBorne.clear();
        o->FnomObjet.clear();
    }
    // However this pass ends, the next one (an export's maybe) names its nodes.
    struct FinDuPasse {
        ~FinDuPasse() {
            tablesPasse.nomsOmis = false;
            tablesPasse.bornesANommer.clear();
        }
    } fin;
    tablesPasse.nomsOmis = noms == TNomsNoeuds::omis;
    // Wires route by what their ends already hold, so they come after the elements that make nodes.
    // Arrows come last: they copy the node of each end, and the terminal of a dipole gets its node
    // only from a wire; read before the wires, an arrow across a wired resistor would find no node
    // and be drawn at the origin. Nothing reads an arrow's nodes, so no other pass depends on it.
    for (TObjet* o : listeObjets)
        if (o->genreObjet() != Un_lien && o->genreObjet() != Une_tension) o->ChercheNoeuds();
    for (TObjet* o : listeObjets)
        if (o->genreObjet() == Un_lien) o->ChercheNoeuds();
    for (TObjet* o : listeObjets)
        if (o->genreObjet() == Une_tension) o->ChercheNoeuds();
    if (noms == TNomsNoeuds::omis) nommeBornesDifferees();
}

void DessineSchema(TCanvas& canvas, TObjet* objetCourant, const TRectF& visible,
                   const std::vector<TObjet*>& selection, TDecouverteGardee* decouverte) {
    canvasCourant = &canvas;
    TEtatPinceau& e = canvas.etat;
    const float W = canvas.Largeur();
    const float H = canvas.Hauteur();
    canvas.DessineFond(fond);
    canvas.page = {0, 0, largeurPage, hauteurPage};
    canvas.couleurHorsPage = grisClair;

    e.couleurTrait = couleurNoire;
    e.couleurRemplissage = couleurNoire;
    if (decouverte != nullptr)
        decouverte->avantPeinture();
    else
        decouvreNoeuds();
    entresParLaBorne2.clear();
    if (modeTikz && !symbolesSimples) calculeDepartsTikz();
    // Each symbol's prologue resets the pen, except the bold face, which the first text sets for
    // good; and a free text is drawn in the pen the element before it left. An element left out is
    // drawn on a canvas that draws nothing where the pen it leaves matters: until the first text,
    // and before a text that follows it.
    TCanvasMuet muet(W, H);
    const auto dessineMuet = [&](TObjet& o) {
        muet.etat = e;
        canvasCourant = &muet;
        o.Affiche(couleurNoire);
        e = muet.etat;
        canvasCourant = &canvas;
    };
    // A skipped discovery means the last paint left the diagram as it found it: what it did to the
    // model away from the view, this one would do again to no effect, and the reach of every element
    // is what it measured.
    const bool garde = decouverte != nullptr && decouverte->aSaute();
    if (decouverte != nullptr && !garde) {
        decouverte->passages.clear();
        decouverte->passages.reserve(static_cast<std::size_t>(listeObjets.Count()));
    }
    TObjet* precedentOmis = nullptr;
    TDecouverteGardee::Passage passageSansMemoire;
    for (int k = 0; k < listeObjets.Count(); ++k) {
        TObjet* o = listeObjets[k];
        const bool texte = o->genreObjet() == Un_texte;
        TDecouverteGardee::Passage* passage = nullptr;
        if (garde) {
            passage = &decouverte->passages[static_cast<std::size_t>(k)];
        } else if (decouverte != nullptr) {
            passage = &decouverte->passages.emplace_back(emprise(*o));
        } else {
            passageSansMemoire = emprise(*o);
            passage = &passageSansMemoire;
        }
        if (!atteint(*passage, visible)) {
            if (!e.gras) {
                // Until the first bold text, the pen an element leaves can matter; while the diagram
                // stays, the pen it left from the same pen is known.
                if (garde && passage->pinceauConnu && passage->entree == e) {
                    e = passage->sortie;
                } else {
                    passage->entree = e;
                    dessineMuet(*o);
                    passage->sortie = e;
                    passage->pinceauConnu = true;
                }
            } else if (!garde) {
                placeSansDessiner(*o);
            }
            if (!texte) precedentOmis = o;
            continue;
        }
        if (texte && precedentOmis != nullptr) dessineMuet(*precedentOmis);
        precedentOmis = nullptr;
        o->Affiche(couleurNoire);
    }
    for (TObjet* o : selection)
        if (o != objetCourant && peutEtreVisible(*o, visible)) o->Affiche(couleurSelection);
    if (objetCourant != nullptr) objetCourant->Affiche(couleurRouge);
    if (decouverte != nullptr) decouverte->apresPeinture();
}

TEtatMenus etatMenus(Tetat etat, bool copieTenue, bool courantChoisi) {
    TEtatMenus m;
    // A diagram of any size can be saved; printing waits for two elements.
    m.SaveMenu = m.SaveAsMenu = true;
    m.PrintMenu = listeObjets.Count() > 1;
    const bool libre = etat == eNone;
    m.UndoItem = libre && pileSauvegarde.count() > 0;
    m.RedoItem = libre && pileSauvegarde.countRefaire() > 0;
    m.PasteItem = libre && copieTenue;
    m.CopyItem = libre && courantChoisi;
    m.EditionItem = m.UndoItem || m.RedoItem || m.PasteItem || m.CopyItem;
    return m;
}
