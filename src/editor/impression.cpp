#include "editor/impression.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "display/scene.h"
#include "editor/qtcanvas.h"
#include "model/voltaroker.h"

namespace {
constexpr float pixelsParCm = 40;
constexpr float margeSymbole = 40;  // symbols and labels reach about a centimetre past their points

// The diagram alone, as it goes on paper: every element in black on white, after the node discovery
// every paint runs; no surface, no grid, no current element, no editing marks.
void dessinePapier(TCanvas& canvas) {
    canvasCourant = &canvas;
    canvas.marquesEdition = false;
    TEtatPinceau& e = canvas.etat;
    e.remplissage = TGenreRemplissage::plein;
    e.couleurRemplissage = 0xFFFFFFFF;
    canvas.FillRect({0, 0, canvas.Largeur(), canvas.Hauteur()}, 1);
    e.remplissage = TGenreRemplissage::aucun;
    e.epaisseur = 1;
    e.tiret = TTiret::continu;
    e.trait = TGenreTrait::plein;
    e.couleurTrait = couleurNoire;
    e.couleurRemplissage = couleurNoire;
    decouvreNoeuds();
    for (TObjet* o : listeObjets) o->Affiche(couleurNoire);
}
}  // namespace

QRectF etenduePapier() {
    QRectF etendue(0, 0, 21 * pixelsParCm, 29 * pixelsParCm);
    const auto etend = [&](TPointF p) {
        etendue |= QRectF(p.X - margeSymbole, p.Y - margeSymbole, 2 * margeSymbole, 2 * margeSymbole);
    };
    for (const TObjet* o : listeObjets) {
        etend(o->Point());
        for (int i = 1; i <= o->Nbornes; ++i) etend(o->getBorne(i));
        if (const auto* cadre = dynamic_cast<const TFrame*>(o)) {
            etend(cadre->Debut);
            etend(cadre->Fin);
        }
    }
    return etendue;
}

bool imprimeSchema(QPrinter& imprimante) {
    const QRectF etendue = etenduePapier();
    QPainter painter;
    if (!painter.begin(&imprimante)) return false;
    const QRectF page = imprimante.pageLayout().paintRectPixels(imprimante.resolution());
    const double echelle = std::min(page.width() / etendue.width(), page.height() / etendue.height());
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter's origin is already the printable area's corner.
    painter.scale(echelle, echelle);
    painter.translate(-etendue.topLeft());
    TCanvas* const precedent = canvasCourant;
    {
        QtCanvas canvas(painter, etendue.size().toSize());
        dessinePapier(canvas);
    }
    canvasCourant = precedent;
    painter.end();
    return true;
}
