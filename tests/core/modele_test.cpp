// The element kernel: construction defaults, copying, list positions and the lists themselves.
#include <fstream>

#include "fixture.h"

namespace {

class Modele : public DocumentTest {};

// Pins the values each factory gives when no settings are loaded. A default name is not a given:
// dNot starts as "Not", dLampe and AO with an empty name.
TEST_F(Modele, ConstructionSansFichierDeReglages) {
    auto d = TDipole::Create(dNot);
    EXPECT_EQ(d->Fnom, "Not");
    EXPECT_EQ(d->Nbornes, 2);
    EXPECT_EQ(d->genreObjet(), Un_dipole);
    EXPECT_EQ(TDipole::Create(dLampe)->Fnom, "");
    auto t = TTripole::Create(AO);
    EXPECT_FALSE(t->ideal);
    EXPECT_FALSE(t->french);
    EXPECT_EQ(t->Fnom, "");
    EXPECT_FALSE(TQuadripole::Create(qTransfo)->noyau);
    EXPECT_FALSE(TMonopole::Create()->connectingDot);
    EXPECT_EQ(TTension::Create()->LabelOffset, 0);
    EXPECT_TRUE(TTension::Create()->Flottant());
    EXPECT_EQ(TTension::Create()->Fnom, "V");
    EXPECT_TRUE(TCarrefour::Create()->Fconnected);
    EXPECT_EQ(TFrame::Create()->Nbornes, 2);
    EXPECT_EQ(TFrame::Create()->genreObjet(), Un_frame);
    EXPECT_EQ(Tlien::Create()->Nbornes, 0);
    auto s = TDipole::CreateSimple();
    EXPECT_EQ(s->Modele, dR);
    EXPECT_EQ(s->Fnom, "R");
}

TEST_F(Modele, AssignDUnAutreGenreNeCopieQueLaPartieCommune) {
    auto* a = ajoute(TCarrefour::Create());
    auto* b = ajoute(TDipole::Create(dR));
    auto t = TTension::Create();
    // The arrow runs from a to b and the wire below from b to a, so ends copied by Assign would
    // show up as swapped.
    t->Debut = a;
    t->Fin = b;
    t->FPointF = {5, 6};
    t->Fnom = "U1";
    auto l = Tlien::Create();
    l->Debut = b;
    l->Fin = a;
    l->BorneFin = 2;
    l->Assign(*t);
    EXPECT_EQ(l->Debut, b);
    EXPECT_EQ(l->Fin, a);
    EXPECT_EQ(l->BorneFin, 2);
    EXPECT_EQ(l->Fnom, "U1");
    EXPECT_EQ(l->genreObjet(), Une_tension);  // the kind field itself is part of the common copy
}

TEST_F(Modele, AssignNeCopiePasLesPointsDeDeplacement) {
    auto a = TDipole::Create(dC);
    a->FPointF = {40, 60};
    // Gives the source move points of its own; otherwise the (0,0) checks at the end would prove
    // nothing about Assign.
    a->SavePosition(1, 2);
    a->tension = "U";
    a->FIndexNoeud[2] = 5;
    a->FnomBorne = "Cx";
    auto b = TDipole::Create(dR);
    b->Assign(*a);
    EXPECT_EQ(b->Modele, dC);
    EXPECT_EQ(b->tension, "U");
    EXPECT_EQ(b->Point(), (TPointF{40, 60}));
    EXPECT_EQ(b->FIndexNoeud[2], 5);
    EXPECT_EQ(b->FnomBorne, "Cx");
    EXPECT_EQ(b->oldPoint(), (TPointF{0, 0}));
    EXPECT_EQ(b->PointClick(), (TPointF{0, 0}));
}

TEST_F(Modele, IndexObjet) {
    auto* a = ajoute(TDipole::Create(dR));
    auto* b = ajoute(TDipole::Create(dR));
    EXPECT_EQ(indexObjet(a), 0);
    EXPECT_EQ(indexObjet(b), 1);
    auto absent = TDipole::Create(dR);
    // An object outside the list gets 0, the same answer as the first one, so the result alone
    // does not prove membership.
    EXPECT_EQ(indexObjet(absent.get()), 0);
}

TEST_F(Modele, ListesAvecControleDePlage) {
    auto* a = ajoute(TDipole::Create(dR));
    EXPECT_THROW(listeObjets[1], std::out_of_range);
    EXPECT_THROW(listeObjets[-1], std::out_of_range);
    // The same pointer now stands in the list twice. Remove takes out one entry and leaves the
    // object itself alive, so the remaining entry stays valid.
    listeObjets.Insert(0, a);
    EXPECT_EQ(listeObjets.Count(), 2);
    listeObjets.Remove(a);  // first occurrence only
    EXPECT_EQ(listeObjets.Count(), 1);
    // The node list is empty here: even the origin node at index 0 is only put there by
    // preparerNoeuds.
    EXPECT_THROW(listeNoeuds[0], std::out_of_range);
}

TEST_F(Modele, EnumerationHorsPlageDevientLaPremiereValeur) {
    EXPECT_EQ(versEnum<gDipole>(23, nombreDipoles), dGTac);
    // The count itself is the first value out of range. -1 ends up there too: its low byte is 255,
    // well past 23.
    EXPECT_EQ(versEnum<gDipole>(24, nombreDipoles), dR);
    EXPECT_EQ(versEnum<gDipole>(-1, nombreDipoles), dR);
    // 259 keeps 3 once cut to a byte, so the cut comes before the range check; the other way round
    // would give dR.
    EXPECT_EQ(versEnum<gDipole>(256 + 3, nombreDipoles), dGT);  // one byte wide: the low 8 bits
    EXPECT_EQ(versEnum<gMasse>(7, nombreMasses), mTerre);
}

TEST(Demarrage, DossierDeConfigurationDeLUtilisateur) {
    const char* ancien = std::getenv("XDG_CONFIG_HOME");
    // Copied now because the setenv calls below may invalidate the pointer; after that, ancien
    // only tells whether the variable existed.
    const std::string sauve = ancien ? ancien : "";
    const std::string maison = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    demarreModele();
    EXPECT_EQ(dossierHome, "/tmp/cfg/");
    EXPECT_EQ(fichierIni, "/tmp/cfg/voltaro.ini");
    // Without XDG_CONFIG_HOME the folder falls back to .config under HOME, again with a closing
    // slash.
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(dossierConfigurationUtilisateur(), "/home/u/.config/");
    // The environment belongs to the whole process, so later tests would see these values. A
    // variable that was absent at the start simply stays removed.
    if (ancien) setenv("XDG_CONFIG_HOME", sauve.c_str(), 1);
    setenv("HOME", maison.c_str(), 1);
    arreteModele();
}

}  // namespace
