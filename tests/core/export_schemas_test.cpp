// Every diagram shipped with the sources (test diagrams and examples), exported in both dialects the
// way voltaro-export does it after the editor's paint, checked for what makes a compiled picture
// differ from the drawing whatever the element: a PSTricks node name declared at two points (the later
// \pnode wins and moves whatever used the earlier one), and a coordinate at the page corner where no
// element is (an end without a node, drawn from the origin).
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "display/canvas.h"
#include "display/scene.h"
#include "fixture.h"
#include "latex/latex.h"
#include "persistence/diagramme.h"

namespace {

class ExportSchemasTest : public DocumentTest {
protected:
    void TearDown() override {
        puitsPressePapier = nullptr;
        DocumentTest::TearDown();
    }

    // Opens the diagram, paints it as the editor does, and answers the picture of the dialect.
    std::string exporte(const std::filesystem::path& chemin, bool tikz) {
        reinitialiseDocument();
        modeTikz = tikz;
        OuvreFichier(chemin.string());
        TCanvasMuet muet(840, 1160);
        DessineSchema(muet, nullptr);
        canvasCourant = nullptr;
        std::string texte;
        puitsPressePapier = [&texte](const std::string& t) { texte = t; };
        if (tikz)
            schemaTikz();
        else
            schemaPST();
        return texte;
    }
};

std::vector<std::filesystem::path> schemas() {
    std::vector<std::filesystem::path> r;
    for (const char* dossier : {VOLTARO_TEST_DATA, VOLTARO_TEST_DATA "/../../examples/Exemples"}) {
        for (const auto& e : std::filesystem::directory_iterator(dossier))
            if (e.path().extension() == ".pst") r.push_back(e.path());
    }
    std::sort(r.begin(), r.end());
    return r;
}

// Whether some element of the diagram, or a point it draws, is at the page corner.
bool elementAuCoin() {
    const auto auCoin = [](TPointF p) { return p.X == 0 && p.Y == 0; };
    for (const TObjet* o : listeObjets) {
        if (o->genreObjet() != Un_lien && auCoin(o->Point())) return true;
        for (int i = 1; i <= o->Nbornes; ++i)
            if (auCoin(o->getBorne(i))) return true;
        if (const auto* f = dynamic_cast<const TFrame*>(o);
            f != nullptr && (auCoin(f->Debut) || auCoin(f->Fin)))
            return true;
    }
    return false;
}

TEST_F(ExportSchemasTest, UnNomUnPointEtRienAuCoinSansElement) {
    const auto liste = schemas();
    ASSERT_GE(liste.size(), 20u);  // both folders were read
    for (const auto& chemin : liste) {
        SCOPED_TRACE(chemin.filename().string());
        for (const bool tikz : {false, true}) {
            const std::string texte = exporte(chemin, tikz);
            ASSERT_FALSE(texte.empty());
            const std::string coin = pointLatex(pointOrigine);
            if (!elementAuCoin()) {
                EXPECT_EQ(texte.find(coin), std::string::npos)
                    << (tikz ? "TikZ" : "PSTricks") << " draws at " << coin << ":\n"
                    << texte;
            }
            if (tikz) continue;
            // The origin node is never declared: naming it draws from the corner as well.
            EXPECT_EQ(texte.find("(O)"), std::string::npos) << texte;
            std::map<std::string, std::string> declares;  // name -> point
            std::istringstream lignes(texte);
            std::string ligne;
            while (std::getline(lignes, ligne)) {
                if (!ligne.starts_with("\\pnode ")) continue;
                const std::size_t accolade = ligne.find(" {");
                const std::string point = ligne.substr(7, accolade - 7);
                const std::string nom = ligne.substr(accolade + 2, ligne.size() - accolade - 3);
                const auto it = declares.emplace(nom, point).first;
                EXPECT_EQ(it->second, point) << "node " << nom << " declared at two points";
            }
        }
    }
}

}  // namespace
