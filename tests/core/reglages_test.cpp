// The settings file: what constructors take from it, the defaults each kind stores into it, the
// start-up reading and closing writing, and the examples index.
#include "persistence/reglages.h"

#include <optional>
#include <tuple>

#include "fixture.h"
#include "persistence/inifile.h"

namespace {

namespace fs = std::filesystem;

class Reglages : public DocumentTest {};

// ---------------------------------------------------------------------------------------------
// Constructors

struct CasDefauts {
    std::optional<const char*> reglages;  // nothing: no settings file
    bool ideal, french, noyau, connectingDot;
    int labelOffset;
};

class DefautsDesConstructeurs : public DocumentTest, public ::testing::WithParamInterface<CasDefauts> {};

TEST_P(DefautsDesConstructeurs, SelonLeFichierDeReglages) {
    const CasDefauts& c = GetParam();
    if (c.reglages) ecritReglages(*c.reglages);
    const auto t = TTripole::Create(AO);
    EXPECT_EQ(std::tie(t->ideal, t->french), std::tie(c.ideal, c.french));
    EXPECT_EQ(TQuadripole::Create(qTransfo)->noyau, c.noyau);
    EXPECT_EQ(TMonopole::Create()->connectingDot, c.connectingDot);
    EXPECT_EQ(TTension::Create()->LabelOffset, c.labelOffset);
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, DefautsDesConstructeurs,
    ::testing::Values(
        CasDefauts{std::nullopt, false, false, false, false, 0},  // first start
        CasDefauts{"", true, true, true, true, 4},                // a file without the keys
        CasDefauts{"[tripole]\nIDEAL=0\nfrench=$0\n[Quadripole]\nNoyau=0\n[Masse]\nconnectingdot=0\n"
                   "[Tension]\nlabelOffset=-6\n",
                   false, false, false, false, -6},
        // values that do not parse fall back to each key's default
        CasDefauts{"[Tripole]\nIdeal=vrai\nfrench=1.0\n[Quadripole]\nNoyau=\n[Tension]\nlabelOffset=4,5\n",
                   true, true, true, true, 4}));

// ---------------------------------------------------------------------------------------------
// Remembered defaults

TEST_F(Reglages, DefautsDuDipoleEcritsEtRepris) {
    ecritReglages("[Fichier]\nTikz=1\n");
    auto d = TDipole::Create(dFilter);
    d->filtre = pHaut;
    d->variable = true;
    d->tension = "U_R";
    d->courant = "i";
    d->zigzag = true;
    d->inverseCourant = true;
    d->EcritDefault();
    EXPECT_EQ(litFichier(fichierIni), crlf(R"([Fichier]
Tikz=1

[Dipole]
M=18
F=2
V=1
Tension=U_R
Courant=i
zigzag=1
CourantI=1
TensionI=0

)"));
    const auto e = TDipole::Create(dR);
    EXPECT_EQ(std::tie(e->Modele, e->filtre, e->variable, e->tension, e->courant, e->zigzag,
                       e->inverseCourant, e->inverseTension),
              std::make_tuple(dR, pHaut, true, std::string("U_R"), std::string("i"), true, true, false));
}

TEST_F(Reglages, DefautsDuTripoleEcritsEtRepris) {
    auto t = TTripole::Create(tnpn);
    t->ModeleTransistor = tigbt;
    t->DroiteGauche = aCentre;
    t->alimentation = true;
    t->SortieEnHaut = true;
    t->EcritDefault();  // the file comes into existence
    EXPECT_EQ(litFichier(fichierIni), crlf(R"([Tripole]
M=1
HB=1
Invers=0
Ideal=0
Alim=1
zigzag=0
french=0
transistor=3
DG=2

)"));
    const auto u = TTripole::Create(tpnp);
    EXPECT_EQ(
        std::tie(u->Modele, u->ModeleTransistor, u->DroiteGauche, u->alimentation, u->SortieEnHaut, u->ideal),
        std::make_tuple(tpnp, tigbt, aCentre, true, true, false));
}

TEST_F(Reglages, DefautsDuQuadripoleDeLaMasseEtDeLaFleche) {
    auto q = TQuadripole::Create(qGyrator);
    q->ideal = false;
    q->noyau = true;
    q->EcritDefault();
    auto m = TMonopole::Create();
    m->ModeleM = mChassis;
    m->connectingDot = false;
    m->EcritDefault();
    auto v = TTension::Create();
    v->LabelOffset = -2;
    straight = true;
    v->EcritDefault();
    EXPECT_EQ(litFichier(fichierIni), crlf(R"([Quadripole]
M=1
Ideal=0
Noyau=1

[Masse]
Modele=3
connectingdot=0

[Tension]
labelOffset=-2
Straight=1

)"));
    EXPECT_EQ(std::tie(TQuadripole::Create(qTransfo)->ideal, TQuadripole::Create(qTransfo)->noyau),
              std::make_tuple(false, true));
    EXPECT_EQ(TMonopole::Create()->ModeleM, mChassis);
    EXPECT_FALSE(TMonopole::Create()->connectingDot);
    straight = false;
    EXPECT_EQ(TTension::Create()->LabelOffset, -2);
    EXPECT_TRUE(straight);  // a new voltage arrow takes "Straight" too
}

TEST_F(Reglages, DefautsEcritsDeNouveauRestentALeurPlace) {
    auto m = TMonopole::Create();
    m->ModeleM = mTrait;
    m->EcritDefault();
    auto v = TTension::Create();  // the file exists now: the offset is the remembered 4
    v->EcritDefault();
    m->ModeleM = mTriangle;
    m->EcritDefault();
    EXPECT_EQ(litFichier(fichierIni),
              crlf("[Masse]\nModele=2\nconnectingdot=0\n\n[Tension]\nlabelOffset=4\nStraight=0\n\n"));
}

TEST_F(Reglages, DefautHorsBornesDansLesReglages) {
    ecritReglages("[Tripole]\ntransistor=5\nDG=258\n[Masse]\nModele=9\n[Monopole]\nModele=1\n");
    const auto t = TTripole::Create(tnpn);
    EXPECT_EQ(std::tie(t->ModeleTransistor, t->DroiteGauche), std::make_tuple(tBipolaire, aCentre));
    const auto m = TMonopole::Create();
    EXPECT_EQ(std::tie(m->ModeleM, m->Modele), std::make_tuple(mTerre, mAntenne));
}

// ---------------------------------------------------------------------------------------------
// Start-up and closing

TEST_F(Reglages, DemarrageSansFichier) {
    codeLangue = "fr";
    modeTikz = true;  // left alone: only a settings file changes it
    EXPECT_TRUE(litReglages().empty());
    EXPECT_TRUE(modeTikz);
    EXPECT_FALSE(straight);
    EXPECT_EQ(codeLangue, "fr");
    EXPECT_FALSE(fs::exists(fichierIni));
}

TEST_F(Reglages, DemarrageAvecUnFichierSansCles) {
    codeLangue = "fr";
    ecritReglages("[Autre]\n");
    EXPECT_TRUE(litReglages().empty());
    EXPECT_TRUE(modeTikz);  // CircuiTikZ geometry
    EXPECT_FALSE(straight);
    EXPECT_EQ(codeLangue, "fr");
}

TEST_F(Reglages, DemarrageAvecToutesLesCles) {
    codeLangue = "fr";
    ecritReglages(
        "[Fichier]\nTikz=0\nMRU0=/a/un.pst\nMRU1=\nMRU3=/b/trois.pst\nMRU4=/c/ignore.pst\nLangue=de\n"
        "[Tension]\nStraight=1\n");
    EXPECT_EQ(litReglages(), (std::vector<std::string>{"/a/un.pst", "/b/trois.pst"}));
    EXPECT_FALSE(modeTikz);
    EXPECT_TRUE(straight);
    EXPECT_EQ(codeLangue, "de");
}

TEST_F(Reglages, FermetureCreeLeFichier) {
    modeTikz = true;
    straight = true;
    codeLangue = "en";
    ::ecritReglages({"/a/un.pst", "/b/deux é.pst"});
    EXPECT_EQ(litFichier(fichierIni),
              crlf("[Fichier]\nTikz=1\nMRU0=/a/un.pst\nMRU1=/b/deux \xE9.pst\nLangue=en\n\n"
                   "[Tension]\nStraight=1\n\n"));
}

TEST_F(Reglages, SeulMRU2RelitUnFichierReecritEnMRU0) {
    ecritReglages("[Fichier]\nMRU2=/d/s.pst\nLangue=en\n[Dipole]\nzigzag=1\n");
    const std::vector<std::string> recents = litReglages();
    EXPECT_EQ(recents, std::vector<std::string>{"/d/s.pst"});
    codeLangue = "fr";
    modeTikz = false;
    ::ecritReglages(recents);
    // The old MRU2 stays; the remembered defaults are untouched.
    EXPECT_EQ(litFichier(fichierIni), crlf(R"([Fichier]
MRU2=/d/s.pst
Langue=fr
Tikz=0
MRU0=/d/s.pst

[Dipole]
zigzag=1

[Tension]
Straight=0

)"));
    EXPECT_EQ(litReglages(), (std::vector<std::string>{"/d/s.pst", "/d/s.pst"}));
}

TEST_F(Reglages, LangueRelueTelleQuelle) {
    ecritReglages("[Fichier]\nLangue=de\n");
    codeLangue = "en";
    litReglages();
    EXPECT_EQ(codeLangue, "de");
}

TEST_F(Reglages, FermetureSansDroitDEcrireLeveErreurFichier) {
    fichierIni = (dossier / "absent" / "voltaro.ini").string();
    EXPECT_THROW(::ecritReglages({}), ErreurFichier);
}

// ---------------------------------------------------------------------------------------------
// Examples index

TEST_F(Reglages, ExemplesAbsents) {
    EXPECT_TRUE(litExemples(dossier.string() + "/").empty());
}

TEST_F(Reglages, ExemplesSectionsZeroEtDeux) {
    ecritFichier(dossier / "Exemples.ini", crlf(R"([0]
Nom=filtre.pst
Texte=Filtre passe-bas
[1]
Texte=sans nom
[2]
Nom=sous/ampli.pst
[11]
Nom=trop.pst
)"));
    const std::vector<TExemple> exemples = litExemples(dossier.string() + "/");
    ASSERT_EQ(exemples.size(), 2u);
    EXPECT_EQ(std::tie(exemples[0].index, exemples[0].nom, exemples[0].texte),
              std::make_tuple(0, std::string("filtre.pst"), std::string("Filtre passe-bas")));
    // Without "Texte" the caption is the file name.
    EXPECT_EQ(std::tie(exemples[1].index, exemples[1].nom, exemples[1].texte),
              std::make_tuple(2, std::string("sous/ampli.pst"), std::string("sous/ampli.pst")));
}

}  // namespace
