// The selection and what acts on it as a whole: the rubber band, Shift+click, Select all, the group
// drag, the arrow keys, Ctrl+click rotation, deletion, cut, copy and paste.
//
// The selection is a list of pointers into listeObjets, kept in list order. It holds elements and the
// wires and arrows whose both ends it holds; a wire or arrow follows its ends, so moving the group
// moves what it draws between them. Every group edit is one record of the undo journal (a group
// record of element states, additions or removals), so one Ctrl+Z takes it all back.
#include "editor/selection.h"

#include <QAction>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "editor/voltarou.h"
#include "model/textes_editeur.h"
#include "model/undo.h"

namespace {

// Adds to the set, in list order, every wire and arrow whose both ends are in it; a wire may end on
// another wire, so this goes on until nothing more joins.
std::vector<TObjet*> avecLiens(std::unordered_set<const TObjet*> choisis) {
    for (bool ajout = true; ajout;) {
        ajout = false;
        for (TObjet* o : listeObjets) {
            if (!estLien(*o) || choisis.count(o) != 0) continue;
            const auto [debut, fin] = bouts(*o);
            if (choisis.count(debut) != 0 && choisis.count(fin) != 0) {
                choisis.insert(o);
                ajout = true;
            }
        }
    }
    std::vector<TObjet*> r;
    for (TObjet* o : listeObjets)
        if (choisis.count(o) != 0) r.push_back(o);
    return r;
}

float arrondi(float v, float pas) {
    return pas * std::nearbyint(v / pas);
}

// Copies of the elements in the given order, wires and arrows pointing at the copies of their ends;
// a wire or arrow whose end is not among them is left out.
std::vector<std::unique_ptr<TObjet>> copieAvecLiens(const std::vector<TObjet*>& objets) {
    std::unordered_map<const TObjet*, TObjet*> copieDe;
    std::vector<std::unique_ptr<TObjet>> r;
    for (bool ajout = true; ajout;) {
        ajout = false;
        for (TObjet* o : objets) {
            if (copieDe.count(o) != 0) continue;
            const auto [debut, fin] = bouts(*o);
            if (estLien(*o) && (copieDe.count(debut) == 0 || copieDe.count(fin) == 0)) continue;
            std::unique_ptr<TObjet> c = copieObjet(*o);
            if (auto* l = dynamic_cast<Tlien*>(c.get())) {
                l->Debut = copieDe.at(debut);
                l->Fin = copieDe.at(fin);
            } else if (auto* t = dynamic_cast<TTension*>(c.get())) {
                t->Debut = copieDe.at(debut);
                t->Fin = copieDe.at(fin);
            }
            copieDe[o] = c.get();
            r.push_back(std::move(c));
            ajout = true;
        }
    }
    return r;
}

// The top left corner of the group's points, which a paste puts at the mouse.
TPointF coinHautGauche(const std::vector<std::unique_ptr<TObjet>>& groupe) {
    TPointF coin{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    for (const auto& o : groupe) {
        if (estLien(*o)) continue;
        for (const TPointF& p : pointsDe(*o)) {
            coin.X = std::min(coin.X, p.X);
            coin.Y = std::min(coin.Y, p.Y);
        }
    }
    return coin;
}

}  // namespace

std::pair<TObjet*, TObjet*> bouts(const TObjet& o) {
    if (const auto* l = dynamic_cast<const Tlien*>(&o)) return {l->Debut, l->Fin};
    if (const auto* t = dynamic_cast<const TTension*>(&o)) return {t->Debut, t->Fin};
    return {nullptr, nullptr};
}

bool estLien(const TObjet& o) {
    return o.genreObjet() == Un_lien || o.genreObjet() == Une_tension;
}

std::vector<TPointF> pointsDe(const TObjet& o) {
    if (const auto* f = dynamic_cast<const TFrame*>(&o)) return {f->Debut, f->Fin};
    std::vector<TPointF> r{o.Point()};
    for (int i = 1; i <= std::min(o.Nbornes, maxBornes); ++i) r.push_back(o.getBorne(i));
    return r;
}

bool TSelection::contient(const TObjet* o) const {
    return std::find(Felements.begin(), Felements.end(), o) != Felements.end();
}

void TSelection::choisitDans(float x1, float y1, float x2, float y2) {
    const float gauche = std::min(x1, x2), droite = std::max(x1, x2);
    const float haut = std::min(y1, y2), bas = std::max(y1, y2);
    std::unordered_set<const TObjet*> choisis;
    for (TObjet* o : listeObjets) {
        if (estLien(*o)) continue;
        const std::vector<TPointF> points = pointsDe(*o);
        if (std::all_of(points.begin(), points.end(), [&](TPointF p) {
                return p.X >= gauche && p.X <= droite && p.Y >= haut && p.Y <= bas;
            }))
            choisis.insert(o);
    }
    Felements = avecLiens(std::move(choisis));
}

void TSelection::bascule(TObjet* o) {
    std::unordered_set<const TObjet*> choisis(Felements.begin(), Felements.end());
    if (choisis.count(o) != 0) {
        // A wire or arrow stays only while both its ends do.
        choisis.erase(o);
        for (bool retrait = true; retrait;) {
            retrait = false;
            for (const TObjet* l : Felements) {
                if (!estLien(*l) || choisis.count(l) == 0) continue;
                const auto [debut, fin] = bouts(*l);
                if (choisis.count(debut) == 0 || choisis.count(fin) == 0) {
                    choisis.erase(l);
                    retrait = true;
                }
            }
        }
    } else {
        choisis.insert(o);
    }
    Felements = avecLiens(std::move(choisis));
}

void TSelection::choisitTout() {
    Felements.assign(listeObjets.begin(), listeObjets.end());
}

float TSelection::pas() const {
    const bool fin = std::all_of(Felements.begin(), Felements.end(), [](const TObjet* o) {
        return estLien(*o) || o->genreObjet() == Un_Carrefour || o->genreObjet() == Un_frame;
    });
    return fin ? 10 : 20;
}

bool TVoltaroMainForm::estSelectionne(const TObjet* o) const {
    return selection.contient(o);
}

void TVoltaroMainForm::videSelection() {
    selection.vide();
}

void TVoltaroMainForm::montreSelection() {
    AideLabel->setText(QString::fromStdString(
        selection.empty() ? texteAideAuRepos() : texteSelection(static_cast<int>(selection.size()))));
    PaintBox->update();
}

void TVoltaroMainForm::selectionneDans(float x1, float y1, float x2, float y2) {
    selection.choisitDans(x1, y1, x2, y2);
    montreSelection();
}

void TVoltaroMainForm::basculeSelection(TObjet* o) {
    selection.bascule(o);
    montreSelection();
}

void TVoltaroMainForm::SelectAllItemClick() {
    if (etat != eNone) return;
    selection.choisitTout();
    montreSelection();
}

float TVoltaroMainForm::pasSelection() const {
    return selection.pas();
}

bool TVoltaroMainForm::DecaleSelection(int sensX, int sensY) {
    if (etat != eNone || selection.empty()) return false;
    const float pas = pasSelection();
    auto record = std::make_unique<Tsauvegarde>();
    for (TObjet* o : selection) {
        record->AjouteEtat(o);
        o->Offset(pas * static_cast<float>(sensX), pas * static_cast<float>(sensY));
    }
    pileSauvegarde.push(std::move(record));
    suitJournal();
    montreSelection();
    return true;
}

void TVoltaroMainForm::TourneSelection() {
    // Wires and arrows follow their ends and a frame has no turn: only symbols turn, each about its
    // own point.
    auto record = std::make_unique<Tsauvegarde>();
    for (TObjet* o : selection) {
        if (estLien(*o) || o->genreObjet() == Un_frame) continue;
        record->AjouteEtat(o);
        o->Rotate();
    }
    if (record->vide()) return;
    pileSauvegarde.push(std::move(record));
    suitJournal();
    PaintBox->update();
}

void TVoltaroMainForm::SupprimeSelection() {
    const std::vector<TObjet*> objets = selection.elements();
    if (objetCourant != nullptr && std::find(objets.begin(), objets.end(), objetCourant) != objets.end())
        objetCourant = nullptr;
    videSelection();
    Supprime(objets);
}

void TVoltaroMainForm::copieGroupe() {
    GroupeCopie = copieAvecLiens(selection.elements());
    ObjetCopie.reset();
}

void TVoltaroMainForm::CutItemClick() {
    if (etat != eNone || selection.empty()) return;
    copieGroupe();
    // A wire or arrow hanging on the cut elements goes with them, as with Delete.
    objetCourant = nullptr;
    SupprimeSelection();
    AideLabel->clear();
    PaintBox->update();
}

void TVoltaroMainForm::colleGroupe() {
    std::vector<TObjet*> modeles;
    for (const auto& o : GroupeCopie) modeles.push_back(o.get());
    std::vector<std::unique_ptr<TObjet>> collage = copieAvecLiens(modeles);
    if (collage.empty()) return;
    // The group's top left corner goes to the mouse, by grid steps so the elements stay on the grid;
    // a paste that would land exactly on the copied elements is moved away by two steps.
    const TPointF coin = coinHautGauche(collage);
    TPointF decalage{40, 40};
    if (dernierPointConnu && coin.X != std::numeric_limits<float>::max()) {
        decalage = {arrondi(dernierPoint.X - coin.X, 20), arrondi(dernierPoint.Y - coin.Y, 20)};
        if (decalage.X == 0 && decalage.Y == 0) decalage = {40, 40};
    }
    auto record = std::make_unique<Tsauvegarde>();
    selection.vide();
    for (auto& o : collage) {
        o->Offset(decalage.X, decalage.Y);
        TObjet* place = o.release();
        listeObjets.Add(place);
        record->AjouteAjout(place);
        selection.ajoute(place);
    }
    pileSauvegarde.push(std::move(record));
    suitJournal();
    objetCourant = nullptr;
    montreSelection();
}
