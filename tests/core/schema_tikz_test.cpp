// The CircuiTikZ picture command end to end: opening, shapes, paths, closing.
#include "fixture.h"
#include "latex/latex.h"

namespace {

class SchemaTikz : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        puitsPressePapier = [this](const std::string& t) { texte = t; };
    }
    void TearDown() override {
        puitsPressePapier = nullptr;
        DocumentTest::TearDown();
    }
    std::string texte;
};

TEST_F(SchemaTikz, ResistanceSeule) {
    auto r = TDipole::Create(dR);
    r->FPointF = {100, 100};
    ajoute(std::move(r));
    schemaTikz();
    // The node coordinate carries its own spaces: two after \draw, and a padded end before " ;".
    EXPECT_EQ(texte, R"(\begin{tikzpicture}
\draw  (0,0.5) to [R,l=$R$]  (1,0.5)  ;
\end{tikzpicture})");
    EXPECT_TRUE(modeTikz);
    EXPECT_TRUE(listeLatex.empty());
}

TEST_F(SchemaTikz, SchemaVide) {
    schemaTikz();
    EXPECT_EQ(texte, "\\begin{tikzpicture}\n\\end{tikzpicture}");
    EXPECT_EQ(origineX, 1920);
    EXPECT_EQ(origineY, 0);
}

}  // namespace
