// The settings file: what constructors take from it, the defaults each kind stores into it, the
// start-up reading and closing writing, and the examples index.
#include "persistence/reglages.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <tuple>

#include "fixture.h"
#include "persistence/diagramme.h"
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
    // "Straight" belongs to the session once started: a new arrow (a copy, an undo record) leaves the
    // choice the user made since alone.
    straight = false;
    EXPECT_EQ(TTension::Create()->LabelOffset, -2);
    EXPECT_FALSE(straight);
    EXPECT_TRUE(litReglages().empty());
    EXPECT_TRUE(straight);  // what start-up reads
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
    // The old MRU2 stays; the remembered defaults are untouched; "Straight", which reads as it is
    // without its key, is not added.
    EXPECT_EQ(litFichier(fichierIni), crlf(R"([Fichier]
MRU2=/d/s.pst
Langue=fr
Tikz=0
MRU0=/d/s.pst

[Dipole]
zigzag=1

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
    // A file where the folder should be: no one, root included, can make the folder there.
    ecritFichier(dossier / "fichier", "x");
    fichierIni = (dossier / "fichier" / "voltaro.ini").string();
    EXPECT_THROW(::ecritReglages({}), ErreurFichier);
}

// A new account has no configuration folder: the first close makes it, for its owner alone, and
// writes the settings there instead of failing.
TEST_F(Reglages, LeDossierDeConfigurationAbsentEstCree) {
    const auto sousDossier = dossier / "config" / "neuf";
    fichierIni = (sousDossier / "voltaro.ini").string();
    codeLangue = "en";
    ::ecritReglages({"/a.pst"});
    ASSERT_TRUE(std::filesystem::exists(fichierIni));
    EXPECT_EQ(std::filesystem::status(sousDossier).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    codeLangue = "fr";
    litReglages();
    EXPECT_EQ(codeLangue, "en");
}

// ---------------------------------------------------------------------------------------------
// The user's own file

// Closing and stored defaults write only their own keys: comments, unknown sections, lines the
// program cannot read and repeated sections stay where the user put them. The file as written by
// hand is kept beside it.
TEST_F(Reglages, LignesDeLUtilisateurGardees) {
    const std::string texte = crlf(R"(; written by hand
[Fichier]
; dialect
Tikz=0
a line without equals
MRU0=/a.pst
[Perso]
cle=valeur
[fichier]
Tikz=1
)");
    ecritFichier(fichierIni, texte);
    codeLangue = "fr";
    const std::vector<std::string> recents = litReglages();
    ::ecritReglages(recents);
    auto m = TMonopole::Create();
    m->ModeleM = mChassis;
    m->EcritDefault();
    EXPECT_EQ(litFichier(fichierIni), crlf(R"(; written by hand
[Fichier]
; dialect
Tikz=0
a line without equals
MRU0=/a.pst
Langue=fr

[Perso]
cle=valeur

[Masse]
Modele=3
connectingdot=1

[fichier]
Tikz=1
)"));
    // Rewritten in the program's form, the file was first copied as the hand wrote it, once.
    EXPECT_EQ(litFichier(fichierIni + ".bak"), texte);
    EXPECT_EQ(prendAvisReglages(), fichierIni + ".bak");
    EXPECT_FALSE(fs::exists(fichierIni + ".bak2"));
}

// A file of another program, or of a hand that uses other line ends: a close whose settings did not
// change, with the window's options read and stored, leaves it byte for byte. Changing one setting
// writes that key only.
TEST_F(Reglages, FermetureSansChangementLaisseLeFichier) {
    const std::string texte = "; mine\n[Fichier]\nTikz=0\nMRU0=/a.pst\n[Fenetre]\nZoom=150\n\x01\xff junk\n";
    ecritFichier(fichierIni, texte);
    codeLangue = "de";
    const std::vector<std::string> recents = litReglages();
    EXPECT_EQ(litEntierFenetre("Zoom", 100), 150);
    ecritEntierFenetre("Zoom", 150);
    ::ecritReglages(recents, "de");
    EXPECT_EQ(litFichier(fichierIni), texte);

    straight = true;
    ::ecritReglages(recents, "de");
    EXPECT_EQ(litFichier(fichierIni), crlf("; mine\n[Fichier]\nTikz=0\nMRU0=/a.pst\n\n[Fenetre]\nZoom=150\n"
                                           "\x01\xff junk\n\n[Tension]\nStraight=1\n\n"));
}

// What closing wrote is the reading the next option takes, without reading the file again; a file
// another program changed afterwards is read again.
TEST_F(Reglages, EcritureDevientLaLecture) {
    ecritFichier(fichierIni, crlf("[Fichier]\nTikz=1\n[Fenetre]\nApercu=1\nZoom=120\n"));
    const std::vector<std::string> recents = litReglages();
    EXPECT_TRUE(litOptionFenetre("Apercu", false));
    codeLangue = "en";
    ::ecritReglages({"/a.pst"});
    ecritEntierFenetre("Zoom", 80);
    EXPECT_EQ(litEntierFenetre("Zoom", 100), 80);
    EXPECT_EQ(litReglages(), std::vector<std::string>{"/a.pst"});
    EXPECT_EQ(litFichier(fichierIni),
              crlf("[Fichier]\nTikz=1\nMRU0=/a.pst\nLangue=en\n\n[Fenetre]\nApercu=1\nZoom=80\n\n"));
    ecritFichier(fichierIni, crlf("[Fenetre]\nZoom=60\n"));
    EXPECT_EQ(litEntierFenetre("Zoom", 100), 60);
}

// A file that is no settings at all is kept aside, whole, before a new one replaces it, and the
// host is told once; a second copy never replaces the first.
TEST_F(Reglages, FichierIncomprisGardeDeCote) {
    const std::string illisible = "this is not\r\nan ini file \x01\x02\r\n";
    ecritFichier(fichierIni, illisible);
    ecritFichier(fichierIni + ".bak", "older copy");
    ::ecritReglages({"/a.pst"});
    EXPECT_EQ(litFichier(fichierIni + ".bak"), "older copy");
    EXPECT_EQ(litFichier(fichierIni + ".bak2"), illisible);
    EXPECT_EQ(prendAvisReglages(), fichierIni + ".bak2");
    EXPECT_EQ(prendAvisReglages(), "");
    EXPECT_EQ(litFichier(fichierIni).rfind(crlf("[Fichier]\nTikz=0\n"), 0), 0u);

    ecritFichier(fichierIni, illisible);
    auto t = TTension::Create();
    t->EcritDefault();
    EXPECT_EQ(litFichier(fichierIni + ".bak3"), illisible);
    EXPECT_EQ(prendAvisReglages(), fichierIni + ".bak3");
}

// UTF-16 without its byte-order mark reads as 8-bit text with a zero byte beside each letter: it is
// kept aside, whole, before a setting changes, instead of getting UTF-8 lines among its own.
TEST_F(Reglages, Utf16SansMarqueGardeDeCote) {
    std::string utf16;
    for (const char c : crlf("[Fichier]\nTikz=0\n")) {
        utf16 += c;
        utf16 += '\0';
    }
    ecritFichier(fichierIni, utf16);
    modeTikz = true;
    ::ecritReglages({});
    EXPECT_EQ(litFichier(fichierIni), utf16);  // nothing changed: nothing written
    straight = true;
    ::ecritReglages({});
    EXPECT_EQ(litFichier(fichierIni + ".bak"), utf16);
    EXPECT_EQ(prendAvisReglages(), fichierIni + ".bak");
    EXPECT_EQ(litFichier(fichierIni).find('\0'), std::string::npos);
}

// A file that is no settings text gives no values either: read from it, they would be lost at the
// first write, which keeps the file aside and starts a new one, and the program would change its
// behaviour behind the user's back.
TEST_F(Reglages, FichierIncomprisNeDonneAucuneValeur) {
    std::string texte = crlf("[Tension]\nStraight=1\n");
    texte += std::string(3, '\0');
    ecritFichier(fichierIni, texte);
    straight = false;
    litReglages();
    EXPECT_FALSE(straight);
    ::ecritReglages({"/r/a.pst"});
    EXPECT_EQ(litFichier(fichierIni + ".bak"), texte);
    cacheReglages.reset();
    straight = false;
    litReglages();
    EXPECT_FALSE(straight);  // the same reading before and after the write
}

// An unreadable settings file (a folder in its place, or no permission) means no settings: start-up
// reports it once, constructors and diagrams take the fixed values, nothing is written over it.
TEST_F(Reglages, FichierIllisibleSansReglages) {
    sansPrivileges([this] {
        ecritReglages("[Masse]\nModele=2\nconnectingdot=0\n[Tension]\nlabelOffset=-3\n");
        fs::permissions(fichierIni, fs::perms::none);
        try {
            litReglages();
            ADD_FAILURE() << "an unreadable settings file went unreported";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.chemin(), fichierIni);
            EXPECT_EQ(e.raison(), std::strerror(EACCES));
        }
        EXPECT_NO_THROW(OuvreOctets(crlf("[D0]\n[M1]\n[V2]\nOD=0\nOF=1\n")));
        ASSERT_EQ(listeObjets.Count(), 3);
        EXPECT_EQ(static_cast<TMonopole*>(listeObjets[1])->ModeleM, mTerre);
        EXPECT_EQ(listeObjets[2]->LabelOffset, 0);
        EXPECT_NO_THROW(::ecritReglages({"/a.pst"}));
        EXPECT_THROW(TMonopole::Create()->EcritDefault(), ErreurFichier);
        fs::permissions(fichierIni, fs::perms::owner_read);
        EXPECT_EQ(litFichier(fichierIni),
                  crlf("[Masse]\nModele=2\nconnectingdot=0\n[Tension]\nlabelOffset=-3\n"));
    });
    fs::remove(fichierIni);
    fs::create_directory(fichierIni);
    EXPECT_THROW(litReglages(), ErreurFichier);
    EXPECT_EQ(TTension::Create()->LabelOffset, 0);
    EXPECT_NO_THROW(::ecritReglages({}));
    EXPECT_TRUE(fs::is_directory(fichierIni));
}

// Read once, then again only when the file changed: by the program's own write or anyone else's.
TEST_F(Reglages, RelusQuandLeFichierChange) {
    ecritReglages("[Tension]\nlabelOffset=-3\n");
    EXPECT_EQ(TTension::Create()->LabelOffset, -3);
    auto t = TTension::Create();
    t->LabelOffset = 2;
    t->EcritDefault();
    EXPECT_EQ(TTension::Create()->LabelOffset, 2);
    // A load and a save take the settings once for all their elements, and only while they run.
    OuvreOctets(crlf("[D0]\n[V1]\nOD=0\nOF=0\n"));
    EXPECT_EQ(listeObjets[1]->LabelOffset, 2);
    EXPECT_EQ(octetsDiagramme().find("LabelOffset"), std::string::npos);  // the default
    ecritFichier(fichierIni, crlf("[Tension]\nlabelOffset=5\nStraight=1\n"));  // another size
    EXPECT_EQ(TTension::Create()->LabelOffset, 5);
    fs::remove(fichierIni);
    EXPECT_EQ(TTension::Create()->LabelOffset, 0);  // gone: the fixed value
}

// Integers from the settings are brought into what the program can draw and write.
TEST_F(Reglages, DecalageHorsBornes) {
    for (const auto& [valeur, attendu] :
         {std::pair{"-2147483648", -6}, std::pair{"2147483647", 6}, std::pair{"-7", -6}, std::pair{"6", 6}}) {
        ecritReglages(std::string("[Tension]\nlabelOffset=") + valeur + "\n");
        EXPECT_EQ(TTension::Create()->LabelOffset, attendu) << valeur;
    }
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
TexteEn=Low-pass filter
[1]
Texte=sans nom
[2]
Nom=sous/ampli.pst
[11]
Nom=trop.pst
)"));
    const std::vector<TExemple> exemples = litExemples(dossier.string() + "/");
    ASSERT_EQ(exemples.size(), 2u);
    EXPECT_EQ(std::tie(exemples[0].index, exemples[0].nom, exemples[0].texte, exemples[0].texteAnglais),
              std::make_tuple(0, std::string("filtre.pst"), std::string("Filtre passe-bas"),
                              std::string("Low-pass filter")));
    // Without "Texte" the caption is the file name, in both languages.
    EXPECT_EQ(std::tie(exemples[1].index, exemples[1].nom, exemples[1].texte, exemples[1].texteAnglais),
              std::make_tuple(2, std::string("sous/ampli.pst"), std::string("sous/ampli.pst"),
                              std::string("sous/ampli.pst")));
}

}  // namespace
