// The undo journal. Ownership is the point of this file: an element out of the list belongs to the
// step that took it out until that step puts it back; the journal owns its records and destroys those
// it evicts, resets or can no longer redo.
#include "model/undo.h"

#include <algorithm>

namespace {

int modeleDe(const TObjet& o) {
    if (auto d = dynamic_cast<const TDipole*>(&o)) return d->Modele;
    if (auto t = dynamic_cast<const TTripole*>(&o)) return t->Modele;
    if (auto q = dynamic_cast<const TQuadripole*>(&o)) return q->Modele;
    return 0;
}

}  // namespace

std::unique_ptr<TObjet> copieObjet(const TObjet& o) {
    std::unique_ptr<TObjet> c = creeObjet(o.genreObjet(), modeleDe(o));
    c->Assign(o);
    return c;
}

Tsauvegarde::Tsauvegarde() = default;

Tsauvegarde::Tsauvegarde(TObjet* objetCourant, TgenreSauvegarde aUndo)
    : FobjetSauve(objetCourant), Fundo(aUndo) {
    if (objetCourant == nullptr) return;
    switch (aUndo) {
        case uAdd:
            AjouteAjout(objetCourant);
            break;
        case uMove:
        case uModif:
            AjouteEtat(objetCourant);
            if (aUndo == uMove) Fpas.back().etat->FPointF = objetCourant->oldPoint();
            break;
        case uDelete:
        case uGroupe:
            break;
    }
}

Tsauvegarde::~Tsauvegarde() {
    // Elements held out of the list go newest first, as they were taken out.
    while (!Fpas.empty()) Fpas.pop_back();
}

void Tsauvegarde::AddObjetDetruit(std::unique_ptr<TObjet> Aobjet, int index) {
    TObjet* o = Aobjet.get();
    Fpas.push_back(Pas{Genre::sort, o, index, std::move(Aobjet), nullptr});
}

void Tsauvegarde::AjouteAjout(TObjet* objet) {
    Fpas.push_back(Pas{Genre::entre, objet, indexObjet(objet), nullptr, nullptr});
}

void Tsauvegarde::AjouteEtat(TObjet* objet) {
    Fpas.push_back(Pas{Genre::change, objet, 0, nullptr, copieObjet(*objet)});
}

void Tsauvegarde::AjouteEtatAvant(TObjet* objet, std::unique_ptr<TObjet> avant) {
    Fpas.push_back(Pas{Genre::change, objet, 0, nullptr, std::move(avant)});
}

const TObjet* Tsauvegarde::copie() const {
    for (const Pas& p : Fpas)
        if (p.genre == Genre::change) return p.etat.get();
    return nullptr;
}

int Tsauvegarde::nombreDetruits() const {
    return static_cast<int>(
        std::count_if(Fpas.begin(), Fpas.end(), [](const Pas& p) { return p.tenu != nullptr; }));
}

void Tsauvegarde::sortDeLaListe(Pas& p) {
    if (p.objet == nullptr || p.tenu) return;
    for (int i = listeObjets.Count() - 1; i >= 0; --i) {
        if (listeObjets[i] != p.objet) continue;
        p.index = i;
        listeObjets.Delete(i);
        p.tenu.reset(p.objet);
        return;
    }
}

void Tsauvegarde::entreDansLaListe(Pas& p) {
    if (!p.tenu) return;
    const int n = listeObjets.Count();
    listeObjets.Insert(p.index < 0 || p.index > n ? n : p.index, p.tenu.release());
}

void Tsauvegarde::echange(Pas& p) {
    if (p.objet == nullptr || !p.etat) return;
    std::unique_ptr<TObjet> avant = copieObjet(*p.objet);
    // The position at the start of a move is not copied; the element keeps its own.
    p.objet->Assign(*p.etat);
    p.etat = std::move(avant);
}

void Tsauvegarde::Restaure() {
    for (auto it = Fpas.rbegin(); it != Fpas.rend(); ++it) {
        switch (it->genre) {
            case Genre::entre:
                sortDeLaListe(*it);
                break;
            case Genre::sort:
                entreDansLaListe(*it);
                break;
            case Genre::change:
                echange(*it);
                break;
        }
    }
}

void Tsauvegarde::Refait() {
    for (Pas& p : Fpas) {
        switch (p.genre) {
            case Genre::entre:
                entreDansLaListe(p);
                break;
            case Genre::sort:
                sortDeLaListe(p);
                break;
            case Genre::change:
                echange(p);
                break;
        }
    }
}

void TpileSauvegarde::push(std::unique_ptr<Tsauvegarde> s) {
    // Undone records could only be redone on the list they were undone from.
    while (!Refaire.empty()) Refaire.pop_back();
    if (count() >= capacite) {
        // Undo now stops at the state the evicted record led to.
        Fbase = Liste.front()->Fnumero;
        Liste.erase(Liste.begin());
    }
    s->Fnumero = ++Fdernier;
    Liste.push_back(std::move(s));
    FaCompleter = true;
}

std::unique_ptr<Tsauvegarde> TpileSauvegarde::pop() {
    if (Liste.empty()) return nullptr;
    FaCompleter = false;
    std::unique_ptr<Tsauvegarde> s = std::move(Liste.back());
    Liste.pop_back();
    return s;
}

bool TpileSauvegarde::annule() {
    std::unique_ptr<Tsauvegarde> s = pop();
    if (!s) return false;
    s->Restaure();
    Refaire.push_back(std::move(s));
    return true;
}

bool TpileSauvegarde::refait() {
    if (Refaire.empty()) return false;
    FaCompleter = false;  // the record is whole already: it was completed before it was undone
    std::unique_ptr<Tsauvegarde> s = std::move(Refaire.back());
    Refaire.pop_back();
    s->Refait();
    Liste.push_back(std::move(s));
    return true;
}

void TpileSauvegarde::Reset() {
    // Undone records first: their elements were added after anything the done records hold.
    while (!Refaire.empty()) Refaire.pop_back();
    for (auto& s : Liste) s.reset();
    Liste.clear();
    FaCompleter = false;
    Fbase = ++Fdernier;  // a new document: no earlier state is this one
}
