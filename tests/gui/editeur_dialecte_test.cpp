// The editor's dialect changes through the dialect switch alone: copying the other dialect's picture
// leaves it, and copies the same text as after switching to that dialect.
#include <QClipboard>
#include <algorithm>
#include <filesystem>

#include "editeur_fixture.h"

namespace {

using DialecteTest = EditeurTest;

TEST_F(DialecteTest, CopyingTheOtherDialectLeavesTheEditorsDialect) {
    // Every example, and the test diagrams of every kind, turned and stretched.
    std::vector<std::string> fichiers;
    for (const char* d : {"/examples/Exemples", "/tests/data"})
        for (const auto& e : std::filesystem::directory_iterator(std::string(VOLTARO_SOURCE_DIR) + d))
            if (e.path().extension() == ".pst") fichiers.push_back(e.path().string());
    std::sort(fichiers.begin(), fichiers.end());
    ASSERT_GE(fichiers.size(), 40u);
    for (const std::string& fichier : fichiers) {
        SCOPED_TRACE(fichier);
        if (!fenetre->OuvreFichier(fichier)) continue;  // the unreadable ones of the file tests
        const auto copie = [this](QAction* commande) {
            QApplication::clipboard()->clear();
            commande->trigger();
            peint();
            return QApplication::clipboard()->text();
        };
        // What each dialect copies when it is the editor's.
        fenetre->TikzItem->trigger();
        peint();
        const QString tikz = copie(fenetre->SchemaTikzMenu);
        fenetre->PstItem->trigger();
        peint();
        const QString pst = copie(fenetre->SchemaPstMenu);
        ASSERT_TRUE(pst.contains("\\begin{pspicture}"));
        ASSERT_TRUE(tikz.contains("\\begin{circuitikz}") || tikz.contains("\\begin{tikzpicture}"));

        EXPECT_EQ(copie(fenetre->SchemaTikzMenu), tikz);
        EXPECT_FALSE(modeTikz);
        EXPECT_TRUE(fenetre->PstItem->isChecked());
        fenetre->TikzItem->trigger();
        peint();
        EXPECT_EQ(copie(fenetre->SchemaPstMenu), pst);
        EXPECT_TRUE(modeTikz);
        EXPECT_TRUE(fenetre->TikzItem->isChecked());
        fenetre->PstItem->trigger();
    }
}

}  // namespace
