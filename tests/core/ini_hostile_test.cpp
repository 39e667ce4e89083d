// The ini text layer against files made to hurt: a key repeated without end between kept lines, and
// more sections than a file may make the program build.
#include <string>

#include "fixture.h"
#include "persistence/inifile.h"

namespace {

namespace fs = std::filesystem;

TMemIniFile charge(const std::string& texte) {
    return TMemIniFile::depuisOctets(texte);
}

// One key repeated between lines without "=", as a hand-made or hostile file may hold: the first
// of each name counts, the others are kept as they were, and a write changes the first in place.
TEST_F(DocumentTest, CleRepeteeEntreDesLignesGardees) {
    std::string texte = "[D0]\r\nX=1\r\n";
    for (int i = 0; i < 1000; ++i) texte += i % 2 == 0 ? "X=" + std::to_string(i + 2) + "\r\n" : "ligne\r\n";
    const std::string suite = "Y=3\r\nx=9\r\n\r\n";
    TMemIniFile F = charge(texte + suite);
    EXPECT_EQ(F.ReadInteger("D0", "X", -1), 1);
    EXPECT_EQ(F.ReadInteger("D0", "Y", -1), 3);
    EXPECT_EQ(F.octets(), texte + suite);
    F.WriteInteger("D0", "x", 5);
    F.WriteInteger("D0", "Z", 6);
    EXPECT_EQ(F.octets(), "[D0]\r\nX=5\r\n" + texte.substr(11) + "Y=3\r\nx=9\r\nZ=6\r\n\r\n");
}

// A file of bare headers, a few bytes each, would make as many elements as its size allows: beyond
// the most sections read, the file is refused by name, with the reason.
TEST_F(DocumentTest, NombreDeSectionsBorne) {
    std::string texte;
    for (std::size_t i = 0; i < sectionsMaximalesLues; ++i) texte += "[N" + std::to_string(i) + "]\n";
    texte += "[N0]\n";  // a repeated section makes nothing
    EXPECT_EQ(charge(texte).NombreSections(), sectionsMaximalesLues);
    const fs::path chemin = dossier / "entetes.pst";
    ecritFichier(chemin, texte + "[Z]\n");
    try {
        const TMemIniFile F(chemin.string());
        ADD_FAILURE() << "read " << F.NombreSections() << " sections";
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(e.chemin(), chemin.string());
        EXPECT_EQ(e.raison(), "more than 1000000 sections or elements, the most the program reads");
    }
}

}  // namespace
