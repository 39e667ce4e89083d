// A settings file the program did not write (another program's, or one written by hand with its own
// line ends and spacing): kept byte for byte while no setting changes; copied aside as it was, with
// its mode, and the user told once, before a changed setting rewrites it in the program's form. A
// file the program wrote itself is rewritten without a copy.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fixture.h"
#include "model/affichage.h"
#include "persistence/reglages.h"

namespace {

namespace fs = std::filesystem;

void ecrit(const std::string& chemin, const std::string& octets) {
    std::ofstream(chemin, std::ios::binary) << octets;
}

std::string lit(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A start: the file read as the program starts, the reading kept from any earlier run dropped.
std::vector<std::string> demarre() {
    cacheReglages.reset();
    return litReglages();
}

struct Etranger {
    const char* nom;
    std::string octets;
};

const Etranger etrangers[] = {
    {"FinsDeLigneUnix", "[Fichier]\nTikz=0\nMRU0=/a.pst\n\n[Fenetre]\nZoom=150\n"},
    {"SansLigneVide", "[Fichier]\r\nTikz=0\r\nMRU0=/a.pst\r\n[Tension]\r\nStraight=0\r\n"},
    {"EspacesEtCommentaires", "; mine\r\n[Fichier]\r\nTikz = 0\r\nMRU0=/a.pst\r\n\r\n"},
    {"MarqueUtf8", "\xEF\xBB\xBF[Fichier]\nTikz=0\nMRU0=/\xC3\xA9t\xC3\xA9.pst\n"},
};

class ReglagesEtrangers : public DocumentTest, public ::testing::WithParamInterface<Etranger> {};

TEST_P(ReglagesEtrangers, GardeLOriginalAvantLaPremiereModification) {
    const std::string& original = GetParam().octets;
    ecrit(fichierIni, original);
    ::chmod(fichierIni.c_str(), 0600);
    const std::string copie = fichierIni + ".bak";

    // Started and closed with no setting changed: nothing is written.
    std::vector<std::string> recents = demarre();
    ASSERT_EQ(recents,
              std::vector<std::string>{GetParam().nom == std::string("MarqueUtf8") ? "/été.pst" : "/a.pst"});
    ::ecritReglages(recents);
    EXPECT_EQ(lit(fichierIni), original);
    EXPECT_FALSE(fs::exists(copie));
    EXPECT_EQ(prendTexteAvisReglages(), "");

    // A setting changed: the original first goes aside, whole and as private as it was.
    recents = demarre();
    straight = !straight;
    ::ecritReglages(recents);
    EXPECT_EQ(lit(copie), original);
    struct stat etat {};
    ASSERT_EQ(::stat(copie.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    const std::string avis = prendTexteAvisReglages();
    EXPECT_NE(avis.find(copie), std::string::npos) << avis;
    EXPECT_EQ(prendTexteAvisReglages(), "") << "said once";
    const bool voulu = straight;
    straight = !voulu;
    EXPECT_EQ(demarre(), recents);
    EXPECT_EQ(straight, voulu);
    EXPECT_FALSE(modeTikz);

    // The file is the program's now: a second change, even after a restart, copies nothing more.
    straight = !straight;
    ::ecritReglages(recents);
    demarre();
    straight = !straight;
    ::ecritReglages(recents);
    EXPECT_EQ(lit(copie), original);
    EXPECT_FALSE(fs::exists(copie + "2"));
    EXPECT_EQ(prendTexteAvisReglages(), "");
}

INSTANTIATE_TEST_SUITE_P(Fichiers, ReglagesEtrangers, ::testing::ValuesIn(etrangers),
                         [](const ::testing::TestParamInfo<Etranger>& i) {
                             return std::string(i.param.nom);
                         });

// A file the program wrote is changed without a copy, at a later start too; replaced by another
// program's version while the program runs, it is copied again before the next change.
TEST_F(DocumentTest, UnFichierDuProgrammeNEstPasCopie) {
    ::ecritReglages({"/a.pst"});
    ASSERT_TRUE(fs::exists(fichierIni));
    EXPECT_EQ(prendTexteAvisReglages(), "");
    std::vector<std::string> recents = demarre();
    straight = !straight;
    ::ecritReglages(recents);
    auto masse = TMonopole::Create();
    masse->EcritDefault();
    EXPECT_FALSE(fs::exists(fichierIni + ".bak"));
    EXPECT_EQ(prendTexteAvisReglages(), "");

    // Replaced while the program runs: the change is noticed, and the new file is another's.
    const std::string autre = "[Fichier]\nTikz=1\nMRU0=/b.pst\n";
    ecrit(fichierIni, autre);
    recents = litReglages();
    ASSERT_EQ(recents, std::vector<std::string>{"/b.pst"});
    straight = !straight;
    ::ecritReglages(recents);
    EXPECT_EQ(lit(fichierIni + ".bak"), autre);
}

// The copy is told even when another write comes before the host asks, as a stored default does
// when a dialog closes.
TEST_F(DocumentTest, LAvisSurvitAUneAutreEcriture) {
    const std::string original = "[Fichier]\nTikz=0\n";
    ecrit(fichierIni, original);
    const std::vector<std::string> recents = demarre();
    straight = !straight;
    ::ecritReglages(recents);
    auto masse = TMonopole::Create();
    masse->EcritDefault();
    EXPECT_EQ(lit(fichierIni + ".bak"), original);
    EXPECT_NE(prendTexteAvisReglages().find(fichierIni + ".bak"), std::string::npos);
}

}  // namespace
