// The scene: grey surface, white A4 page, centimetre grid, then the elements after a fresh node
// discovery, the current element last and in red.
//
// Discovery runs here, before any symbol, because symbols read node indices (terminal dots, wire
// routes, re-centring) and some move their element; whatever paints, exports after it see the
// same model.
#include "display/scene.h"

#include <algorithm>
#include <cmath>

#include "display/dialecte.h"
#include "latex/latex.h"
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

}  // namespace

void decouvreNoeuds() {
    preparerNoeuds();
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
}

void DessineSchema(TCanvas& canvas, TObjet* objetCourant) {
    canvasCourant = &canvas;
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

    e.couleurTrait = couleurNoire;
    e.couleurRemplissage = couleurNoire;
    decouvreNoeuds();
    entresParLaBorne2.clear();
    if (modeTikz && !symbolesSimples) calculeDepartsTikz();
    for (TObjet* o : listeObjets) o->Affiche(couleurNoire);
    if (objetCourant != nullptr) objetCourant->Affiche(couleurRouge);
}

TEtatMenus etatMenus(Tetat etat, bool copieTenue, bool courantChoisi) {
    TEtatMenus m;
    // A one-element diagram can be neither saved nor printed from the menu.
    m.SaveMenu = m.SaveAsMenu = m.PrintMenu = listeObjets.Count() > 1;
    const bool libre = etat == eNone;
    m.UndoItem = libre && pileSauvegarde.count() > 0;
    m.RedoItem = libre && pileSauvegarde.countRefaire() > 0;
    m.PasteItem = libre && copieTenue;
    m.CopyItem = libre && courantChoisi;
    m.EditionItem = m.UndoItem || m.RedoItem || m.PasteItem || m.CopyItem;
    return m;
}
