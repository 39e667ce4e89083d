// One state of the editing core: a tool waiting for its clicks, or a drag in progress. The core
// (TNoyauEdition) hands the active gesture every press, move and release on the surface, in model
// points, and tells it when the mouse leaves the surface or the edit is given up. A gesture that a
// left press at rest may start also answers prend(); the core asks those in the order it registers
// them, and the first that takes the press handles it.
#pragma once

#include <QtCore/qnamespace.h>

#include <cstdint>
#include <string>

#include "model/voltaroker.h"

class TCanvas;
class TVoltaroMainForm;

// The light grey of what is not in the diagram yet: the element waiting to be placed, and where the
// click of a tool would take elements.
constexpr TAlphaColor couleurFantome = 0xFFB4B4B4;

// What a left drag (eDeplace) moves: one element, a rubber band, or the whole selection.
enum class TGlisse : std::uint8_t { element, bande, groupe };

struct TAppui {
    Qt::MouseButton bouton;
    Qt::KeyboardModifiers touches;
    TPointF point;
};

class TGeste {
public:
    explicit TGeste(TVoltaroMainForm& fenetre) : Ff(fenetre) {}
    virtual ~TGeste() = default;
    TGeste(const TGeste&) = delete;
    TGeste& operator=(const TGeste&) = delete;

    // The state the menus, the status line and the commands go by while this gesture is active.
    virtual Tetat etat() const = 0;
    virtual TGlisse glisse() const { return TGlisse::element; }
    // A left press at rest, on objetCourant (the element picked there, or none): true when this
    // gesture took it. One that goes on has made itself the active gesture.
    virtual bool prend(const TAppui& /*appui*/) { return false; }
    // Becomes the active gesture.
    virtual void entre() {}
    virtual void appuie(const TAppui& /*appui*/) {}
    virtual void bouge(TPointF /*point*/) {}
    virtual void relache(Qt::MouseButton /*bouton*/, TPointF /*point*/) {}
    // The mouse left the surface.
    virtual void quitte() {}
    // Escape, another tool, an options dialog or a new document: whatever is pending is dropped and a
    // drag puts back what it moved. Every gesture is told, active or not.
    virtual void annule() {}
    // Drawn over the diagram during the surface's paint, in model points.
    virtual void dessine(TCanvas& /*canvas*/) const {}
    // For a gesture a press at rest may start: the mouse moves at rest, and what it would take is
    // drawn over the diagram.
    virtual void survole(TPointF /*point*/) {}
    virtual void dessineAuRepos(TCanvas& /*canvas*/) const {}
    // The status line once a press made this gesture active.
    virtual std::string texteAide() const;

protected:
    TVoltaroMainForm& Ff;
};
