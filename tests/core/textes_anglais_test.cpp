// The editor's own messages in English: written as English writes, with no space before "?", ":",
// ";" or "!" (French puts one there), and in no French word (no accented letter). The windows'
// fixed texts are read on the widgets by the GUI test dialogue_mots_test.
#include <regex>
#include <string>
#include <vector>

#include "fixture.h"
#include "model/textes_dialogues.h"
#include "model/textes_editeur.h"

namespace {

class TextesAnglais : public DocumentTest {};

std::vector<std::string> messagesAnglais() {
    std::vector<std::string> m;
    for (const Tetat e : {eNone, eDeplace, eLienDebut, eLienFin, eAjoute, eDecale, eTensionDebut, eTensionFin,
                          eFrameDebut, eFrameFin})
        m.push_back(TexteAide(e));
    for (const TBordDecalage b :
         {TBordDecalage::gauche, TBordDecalage::haut, TBordDecalage::droite, TBordDecalage::bas})
        m.push_back(texteDecalageRefuse(b));
    for (const TTexteMenu& t : textesMenus) m.push_back(texteMenu(t.nom));
    const std::string f = "/d/a.pst";
    m.insert(m.end(), {texteAideRepos(),
                       texteBande(),
                       texteSelection(3),
                       texteSauverFichier(),
                       "a.pst" + texteNonTrouve(),
                       filtreFichiers(),
                       titreTexte(),
                       inviteTexte(),
                       texteErreurLecture(f, "no such file"),
                       texteErreurEcriture(f, "disk full"),
                       texteRemplacerFichier(f),
                       texteRemplacerAutreFichier("a", f, true),
                       texteRemplacerAutreFichier("a", f, false),
                       texteRemplacerAutreFichier("", f, false),
                       texteFichierChangeAvantSauvegarde(f),
                       texteFichierChangeRelire(f, true),
                       texteFichierChangeRelire(f, false),
                       texteReglagesGardes(f, f + ".1"),
                       texteCopieRestauree(f),
                       texteErreurExport("no element"),
                       texteFichierIntrouvable(f),
                       textePasUnDiagramme(f),
                       texteManuelAbsent(""),
                       texteManuelAbsent(f),
                       ligneVersion("0.1", "2027-01-01")});
    for (const char* l : aideAnglais) m.push_back(l);
    return m;
}

TEST_F(TextesAnglais, NoFrenchSpacingNorFrenchWord) {
    anglais = true;
    const std::regex espaceFrancaise(R"(\s[?:;!])");
    const std::regex lettreAccentuee("[\xc3][\x80-\xbf]");  // U+00C0 to U+00FF in UTF-8
    for (const std::string& m : messagesAnglais()) {
        EXPECT_FALSE(std::regex_search(m, espaceFrancaise)) << m;
        EXPECT_FALSE(std::regex_search(m, lettreAccentuee)) << m;
    }
}

// The same functions in French keep French typography: the test above reads the English variant.
TEST_F(TextesAnglais, FrenchKeepsItsSpaceBeforeTheMarks) {
    anglais = false;
    EXPECT_EQ(texteSauverFichier(), "Sauver le fichier ?");
    EXPECT_EQ(texteErreurLecture("/d/a.pst", "absent"), "Impossible de lire le fichier /d/a.pst : absent");
    anglais = true;
    EXPECT_EQ(texteSauverFichier(), "Save the file?");
    EXPECT_EQ(texteErreurLecture("/d/a.pst", "absent"), "Cannot read the file /d/a.pst: absent");
}

}  // namespace
