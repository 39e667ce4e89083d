// Painting of the whole scene: grey surface, white page, centimetre grid, then every element after a
// fresh node discovery, the current element last in red. The editor's paint event, the print command
// and the command-line exporter all go through DessineSchema, so they see the same discovery.
#pragma once

#include <limits>
#include <vector>

#include "display/canvas.h"
#include "model/voltaroker.h"

// The visible rectangle is in model coordinates: elements that cannot reach it are not drawn (their
// effect on the model, which exports see, still happens). By default everything is drawn.
constexpr TRectF toutLeSchema{-std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::infinity()};
// Selected elements are drawn again in couleurSelection, then the current element in red.
constexpr TAlphaColor couleurSelection = 0xFF1F6FD8;
void DessineSchema(TCanvas& canvas, TObjet* objetCourant, const TRectF& visible = toutLeSchema,
                   const std::vector<TObjet*>& selection = {});

// The node discovery of every paint: the reset, then the elements that are neither wires nor voltage
// arrows, then the wires, then the arrows, each pass in list order. An export run without a paint
// before it (the command line) calls DessineSchema on a canvas that draws nothing instead, since
// the drawing itself moves some elements.
void decouvreNoeuds();

// Which menu items the editor enables after a paint; computed from the core state alone.
struct TEtatMenus {
    bool SaveMenu = false;
    bool SaveAsMenu = false;
    bool PrintMenu = false;
    bool UndoItem = false;
    bool PasteItem = false;
    bool CopyItem = false;
    bool EditionItem = false;
    bool RedoItem = false;
};
TEtatMenus etatMenus(Tetat etat, bool copieTenue, bool courantChoisi);
