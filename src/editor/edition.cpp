// The editing state machine: mouse presses, moves, releases, double clicks and four keys on the
// drawing surface turn into edits of listeObjets, following etat.
//
// Pending objects (an element waiting to be placed, a wire, arrow or frame half drawn) are held by
// the window's unique_ptr fields until they join the list; whatever ends an edit early drops them.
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
#include "editor/voltarou.h"
#include "editor/vue.h"
#include "model/grands_symboles.h"
#include "model/textes_editeur.h"
#include "model/undo.h"

namespace {
constexpr float rayonChoix = 20;  // picking radius in screen pixels, strictly less

// Whether a drag moved the element from its state avant: a frame moves one of its corners, every
// other element its point.
bool aBouge(const TObjet& o, const TObjet& avant) {
    if (const auto* cadre = dynamic_cast<const TFrame*>(&o)) {
        const auto& debut = static_cast<const TFrame&>(avant);
        return cadre->Debut != debut.Debut || cadre->Fin != debut.Fin;
    }
    return o.Point() != avant.Point();
}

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
    lienCourant.reset();
    outilTension->annule();
    frameCourant.reset();
    if (objetEnAttente) {
        if (objetCourant == objetEnAttente.get()) objetCourant = nullptr;
        objetEnAttente.reset();
    }
    FglisseGroupe.annule();
    if (FdecalageSchema) {
        // So does a shift of the whole diagram, and the drag of one element still in the list.
        FdecalageSchema->Restaure();
        FdecalageSchema.reset();
    }
    if (FdeplacementElement) {
        if (indexObjet(FdeplacementElement->objetSauve()) >= 0) FdeplacementElement->Restaure();
        FdeplacementElement.reset();
    }
    glisseQuoi = Glisse::element;
    Circle->hide();
    Line->hide();
    Rectangle->hide();
    etat = eNone;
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

void TVoltaroMainForm::finitDeplacementElement() {
    // However short the drag, an element that changed place is an edit: Undo must take back the
    // move, not what came before it.
    std::unique_ptr<Tsauvegarde> record = std::move(FdeplacementElement);
    if (!record || indexObjet(record->objetSauve()) < 0) return;
    if (!aBouge(*record->objetSauve(), *record->copie())) return;
    pileSauvegarde.push(std::move(record));
    suitJournal();
}

std::string TVoltaroMainForm::texteAideAuRepos() const {
    if (dernierPointConnu)
        if (const TObjet* o = objetSous(dernierPoint.X, dernierPoint.Y))
            return nomElement(*o) + texteAideElement(*o);
    return selection.empty() ? texteAideRepos() : texteSelection(static_cast<int>(selection.size()));
}

void TVoltaroMainForm::PaintBoxMouseMove(float X, float Y) {
    dernierPoint = {X, Y};
    dernierPointConnu = true;
    switch (etat) {
        case eNone: {
            // What is under the mouse now: an element, else what the mouse can do over empty space
            // (or the selection's count), never the element it just left.
            AideLabel->setText(QString::fromStdString(texteAideAuRepos()));
            PaintBox->setCursor(objetSous(X, Y) != nullptr ? Qt::PointingHandCursor : Qt::ArrowCursor);
            break;
        }
        case eLienDebut:
        case eLienFin:
        case eTensionDebut:
        case eTensionFin:
        case eFrameDebut:
        case eFrameFin: {
            // The symbols' node indices come from the last discovery; make sure there was one.
            if (listeNoeuds.Count() == 0) decouvreNoeuds();
            const bool fil = etat == eLienDebut || etat == eLienFin;
            objetCourant = nullptr;
            borneCourante = 0;
            PaintBox->setCursor(Qt::ArrowCursor);
            const bool tension = etat == eTensionDebut || etat == eTensionFin;
            float dMin = rayonEcran();
            bool surBorne = fil;
            for (TObjet* o : listeObjets) {
                int k = fil ? o->BorneProche(X, Y, dMin) : o->NoeudProche(X, Y, dMin);
                if (k > 0) {
                    borneCourante = k;
                    objetCourant = o;
                    surBorne = fil;
                }
                // A wired terminal's node lies at the wire's corner, where the export stretches the
                // symbol; the terminal's own dot stands for that node too, so it is picked as well.
                const TgenreObjet g = o->genreObjet();
                if (tension && (g == Un_dipole || g == Un_tripole || g == Un_quadripole)) {
                    k = o->BorneProche(X, Y, dMin);
                    if (k > 0) {
                        borneCourante = k;
                        objetCourant = o;
                        surBorne = true;
                    }
                }
            }
            Circle->setVisible(objetCourant != nullptr);
            if (objetCourant != nullptr) {
                const TPointF P = surBorne ? objetCourant->getBorne(borneCourante)
                                           : objetCourant->getNoeud(borneCourante).FPointF;
                Circle->centre(QPointF(P.X, P.Y));
                Circle->raise();
                PaintBox->setCursor(Qt::PointingHandCursor);
            }
            // The rubber line follows the mouse from the first end until the second click.
            if (etat == eLienFin && lienCourant && lienCourant->Debut != nullptr) {
                const TPointF D = lienCourant->Debut->getBorne(lienCourant->BorneDebut);
                Line->etire(QPointF(D.X, D.Y), QPointF(X, Y));
                Line->show();
                Line->raise();
            }
            if (etat == eTensionFin) outilTension->suit({X, Y});
            if (etat == eFrameFin && Rectangle->isVisible())
                Rectangle->etire(Rectangle->ancre(), QPointF(X, Y));
            break;
        }
        case eDeplace:
            switch (glisseQuoi) {
                case Glisse::element:
                    if (objetCourant != nullptr) objetCourant->SetPosition(X, Y);
                    PaintBox->update();
                    PaintBox->setCursor(Qt::PointingHandCursor);
                    break;
                case Glisse::bande:
                    Rectangle->etire(QPointF(Xinit, Yinit), QPointF(X, Y));
                    Rectangle->show();
                    Rectangle->raise();
                    break;
                case Glisse::groupe:
                    deplaceGroupe(X, Y);
                    PaintBox->setCursor(Qt::SizeAllCursor);
                    break;
            }
            break;
        case eDecale:
            // The diagram follows the mouse by steps, so it never lags more than 20 pixels behind.
            if (std::abs(X - oldX) + std::abs(Y - oldY) > 20) {
                DecaleSchema(X - oldX, Y - oldY);
                oldX = X;
                oldY = Y;
            }
            break;
        case eAjoute:
            // The ghost: the element waiting to be placed follows the mouse, snapped as it will drop.
            if (objetEnAttente) {
                objetEnAttente->SetPosition(X, Y);
                PaintBox->update();
            }
            break;
    }
}

void TVoltaroMainForm::PaintBoxMouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, float X,
                                         float Y) {
    PaintBox->setCursor(Qt::ArrowCursor);
    switch (etat) {
        case eNone:
            if (bouton == Qt::LeftButton) {
                ChercheObjetProche(X, Y);
                // A press on a member of a group acts on the whole group; on any other element it
                // acts on that element alone and leaves the group.
                const bool groupe =
                    objetCourant != nullptr && estSelectionne(objetCourant) && selection.size() > 1;
                if (objetCourant != nullptr && (touches & Qt::ShiftModifier)) {
                    basculeSelection(objetCourant);
                } else if (objetCourant != nullptr) {
                    if (!groupe) videSelection();
                    if ((touches & Qt::ControlModifier) && groupe) {
                        TourneSelection();
                    } else if (touches & Qt::ControlModifier) {
                        pileSauvegarde.push(std::make_unique<Tsauvegarde>(objetCourant, uModif));
                        objetCourant->Rotate();
                        suitJournal();
                    } else if (groupe) {
                        commenceDeplacementGroupe(X, Y);
                    } else {
                        objetCourant->SavePosition(X, Y);
                        FdeplacementElement = std::make_unique<Tsauvegarde>(objetCourant, uModif);
                        etat = eDeplace;
                        glisseQuoi = Glisse::element;
                    }
                    PaintBox->setCursor(Qt::PointingHandCursor);
                } else if (touches & Qt::ShiftModifier) {
                    // The whole diagram follows the mouse.
                    PaintBox->setCursor(Qt::SizeAllCursor);
                    etat = eDecale;
                    FdecalageRefuse = false;
                    oldX = Xinit = X;
                    oldY = Yinit = Y;
                } else {
                    etat = eDeplace;
                    glisseQuoi = Glisse::bande;
                    Xinit = X;
                    Yinit = Y;
                }
            }
            // Other buttons act on release, on the element under the mouse then, never on the one
            // picked earlier.
            break;
        case eDeplace:
            // Another button pressed during a drag ends it there.
            if (glisseQuoi == Glisse::groupe) {
                finitDeplacementGroupe(X, Y);
            } else if (glisseQuoi == Glisse::element) {
                finitDeplacementElement();
            }
            glisseQuoi = Glisse::element;
            etat = eNone;
            break;
        case eAjoute:
            if (objetEnAttente) {
                objetEnAttente->SetPosition(X, Y);
                if (objetEnAttente->genreObjet() == Un_texte && !demandeTextePose()) {
                    objetCourant = nullptr;
                    objetEnAttente.reset();  // a cancelled query places nothing
                }
            }
            if (objetEnAttente) {
                TObjet* place = objetEnAttente.release();
                listeObjets.Add(place);
                EnregistreAjout(place);
            }
            etat = eNone;
            objetCourant = nullptr;
            relacheBoutons();
            break;
        case eLienDebut:
            if (objetCourant != nullptr && borneCourante != 0) {
                lienCourant = Tlien::Create();
                lienCourant->Debut = objetCourant;
                lienCourant->BorneDebut = borneCourante;
                const TPointF P = objetCourant->getBorne(borneCourante);
                Circle->centre(QPointF(P.X, P.Y));
                Circle->show();
                Circle->raise();
                etat = eLienFin;
            } else {
                etat = eNone;
            }
            break;
        case eLienFin:
            if (objetCourant == nullptr) CreeCarrefour(X, Y);
            if (objetCourant != nullptr && borneCourante > 0 && lienCourant) {
                lienCourant->Fin = objetCourant;
                lienCourant->BorneFin = borneCourante;
                Tlien* lien = lienCourant.release();
                listeObjets.Add(lien);
                EnregistreAjout(lien);
            } else {
                lienCourant.reset();
            }
            etat = eLienDebut;
            LienBtn->setChecked(true);
            Circle->hide();
            Line->hide();
            break;
        case eTensionDebut:
            if (objetCourant == nullptr) CreeCarrefour(X, Y);
            etat = outilTension->commence(objetCourant, borneCourante) ? eTensionFin : eNone;
            break;
        case eTensionFin: {
            etat = eNone;
            if (objetCourant == nullptr) CreeCarrefour(X, Y);
            if (std::unique_ptr<TTension> fini = outilTension->finit(objetCourant, borneCourante)) {
                TTension* tension = fini.release();
                listeObjets.Add(tension);
                EnregistreAjout(tension);
                tension->ChercheNoeuds();
            }
            BidonBtn->setFocus();
            break;
        }
        case eFrameDebut:
            frameCourant = TFrame::Create();
            frameCourant->Debut = TPointF{X, Y};
            Rectangle->etire(QPointF(X, Y), QPointF(X + 20, Y + 20));
            Rectangle->show();
            Rectangle->raise();
            etat = eFrameFin;
            break;
        case eFrameFin:
            etat = eNone;
            if (frameCourant) {
                frameCourant->Fin = TPointF{X, Y};
                TFrame* cadre = frameCourant.release();
                listeObjets.Add(cadre);
                EnregistreAjout(cadre);
            }
            Rectangle->hide();
            BidonBtn->setFocus();
            break;
        case eDecale:
            break;
    }
    if (etat == eDeplace || etat == eDecale)
        EditionItem->menuAction()->setEnabled(false);
    else
        PaintBox->update();
    if (etat == eDeplace && glisseQuoi == Glisse::bande)
        AideLabel->setText(QString::fromStdString(texteBande()));
    else if (etat == eDeplace && glisseQuoi == Glisse::groupe)
        AideLabel->setText(QString::fromStdString(texteSelection(static_cast<int>(selection.size()))));
    else if (etat != eNone)
        AideLabel->setText(QString::fromStdString(TexteAide(etat)));
    else if (selection.empty())
        AideLabel->setText(QString::fromStdString(texteAideAuRepos()));
    else
        montreSelection();
    if (etat == eNone) relacheBoutons();
}

void TVoltaroMainForm::PaintBoxMouseUp(Qt::MouseButton bouton, float X, float Y) {
    // A click with no move before it leaves the mouse where it was released.
    dernierPoint = {X, Y};
    dernierPointConnu = true;
    if (bouton == Qt::RightButton || bouton == Qt::MiddleButton) {
        // The options of the element there, as a double click opens them.
        ChercheObjetProche(X, Y);
        if (objetCourant != nullptr) {
            OuvreOptions();
            finitOptions();
        }
    } else if (etat == eDeplace && glisseQuoi == Glisse::bande) {
        etat = eNone;
        glisseQuoi = Glisse::element;
        objetCourant = nullptr;
        selectionneDans(Xinit, Yinit, X, Y);
    } else if (etat == eDeplace && glisseQuoi == Glisse::groupe) {
        glisseQuoi = Glisse::element;
        finitDeplacementGroupe(X, Y);
    } else if (etat == eDeplace) {
        if (objetCourant != nullptr) objetCourant->SetPosition(X, Y);
        finitDeplacementElement();
        etat = eNone;
        AideLabel->clear();
        PaintBox->update();
    } else if (etat == eDecale) {
        etat = eNone;
        finitDecalage();
        if (!FdecalageRefuse) AideLabel->clear();  // a refusal stays said
        objetCourant = nullptr;
        PaintBox->update();
    }
    PaintBox->setCursor(objetCourant != nullptr ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Circle->hide();
    // A voltage arrow or a frame being drawn keeps its rubber shape after the release of its first
    // click, until the second click ends it.
    if (etat != eFrameFin) Rectangle->hide();
    if (etat != eTensionFin && etat != eLienFin) Line->hide();
}

void TVoltaroMainForm::PaintBoxDblClick(float X, float Y) {
    ChercheObjetProche(X, Y);
    if (objetCourant == nullptr) return;
    OuvreOptions();
    finitOptions();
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
    switch (touche) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            if (etat == eNone && !selection.empty()) {
                SupprimeSelection();
                objetCourant = nullptr;
                AideLabel->clear();
                PaintBox->update();
                break;
            }
            if (objetCourant == nullptr) return;
            if (objetCourant != objetEnAttente.get()) {
                videSelection();
                Supprime(objetCourant);
            }
            objetCourant = nullptr;
            Echappe();
            AideLabel->clear();
            relacheBoutons();
            PaintBox->update();
            break;
        case Qt::Key_Escape:
            if (etat == eAjoute && objetEnAttente) CopyItem->setEnabled(false);
            videSelection();
            Echappe();
            EditionItem->menuAction()->setEnabled(objetCourant != nullptr);
            relacheBoutons();
            AideLabel->setText(QString::fromStdString(texteAideAuRepos()));
            PaintBox->update();
            break;
        case Qt::Key_F2:
            LienItemClick();
            break;
        default:
            break;
    }
}
