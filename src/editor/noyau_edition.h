// The editing core: which gesture is active, and the forwarding of the surface's mouse events and of
// the editing keys to it. The window only calls in here.
//
// Every gesture is a TGeste of its own, a field of this class. A tool is armed from its button by
// making its gesture active; a drag starts from rest, when one of the gestures registered in the
// constructor takes the press. A new gesture is a new field and, if a press at rest starts it, one
// line in that list, where its order says which press it wins. After every event the window's etat
// and glisseQuoi are set from the active gesture, so menus, commands and the status line go by them.
#pragma once

#include <vector>

#include "editor/bande.h"
#include "editor/decale_schema.h"
#include "editor/geste.h"
#include "editor/geste_repos.h"
#include "editor/glisse_element.h"
#include "editor/glisse_groupe.h"
#include "editor/glisse_nom.h"
#include "editor/glisse_route.h"
#include "editor/outil_cadre.h"
#include "editor/outil_fil.h"
#include "editor/outil_pose.h"
#include "editor/outil_tension.h"

class TNoyauEdition {
public:
    explicit TNoyauEdition(TVoltaroMainForm& fenetre);
    TNoyauEdition(const TNoyauEdition&) = delete;
    TNoyauEdition& operator=(const TNoyauEdition&) = delete;

    // Tools, armed from the tool bars.
    TOutilPose pose;
    TOutilFil fil;
    TOutilTension tension;
    TOutilCadre cadre;
    // What a left press at rest may start.
    TClicElement clic;
    TGlisseNom nom;
    TGesteGroupe groupe;
    TGlisseRoute route;
    TGlisseElement element;
    TDecaleSchema decale;
    TBande bande;

    const TGeste& actif() const { return *Factif; }
    void active(TGeste& geste);
    void repos() { active(Frepos); }

    void appuie(const TAppui& appui);
    void bouge(TPointF point);
    void relache(Qt::MouseButton bouton, TPointF point);
    void doubleClic(TPointF point);
    void quitte();
    // Every gesture drops what it holds; back to rest with the overlays hidden.
    void annule();
    // The tools only: what a newly chosen tool gives up.
    void annuleOutils();
    // A tool chosen during a drag (by its key, the button still held): the drag ends where the mouse
    // last was, as its release there would end it, so its move is one undo step of its own.
    void finitGlisse();
    // Delete, Backspace, Escape and F2 on the surface.
    void touche(int touche);
    void dessine(TCanvas& canvas) const { Factif->dessine(canvas); }

private:
    void synchronise();

    TVoltaroMainForm& Ff;
    TRepos Frepos;
    TGeste* Factif;
    std::vector<TGeste*> Ftous;  // every gesture, told when the edit is given up
};
