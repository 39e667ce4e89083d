// The undo journal: a bounded stack of records, each able to reverse its own edit and to do it again,
// and the list of records undone since the last edit, which a new edit empties.
//
// A record is a list of steps: an element that entered the list, one that left it, or an element
// whose fields changed. Undo runs the steps backwards, redo forwards, and both put every element
// back at the index it had, so undoing everything then redoing everything gives the same list. An
// element out of the list belongs to the record that took it out (a deletion done, an addition
// undone); the journal owns its records.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/voltaroker.h"

enum TgenreSauvegarde : std::uint8_t { uDelete, uAdd, uMove, uModif, uGroupe };

class Tsauvegarde {
public:
    // One element's record: uAdd for an element just added to the list; uMove and uModif copy the
    // element now (uMove with its position from before the drag); uDelete waits for AddObjetDetruit.
    Tsauvegarde(TObjet* objetCourant, TgenreSauvegarde aUndo);
    // A record of several steps (uGroupe), filled by the three methods below.
    Tsauvegarde();
    ~Tsauvegarde();
    Tsauvegarde(const Tsauvegarde&) = delete;
    Tsauvegarde& operator=(const Tsauvegarde&) = delete;

    // An element the edit took out of listeObjets from position index (its position before any of
    // this record's removals; remove from the end first). index < 0: put back at the end.
    void AddObjetDetruit(std::unique_ptr<TObjet> Aobjet, int index = -1);
    // An element the edit has just appended to listeObjets.
    void AjouteAjout(TObjet* objet);
    // An element whose fields the edit is about to change: copy is taken now.
    void AjouteEtat(TObjet* objet);
    // An element whose fields changed after the record was made, with its state from before (a
    // copy of the element, as copieObjet makes one).
    void AjouteEtatAvant(TObjet* objet, std::unique_ptr<TObjet> avant);

    // Undo and redo; each one only after the other (a new record counts as done).
    void Restaure();
    void Refait();

    bool vide() const { return Fpas.empty(); }
    TgenreSauvegarde genre() const { return Fundo; }
    TObjet* objetSauve() const { return FobjetSauve; }
    const TObjet* copie() const;
    // Elements the record holds out of the list.
    int nombreDetruits() const;

private:
    enum class Genre : std::uint8_t { entre, sort, change };
    struct Pas {
        Genre genre;
        TObjet* objet;                 // not owned while in the list
        int index;                     // where it sits in the list when in
        std::unique_ptr<TObjet> tenu;  // the element while out of the list
        std::unique_ptr<TObjet> etat;  // change: the other state of the element
    };
    static void sortDeLaListe(Pas& p);
    static void entreDansLaListe(Pas& p);
    static void echange(Pas& p);
    friend class TpileSauvegarde;

    std::vector<Pas> Fpas;
    std::uint64_t Fnumero = 0;  // given by the journal at the push: which state of the diagram it leads to
    TObjet* FobjetSauve = nullptr;
    TgenreSauvegarde Fundo = uGroupe;
};

// A copy of an element with every field Assign copies, built as the kind's tool builds it.
std::unique_ptr<TObjet> copieObjet(const TObjet& o);

class TpileSauvegarde {
public:
    // Steps kept; the oldest goes when one more is pushed.
    static constexpr int capacite = 200;

    // A new edit: it empties the list of undone records.
    void push(std::unique_ptr<Tsauvegarde> s);
    std::unique_ptr<Tsauvegarde> pop();  // nullptr when empty
    // Undo the newest record and keep it for redo; false when there is nothing to undo.
    bool annule();
    // Redo the record undone last; false when there is nothing to redo.
    bool refait();
    // The record pushed last, from its push until complete() or an undo; nullptr otherwise. What
    // the edit sets off after its push, such as the moves the layout then makes, joins it, so that
    // undo and redo give back the diagram as the edit left it without a paint to settle it again.
    Tsauvegarde* aCompleter() const { return FaCompleter ? Liste.back().get() : nullptr; }
    void complete() { FaCompleter = false; }
    int count() const { return static_cast<int>(Liste.size()); }
    int countRefaire() const { return static_cast<int>(Refaire.size()); }
    // The state of the diagram as the journal knows it: equal marks mean the same diagram, reached
    // again by undo or redo; an edit after an undo, or a reset, leads to a mark never seen before.
    std::uint64_t repere() const { return Liste.empty() ? Fbase : Liste.back()->Fnumero; }
    void Reset();
    ~TpileSauvegarde() { Reset(); }

private:
    std::vector<std::unique_ptr<Tsauvegarde>> Liste;    // oldest first
    std::vector<std::unique_ptr<Tsauvegarde>> Refaire;  // undone last on top
    std::uint64_t Fdernier = 0;                         // the last mark handed out
    std::uint64_t Fbase = 0;                            // the mark of the state below the oldest record kept
    bool FaCompleter = false;                           // the newest record is still its edit's
};
