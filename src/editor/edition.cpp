// The window's side of editing: the surface's mouse events and the editing keys go to the editing
// core (noyau_edition.h), where each tool and drag is a gesture of its own; what stays here is what
// several gestures ask of the window (picking the element under the mouse, recording an addition,
// the options dialogs, deleting with what hangs on it).
//
// Elements are never drawn outside a paint: a highlight is a repaint, since the surface's canvas
// exists only during its paint event.
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "dialogs/carrefourU.h"
#include "dialogs/dipoleU.h"
#include "dialogs/masseU.h"
#include "dialogs/quadripoleU.h"
#include "dialogs/tensionU.h"
#include "dialogs/tripoleU.h"
#include "display/scene.h"
#include "editor/noyau_edition.h"
#include "editor/voltarou.h"
#include "editor/vue.h"
#include "model/grands_symboles.h"
#include "model/textes_editeur.h"
#include "model/undo.h"

namespace {
constexpr float rayonChoix = 20;  // picking radius in screen pixels, strictly less

// The options dialog of one kind, created on first use and kept; an OK pushes the record made before
// it was shown, so Undo gives the element back its options.
template <typename Dialogue, typename Element>
void ouvreDialogue(TVoltaroMainForm& f, Dialogue*& dialogue, Element* element) {
    if (dialogue == nullptr) dialogue = new Dialogue(&f);
    dialogue->objetCourant = element;
    auto record = std::make_unique<Tsauvegarde>(element, uModif);
    if (f.questions().execModal(*dialogue) != 1) return;
    pileSauvegarde.push(std::move(record));
    f.suitJournal();
}
}  // namespace

void TVoltaroMainForm::relacheBoutons() {
    if (BoutonCourant != nullptr) BoutonCourant->setChecked(false);
    LienBtn->setChecked(false);
    BidonBtn->setFocus();
}

void TVoltaroMainForm::Echappe() {
    Fedition->annule();
}

bool TVoltaroMainForm::glisse() const {
    return etat == eDeplace;
}

void TVoltaroMainForm::EnregistreAjout(TObjet* objet) {
    if (objet == nullptr) return;
    pileSauvegarde.push(std::make_unique<Tsauvegarde>(objet, uAdd));
    suitJournal();
}

float TVoltaroMainForm::rayonEcran() const {
    return rayonChoix / static_cast<float>(Vue->zoom());
}

TObjet* TVoltaroMainForm::objetSous(float X, float Y) const {
    float meilleur = rayonEcran();
    TObjet* trouve = nullptr;
    for (TObjet* o : listeObjets) {
        const float d = o->Proche(X, Y);
        if (d < meilleur) {
            meilleur = d;
            trouve = o;
        }
    }
    if (trouve != nullptr) return trouve;
    // Nothing near: a click anywhere inside a large symbol's box takes it, the first in the list
    // when boxes overlap.
    for (TObjet* o : listeObjets) {
        if (dansGrandSymbole(*o, X, Y)) return o;
    }
    return nullptr;
}

void TVoltaroMainForm::ChercheObjetProche(float X, float Y) {
    TObjet* trouve = objetSous(X, Y);
    objetCourant = trouve;
    if (trouve != nullptr)
        AideLabel->setText(QString::fromStdString(nomElement(*trouve) + texteAideElement(*trouve)));
    PaintBox->update();  // the new current element red, the previous one black
}

void TVoltaroMainForm::CreeCarrefour(float X, float Y) {
    std::unique_ptr<TCarrefour> c = TCarrefour::Create();
    c->SetPosition(X, Y);
    objetCourant = c.get();
    listeObjets.Add(c.release());
    EnregistreAjout(objetCourant);
    borneCourante = 1;
}

std::string TVoltaroMainForm::texteAideAuRepos() const {
    if (dernierPointConnu)
        if (const TObjet* o = objetSous(dernierPoint.X, dernierPoint.Y))
            return nomElement(*o) + texteAideElement(*o);
    return selection.empty() ? texteAideRepos() : texteSelection(static_cast<int>(selection.size()));
}

void TVoltaroMainForm::PaintBoxMouseMove(float X, float Y) {
    Fedition->bouge({X, Y});
}

void TVoltaroMainForm::PaintBoxMouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, float X,
                                         float Y) {
    Fedition->appuie({bouton, touches, {X, Y}});
}

void TVoltaroMainForm::PaintBoxMouseUp(Qt::MouseButton bouton, float X, float Y) {
    Fedition->relache(bouton, {X, Y});
}

void TVoltaroMainForm::PaintBoxDblClick(float X, float Y) {
    Fedition->doubleClic({X, Y});
}

void TVoltaroMainForm::PaintBoxLeave() {
    Fedition->quitte();
}

void TVoltaroMainForm::finitOptions() {
    Echappe();  // whatever was being drawn is given up, as the state returns to eNone
    objetCourant = nullptr;
    PaintBox->update();
    AideLabel->setText(QString::fromStdString(texteAideAuRepos()));
    relacheBoutons();
}

void TVoltaroMainForm::OuvreOptions() {
    TObjet* o = objetCourant;
    if (o == nullptr) return;
    switch (o->genreObjet()) {
        case Un_dipole:
            ouvreDialogue(*this, dipoleDlg, static_cast<TDipole*>(o));
            break;
        case Un_tripole:
            ouvreDialogue(*this, tripoleDlg, static_cast<TTripole*>(o));
            break;
        case Un_quadripole:
            ouvreDialogue(*this, quadripoleDlg, static_cast<TQuadripole*>(o));
            break;
        case Un_monopole:
            ouvreDialogue(*this, masseDlg, static_cast<TMonopole*>(o));
            break;
        case Une_tension:
            ouvreDialogue(*this, tensionDlg, static_cast<TTension*>(o));
            break;
        case Un_Carrefour:
            ouvreDialogue(*this, carrefourDlg, static_cast<TCarrefour*>(o));
            break;
        case Un_texte: {
            const auto texte = Fquestions->demandeTexte(this, QString::fromStdString(titreTexte()),
                                                        QString::fromStdString(inviteTexte()),
                                                        QString::fromStdString(o->Fnom));
            if (texte) {
                pileSauvegarde.push(std::make_unique<Tsauvegarde>(o, uModif));
                o->Fnom = texte->toStdString();
                suitJournal();
            }
            break;
        }
        case Un_lien:
        case Un_frame:
            break;
    }
    PaintBox->update();
}

void TVoltaroMainForm::Supprime(TObjet* objet) {
    Supprime(std::vector<TObjet*>{objet});
}

void TVoltaroMainForm::Supprime(const std::vector<TObjet*>& objets) {
    // Every wire and arrow that ends on a removed element, or on such a wire or arrow, goes with it,
    // so no remaining element refers to a removed one, whatever the length of the list.
    std::unordered_set<const TObjet*> ensemble(objets.begin(), objets.end());
    std::vector<const TObjet*> aVoir(objets.begin(), objets.end());
    while (!aVoir.empty()) {
        const TObjet* cible = aVoir.back();
        aVoir.pop_back();
        for (TObjet* o : listeObjets) {
            if (ensemble.count(o) != 0) continue;
            bool attache = false;
            if (auto* l = dynamic_cast<Tlien*>(o)) attache = l->Debut == cible || l->Fin == cible;
            if (auto* t = dynamic_cast<TTension*>(o)) attache = t->Debut == cible || t->Fin == cible;
            if (attache) {
                ensemble.insert(o);
                aVoir.push_back(o);
            }
        }
    }
    auto record = objets.size() == 1 ? std::make_unique<Tsauvegarde>(objets.front(), uDelete)
                                     : std::make_unique<Tsauvegarde>();
    for (int i = listeObjets.Count() - 1; i >= 0; --i) {
        TObjet* o = listeObjets[i];
        if (ensemble.count(o) == 0) continue;
        listeObjets.Delete(i);
        record->AddObjetDetruit(std::unique_ptr<TObjet>(o), i);
    }
    // An element waiting to be placed is not in the list: nothing to give back, so no record.
    if (record->nombreDetruits() == 0) return;
    pileSauvegarde.push(std::move(record));
    suitJournal();
}

void TVoltaroMainForm::FormKeyDown(int touche) {
    Fedition->touche(touche);
}
