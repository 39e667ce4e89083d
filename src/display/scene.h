// Painting of the whole scene: grey surface, white page, centimetre grid, then every element after a
// fresh node discovery, the current element last in red. The editor's paint event, the print command
// and the command-line exporter all go through DessineSchema, so they see the same discovery.
#pragma once

#include <cstdint>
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

// Node discovery kept from one paint to the next. It costs about a microsecond an element, and most
// repaints (a hover, a blink of the ghost, a scroll) change nothing it reads. A paint may skip it
// when everything discovery reads or writes (the elements, their order, positions, terminals, ends,
// node indices, and the nodes), and the lengths of labels and corners of frames that set how far a
// drawing reaches, are as the last paint left them, and that paint itself left them as it found
// them: its discovery then had nothing to change, and neither would this one; nor would what it did
// to elements away from the view. A window keeps one across its paints; anything else discovers
// afresh at every paint.
class TDecouverteGardee {
public:
    // Before the elements are drawn: discovers, unless it may be skipped.
    void avantPeinture();
    // After them: whether the paint left the diagram as its discovery found it.
    void apresPeinture();
    bool aSaute() const { return !aDecouvert; }

    // What the paints since the last discovery found of each element, in list order: the reach of its
    // drawing (nothing it depends on changes while discovery is skipped), and once it was drawn on
    // nothing for its pen, the pen it left and the pen it was given.
    struct Passage {
        TRectF boite;
        float marge = 0;
        bool pinceauConnu = false;
        TEtatPinceau entree, sortie;
    };
    std::vector<Passage> passages;

private:
    std::vector<std::uint64_t> avant;  // as the last discovery found the diagram
    std::vector<std::uint64_t> apres;  // as the paint after it left the diagram
    std::vector<std::uint64_t> maintenant;
    bool aDecouvert = false;
    bool stable = false;
};

void DessineSchema(TCanvas& canvas, TObjet* objetCourant, const TRectF& visible = toutLeSchema,
                   const std::vector<TObjet*>& selection = {}, TDecouverteGardee* decouverte = nullptr);

// The node discovery of every paint: the reset, then the elements that are neither wires nor voltage
// arrows, then the wires, then the arrows, each pass in list order. An export run without a paint
// before it (the command line) calls DessineSchema on a canvas that draws nothing instead, since
// the drawing itself moves some elements.
//
// Only the exports read the names of nodes: a window's paint leaves them out, which spares a string
// and a name lookup per node. What naming does to the elements themselves is done all the same.
enum class TNomsNoeuds { donnes, omis };
void decouvreNoeuds(TNomsNoeuds noms = TNomsNoeuds::donnes);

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
