// The undo journal: what each record restores, who owns what, and the 21-record bound.
#include "model/undo.h"

#include "fixture.h"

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

TEST_F(Journal, AnnulerUneSuppressionRemetLesElementsALaFin) {
    auto* a = ajoute(TDipole::Create(dR));
    auto* b = ajoute(TDipole::Create(dC));
    auto* c = ajoute(TDipole::Create(dL));
    auto s = std::make_unique<Tsauvegarde>(a, uDelete);
    // The editor removes the elements and hands them over last first, so that the stack gives them
    // back in their former order.
    listeObjets.Remove(b);
    listeObjets.Remove(a);
    s->AddObjetDetruit(std::unique_ptr<TObjet>(b));
    s->AddObjetDetruit(std::unique_ptr<TObjet>(a));
    ASSERT_EQ(listeObjets.Count(), 1);
    pileSauvegarde.push(std::move(s));
    auto r = pileSauvegarde.pop();
    r->Restaure();
    ASSERT_EQ(listeObjets.Count(), 3);
    EXPECT_EQ(listeObjets[0], c);
    EXPECT_EQ(listeObjets[1], a);
    EXPECT_EQ(listeObjets[2], b);
    EXPECT_EQ(r->nombreDetruits(), 0);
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

TEST_F(Journal, UnVingtDeuxiemeEnregistrementChasseLesSixPlusAnciens) {
    std::vector<TObjet*> ajoutes;
    for (int i = 0; i < 21; ++i) {
        auto* d = ajoute(TDipole::Create(dR));
        d->FPointF = {static_cast<float>(20 * i), 0};
        ajoutes.push_back(d);
        pileSauvegarde.push(std::make_unique<Tsauvegarde>(d, uMove));
    }
    EXPECT_EQ(pileSauvegarde.count(), 21);
    // The 22nd is a deletion: its element belongs to the record now.
    auto* supprime = ajoute(TDipole::Create(dC));
    listeObjets.Remove(supprime);
    auto s = std::make_unique<Tsauvegarde>(supprime, uDelete);
    s->AddObjetDetruit(std::unique_ptr<TObjet>(supprime));
    pileSauvegarde.push(std::move(s));
    EXPECT_EQ(pileSauvegarde.count(), 16);

    // Newest first: the deletion, then the moves of elements 20 down to 6.
    EXPECT_EQ(pileSauvegarde.pop()->genre(), uDelete);
    for (int i = 20; i >= 6; --i) {
        auto r = pileSauvegarde.pop();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->objetSauve(), ajoutes[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(pileSauvegarde.count(), 0);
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
