// The undo journal: what each record restores and redoes, who owns what, and the bound.
#include "model/undo.h"

#include "fixture.h"
#include "persistence/diagramme.h"

namespace {

class Journal : public DocumentTest {};

TEST_F(Journal, AnnulerUnAjoutRetireEtDetruitLElement) {
    auto* d = ajoute(TDipole::Create(dR));
    auto* c = ajoute(TCarrefour::Create());
    pileSauvegarde.push(std::make_unique<Tsauvegarde>(c, uAdd));
    pileSauvegarde.push(std::make_unique<Tsauvegarde>(d, uAdd));
    for (int restants : {1, 0}) {
        auto s = pileSauvegarde.pop();
        ASSERT_NE(s, nullptr);
        s->Restaure();  // the sanitizer build proves the element is freed exactly once
        EXPECT_EQ(listeObjets.Count(), restants);
    }
    EXPECT_EQ(pileSauvegarde.pop(), nullptr);
}

TEST_F(Journal, AnnulerUneSuppressionRemetLesElementsALeurPlace) {
    auto* a = ajoute(TDipole::Create(dR));
    auto* b = ajoute(TDipole::Create(dC));
    auto* c = ajoute(TDipole::Create(dL));
    auto* d = ajoute(TDipole::Create(dDiode));
    auto s = std::make_unique<Tsauvegarde>(a, uDelete);
    // The editor removes from the end, each element with the index it had.
    listeObjets.Delete(2);
    s->AddObjetDetruit(std::unique_ptr<TObjet>(c), 2);
    listeObjets.Delete(0);
    s->AddObjetDetruit(std::unique_ptr<TObjet>(a), 0);
    ASSERT_EQ(listeObjets.Count(), 2);
    pileSauvegarde.push(std::move(s));
    ASSERT_TRUE(pileSauvegarde.annule());
    ASSERT_EQ(listeObjets.Count(), 4);
    EXPECT_EQ(listeObjets[0], a);
    EXPECT_EQ(listeObjets[1], b);
    EXPECT_EQ(listeObjets[2], c);
    EXPECT_EQ(listeObjets[3], d);
    ASSERT_TRUE(pileSauvegarde.refait());  // the same elements go again, held by the record
    ASSERT_EQ(listeObjets.Count(), 2);
    EXPECT_EQ(listeObjets[0], b);
    EXPECT_EQ(listeObjets[1], d);
    // Held again: freed with the journal (the sanitizer build checks it is exactly once).
}

TEST_F(Journal, UneSuppressionJamaisRestaureeDetruitSesElements) {
    auto* a = ajoute(TDipole::Create(dR));
    listeObjets.Remove(a);
    auto s = std::make_unique<Tsauvegarde>(a, uDelete);
    s->AddObjetDetruit(std::unique_ptr<TObjet>(a));
    pileSauvegarde.push(std::move(s));
    pileSauvegarde.Reset();  // a leak or a double free here fails the sanitizer build
    EXPECT_EQ(pileSauvegarde.count(), 0);
}

TEST_F(Journal, AnnulerUnDeplacementRendLaPositionDAvantLaPrise) {
    auto* d = ajoute(TDipole::Create(dR));
    d->FPointF = {100, 100};
    // Two short drags that recorded nothing, then a recorded one: the record keeps the position at
    // the start of the last drag.
    d->SavePosition(100, 100);
    d->SetPosition(140, 100);
    d->SavePosition(140, 100);
    d->SetPosition(200, 160);
    auto s = std::make_unique<Tsauvegarde>(d, uMove);
    d->Fnom = "R2";
    s->Restaure();
    EXPECT_EQ(d->Point(), (TPointF{140, 100}));
    EXPECT_EQ(d->Fnom, "R");  // every field Assign copies comes back
}

TEST_F(Journal, AnnulerUneModificationRendLesOptions) {
    auto* t = ajoute(TTripole::Create(tnpn));
    t->FPointF = {60, 80};
    auto s = std::make_unique<Tsauvegarde>(t, uModif);
    t->ModeleTransistor = tMos;
    t->Modele = tpnp;
    t->Fnom = "T1";
    s->Restaure();
    EXPECT_EQ(t->Modele, tnpn);
    EXPECT_EQ(t->ModeleTransistor, tBipolaire);
    EXPECT_EQ(t->Fnom, "");
    EXPECT_EQ(t->Point(), (TPointF{60, 80}));
}

TEST_F(Journal, AnnulerLeDeplacementDUnCoinDeCadreNeRendQueSonPoint) {
    auto* f = ajoute(TFrame::Create());
    f->Debut = {0, 0};
    f->Fin = {100, 100};
    f->SavePosition(0, 0);
    f->SetPosition(40, 40);
    auto s = std::make_unique<Tsauvegarde>(f, uMove);
    s->Restaure();
    // The copy was taken after the drag, so the corners keep their dragged place.
    EXPECT_EQ(f->Debut, (TPointF{40, 40}));
    EXPECT_EQ(f->Point(), (TPointF{0, 0}));
}

TEST_F(Journal, AuDelaDeLaCapaciteLePlusAncienPart) {
    std::vector<TObjet*> ajoutes;
    for (int i = 0; i < TpileSauvegarde::capacite; ++i) {
        auto* d = ajoute(TDipole::Create(dR));
        ajoutes.push_back(d);
        pileSauvegarde.push(std::make_unique<Tsauvegarde>(d, uMove));
    }
    static_assert(TpileSauvegarde::capacite >= 100);
    EXPECT_EQ(pileSauvegarde.count(), TpileSauvegarde::capacite);
    // One more, a deletion: its element belongs to the record now.
    auto* supprime = ajoute(TDipole::Create(dC));
    listeObjets.Remove(supprime);
    auto s = std::make_unique<Tsauvegarde>(supprime, uDelete);
    s->AddObjetDetruit(std::unique_ptr<TObjet>(supprime));
    pileSauvegarde.push(std::move(s));
    EXPECT_EQ(pileSauvegarde.count(), TpileSauvegarde::capacite);

    // Newest first: the deletion, then the moves down to the second one; the first one went.
    EXPECT_EQ(pileSauvegarde.pop()->genre(), uDelete);
    for (int i = TpileSauvegarde::capacite - 1; i >= 1; --i) {
        auto r = pileSauvegarde.pop();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->objetSauve(), ajoutes[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(pileSauvegarde.count(), 0);
}

TEST_F(Journal, UneNouvelleEditionVideLaListeARefaire) {
    auto* a = ajoute(TDipole::Create(dR));
    pileSauvegarde.push(std::make_unique<Tsauvegarde>(a, uAdd));
    auto* b = ajoute(TDipole::Create(dC));
    pileSauvegarde.push(std::make_unique<Tsauvegarde>(b, uAdd));
    ASSERT_TRUE(pileSauvegarde.annule());
    ASSERT_TRUE(pileSauvegarde.annule());
    EXPECT_EQ(pileSauvegarde.countRefaire(), 2);
    EXPECT_EQ(listeObjets.Count(), 0);
    ASSERT_TRUE(pileSauvegarde.refait());
    EXPECT_EQ(listeObjets.Count(), 1);
    // A new edit: b, undone and held by its record, can no longer come back and is freed now.
    auto* c = ajoute(TDipole::Create(dL));
    pileSauvegarde.push(std::make_unique<Tsauvegarde>(c, uAdd));
    EXPECT_EQ(pileSauvegarde.countRefaire(), 0);
    EXPECT_FALSE(pileSauvegarde.refait());
    EXPECT_EQ(pileSauvegarde.count(), 2);
    ASSERT_EQ(listeObjets.Count(), 2);
    EXPECT_EQ(listeObjets[0], a);
    EXPECT_EQ(listeObjets[1], c);
}

// Undo everything then redo everything, through every kind of record, one group of several steps
// among them: the saved bytes at both ends are those of the diagram at that moment.
TEST_F(Journal, ToutAnnulerPuisToutRefaireRendLesMemesOctets) {
    auto* r = ajoute(TDipole::Create(dR));
    r->FPointF = {100, 100};
    auto* c = ajoute(TDipole::Create(dC));
    c->FPointF = {200, 100};
    auto* m = ajoute(TMonopole::Create());
    m->FPointF = {300, 200};
    fil(r, 2, c, 1);
    const std::string debut = octetsDiagramme();

    auto* l = ajoute(TDipole::Create(dL));
    l->FPointF = {100, 300};
    pileSauvegarde.push(std::make_unique<Tsauvegarde>(l, uAdd));
    fil(l, 1, m, 1);
    pileSauvegarde.push(std::make_unique<Tsauvegarde>(listeObjets[listeObjets.Count() - 1], uAdd));
    // A move: the record keeps the position from before the drag.
    c->SavePosition(200, 100);
    c->FPointF = {240, 140};
    pileSauvegarde.push(std::make_unique<Tsauvegarde>(c, uMove));
    // An options change, recorded before it is made.
    auto modif = std::make_unique<Tsauvegarde>(r, uModif);
    r->Fnom = "R7";
    r->Fangle = 2;
    pileSauvegarde.push(std::move(modif));
    // A group: r moved and the monopole deleted with the wire on it, in one record.
    auto groupe = std::make_unique<Tsauvegarde>();
    groupe->AjouteEtat(r);
    r->Offset(40, 0);
    TObjet* filSurM = listeObjets[5];
    for (int i = listeObjets.Count() - 1; i >= 0; --i) {
        TObjet* o = listeObjets[i];
        if (o != m && o != filSurM) continue;
        listeObjets.Delete(i);
        groupe->AddObjetDetruit(std::unique_ptr<TObjet>(o), i);
    }
    pileSauvegarde.push(std::move(groupe));
    const std::string fin = octetsDiagramme();
    ASSERT_NE(fin, debut);

    while (pileSauvegarde.annule()) {
    }
    EXPECT_EQ(octetsDiagramme(), debut);
    while (pileSauvegarde.refait()) {
    }
    EXPECT_EQ(octetsDiagramme(), fin);
    while (pileSauvegarde.annule()) {
    }
    EXPECT_EQ(octetsDiagramme(), debut);
}

// The mark of the diagram's state: what the editor compares with the one it took at the last save to
// tell whether the diagram is modified.
TEST_F(Journal, LeRepereRevientAvecLEtatEtJamaisApresUneAutreBranche) {
    const auto ajout = [] { pileSauvegarde.push(std::make_unique<Tsauvegarde>(nullptr, uAdd)); };
    const auto debut = pileSauvegarde.repere();
    ajout();
    const auto un = pileSauvegarde.repere();
    ajout();
    const auto deux = pileSauvegarde.repere();
    EXPECT_NE(un, debut);
    EXPECT_NE(deux, un);
    ASSERT_TRUE(pileSauvegarde.annule());
    EXPECT_EQ(pileSauvegarde.repere(), un);
    ASSERT_TRUE(pileSauvegarde.annule());
    EXPECT_EQ(pileSauvegarde.repere(), debut);
    ASSERT_TRUE(pileSauvegarde.refait());
    EXPECT_EQ(pileSauvegarde.repere(), un);
    // Another edit where "deux" could have been redone: a state never seen, whatever the count.
    ajout();
    const auto autre = pileSauvegarde.repere();
    EXPECT_EQ(pileSauvegarde.count(), 2);
    EXPECT_NE(autre, deux);
    EXPECT_NE(autre, debut);
    EXPECT_NE(autre, un);

    // Past the capacity the oldest record goes: undoing all that is left does not reach the state
    // before it, whose edit is still in the diagram.
    pileSauvegarde.Reset();
    const auto vide = pileSauvegarde.repere();
    EXPECT_NE(vide, debut);  // a reset is a new document
    for (int i = 0; i <= TpileSauvegarde::capacite; ++i) ajout();
    while (pileSauvegarde.annule()) {
    }
    EXPECT_EQ(pileSauvegarde.count(), 0);
    EXPECT_NE(pileSauvegarde.repere(), vide);
}

// What an edit sets off after its push joins its record, and only the record of that edit: from the
// push until the edit says it is complete; an undo, a redo or a reset ends it too.
TEST_F(Journal, UnEtatNoteApresLePushSAnnuleEtSeRefaitAvecLeRecord) {
    auto* d = ajoute(TDipole::Create(dR));
    d->FPointF = {100, 100};
    auto* j = ajoute(TCarrefour::Create());
    EXPECT_EQ(pileSauvegarde.aCompleter(), nullptr);
    pileSauvegarde.push(std::make_unique<Tsauvegarde>(j, uAdd));
    pileSauvegarde.complete();
    EXPECT_EQ(pileSauvegarde.aCompleter(), nullptr);

    // An added wire, after which the dipole is found elsewhere: the move joins the wire's record.
    Tlien* w = fil(j, 1, d, 1);
    pileSauvegarde.push(std::make_unique<Tsauvegarde>(w, uAdd));
    Tsauvegarde* record = pileSauvegarde.aCompleter();
    ASSERT_NE(record, nullptr);
    std::unique_ptr<TObjet> avant = copieObjet(*d);
    d->FPointF = {140, 100};
    d->Fangle = 2;
    record->AjouteEtatAvant(d, std::move(avant));

    ASSERT_TRUE(pileSauvegarde.annule());
    EXPECT_EQ(pileSauvegarde.aCompleter(), nullptr);  // the record below is its own edit's, and whole
    EXPECT_EQ(listeObjets.Count(), 2);
    EXPECT_EQ(d->Point(), (TPointF{100, 100}));
    EXPECT_EQ(d->Fangle, 0);
    ASSERT_TRUE(pileSauvegarde.refait());
    EXPECT_EQ(pileSauvegarde.aCompleter(), nullptr);  // whole already
    EXPECT_EQ(listeObjets.Count(), 3);
    EXPECT_EQ(d->Point(), (TPointF{140, 100}));
    EXPECT_EQ(d->Fangle, 2);

    pileSauvegarde.push(std::make_unique<Tsauvegarde>(d, uModif));
    EXPECT_NE(pileSauvegarde.aCompleter(), nullptr);
    pileSauvegarde.Reset();
    EXPECT_EQ(pileSauvegarde.aCompleter(), nullptr);
}

TEST_F(Journal, ApresLaReinitialisationRienAAnnuler) {
    auto* d = ajoute(TDipole::Create(dR));
    pileSauvegarde.push(std::make_unique<Tsauvegarde>(d, uModif));
    listeNoeuds.Add(std::make_unique<TNoeud>(TPointF{0, 0}, "O"));
    reinitialiseDocument();
    EXPECT_EQ(pileSauvegarde.count(), 0);
    EXPECT_EQ(listeObjets.Count(), 0);
    EXPECT_EQ(listeNoeuds.Count(), 1);  // the nodes wait for the next discovery
}

}  // namespace
