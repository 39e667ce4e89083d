#include "editor/outil_pose.h"

#include "display/scene.h"
#include "editor/noyau_edition.h"
#include "editor/voltarou.h"

void TOutilPose::arme(std::unique_ptr<TObjet> objet) {
    Fobjet = std::move(objet);
    Ff.objetCourant = Fobjet.get();
    Ff.edition().active(*this);
    Ff.PaintBox->setCursor(Qt::CrossCursor);
}

void TOutilPose::appuie(const TAppui& appui) {
    if (Fobjet) {
        Fobjet->SetPosition(appui.point.X, appui.point.Y);
        if (Fobjet->genreObjet() == Un_texte && !Ff.demandeTextePose()) {
            Ff.objetCourant = nullptr;
            Fobjet.reset();  // a cancelled query places nothing
        }
    }
    if (Fobjet) {
        TObjet* place = Fobjet.release();
        listeObjets.Add(place);
        Ff.EnregistreAjout(place);
    }
    Ff.edition().repos();
    Ff.objetCourant = nullptr;
    Ff.relacheBoutons();
}

void TOutilPose::bouge(TPointF point) {
    if (!Fobjet) return;
    Fobjet->SetPosition(point.X, point.Y);
    Ff.PaintBox->update();
}

void TOutilPose::annule() {
    if (!Fobjet) return;
    if (Ff.objetCourant == Fobjet.get()) Ff.objetCourant = nullptr;
    Fobjet.reset();
}

void TOutilPose::dessine(TCanvas& canvas) const {
    // Not in the diagram yet: drawn where the mouse last was, once the mouse has moved over the page.
    if (!Fobjet || Fobjet->Point() == TPointF{}) return;
    // A text is written in the fill colour it finds, not in the colour it is given.
    if (Fobjet->genreObjet() == Un_texte) canvas.etat.couleurRemplissage = couleurFantome;
    Fobjet->Affiche(couleurFantome);
}
