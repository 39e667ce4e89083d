// The drawing surface and the tool bars with the dialect symbols: the View menu's simple-symbols
// choice and its memory, and tool buttons that each show and name their own model.
#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QSet>
#include <QToolBar>

#include "editeur_fixture.h"
#include "model/affichage.h"
#include "persistence/inifile.h"

namespace {

QImage imageSurface(QWidget* w) {
    return w->grab().toImage();
}

QList<QToolButton*> boutonsOutils(TVoltaroMainForm& f) {
    QList<QToolButton*> r;
    for (QToolBar* barre : f.barres)
        for (QToolButton* b : barre->findChildren<QToolButton*>())
            if (b->objectName() != QLatin1String("qt_toolbar_ext_button")) r << b;
    return r;
}

}  // namespace

using SymbolesOutils = EditeurTest;

// The View menu swaps the dialect symbols for the sketches and back; the choice is written with the
// settings at closing and read back by the next session.
TEST_F(SymbolesOutils, SymbolesSimplesDansLeMenuAffichageEtRetenus) {
    ASSERT_NE(fenetre->SymbolesSimplesItem, nullptr);
    EXPECT_FALSE(fenetre->SymbolesSimplesItem->isChecked()) << "off by default";
    EXPECT_EQ(fenetre->AffichageMenu->title(), QString::fromUtf8("Affichage"));
    pose("ResistanceBtn", 200, 200);
    touche(Qt::Key_Escape);
    const QImage dialecte = imageSurface(surface());
    fenetre->SymbolesSimplesItem->trigger();
    EXPECT_TRUE(symbolesSimples);
    peint();
    const QImage simple = imageSurface(surface());
    EXPECT_NE(dialecte, simple);
    fenetre->fichierModifie = false;
    fenetre->close();
    EXPECT_TRUE(TMemIniFile(fichierIni).ReadBool("Affichage", "SymbolesSimples", false));

    fenetre->fichierModifie = false;
    fenetre.reset();
    symbolesSimples = false;
    fenetre = std::make_unique<TVoltaroMainForm>(std::make_unique<TQuestionsScriptees>());
    EXPECT_TRUE(symbolesSimples);
    EXPECT_TRUE(fenetre->SymbolesSimplesItem->isChecked());
    fenetre->SymbolesSimplesItem->trigger();
    EXPECT_FALSE(symbolesSimples);
}

// Every tool shows its own symbol, in both dialects and as sketches, and names its model in the
// interface language; the two switch tools have captions that tell them apart.
TEST_F(SymbolesOutils, ChaqueOutilASonIconeEtSaBulle) {
    for (const bool simples : {false, true}) {
        for (const bool tikz : {true, false}) {
            symbolesSimples = simples;
            modeTikz = tikz;
            fenetre->rafraichitIcones();
            QSet<QByteArray> vues;
            for (QToolButton* b : boutonsOutils(*fenetre)) {
                const QImage image = b->icon().pixmap(QSize(20, 20), 1.0).toImage();
                ASSERT_FALSE(image.isNull()) << b->objectName().toStdString();
                const QByteArray octets(reinterpret_cast<const char*>(image.constBits()),
                                        static_cast<qsizetype>(image.sizeInBytes()));
                if (simples) continue;  // some sketches are shared by design (a box with a word)
                EXPECT_FALSE(vues.contains(octets)) << b->objectName().toStdString() << " tikz=" << tikz;
                vues.insert(octets);
                // Drawn for dense screens too, not stretched.
                const QPixmap double_ = b->icon().pixmap(QSize(20, 20), 2.0);
                EXPECT_EQ(double_.devicePixelRatio(), 2.0);
                EXPECT_EQ(double_.width(), 40);
            }
        }
    }
    QSet<QString> bulles;
    for (QToolButton* b : boutonsOutils(*fenetre)) {
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
        bulles.insert(b->toolTip());
    }
    EXPECT_EQ(bulles.size(), boutonsOutils(*fenetre).size()) << "one model per tool";
    EXPECT_EQ(fenetre->bouton("ResistanceBtn")->toolTip(), QString::fromUtf8("Résistance (R)"));
    EXPECT_NE(fenetre->bouton("ToolButton6")->text(), fenetre->bouton("InterBtn")->text());
    fenetre->EnglishMenu->trigger();
    EXPECT_EQ(fenetre->bouton("ResistanceBtn")->toolTip(), QString::fromUtf8("Resistor (R)"));
    EXPECT_EQ(fenetre->bouton("ToolButton6")->text(), QString::fromUtf8("Switch"));
    EXPECT_EQ(fenetre->bouton("InterBtn")->text(), QString::fromUtf8("Changeover"));
    EXPECT_EQ(fenetre->AffichageMenu->title(), QString::fromUtf8("View"));
    EXPECT_EQ(fenetre->SymbolesSimplesItem->text(), QString::fromUtf8("Simple symbols"));
}
