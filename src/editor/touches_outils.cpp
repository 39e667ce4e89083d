// One key for each of the common tools: a Tools menu whose items press the tool's button, so a key
// does exactly what a click on the button does, and the key named in the button's tool tip.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <array>

#include "editor/voltarou.h"
#include "model/textes_editeur.h"

namespace {
struct TToucheOutil {
    const char* bouton;
    const char* touche;
    const char* action;
};
// Letters of the English names, which the symbols on the buttons use too; U for the voltage arrow,
// the letter of a voltage in both languages. The wire keeps F2 beside its letter.
constexpr std::array<TToucheOutil, 10> touchesOutils{{
    {"ResistanceBtn", "R", "OutilResistanceItem"},
    {"ToolButton2", "C", "OutilCondensateurItem"},
    {"ToolButton3", "L", "OutilInductanceItem"},
    {"ToolButton5", "D", "OutilDiodeItem"},
    {"ToolButton4", "V", "OutilGenerateurItem"},
    {"MasseBtn", "G", "OutilMasseItem"},
    {"LienBtn", "W", "OutilLienItem"},
    {"TensionBtn", "U", "OutilTensionItem"},
    {"TexteBtn", "T", "OutilTexteItem"},
    {"NoeudBtn", "N", "OutilNoeudItem"},
}};
}  // namespace

void TVoltaroMainForm::construitTouchesOutils() {
    OutilsMenu = new QMenu(QString::fromStdString(texteMenu("OutilsMenu")), this);
    OutilsMenu->menuAction()->setObjectName("OutilsMenu");
    menuBar()->insertMenu(LatexItem->menuAction(), OutilsMenu);
    for (const TToucheOutil& t : touchesOutils) {
        QToolButton* b = bouton(t.bouton);
        if (b == nullptr) continue;
        QAction* a = OutilsMenu->addAction(QString());
        a->setObjectName(t.action);
        a->setShortcut(QKeySequence(QString::fromLatin1(t.touche)));
        connect(a, &QAction::triggered, b, [b] { b->click(); });
    }
    traduitTouchesOutils();
}

void TVoltaroMainForm::traduitTouchesOutils() {
    // The tool tips were just set to the tool's name; the menu item takes that name as well.
    for (const TToucheOutil& t : touchesOutils) {
        QToolButton* b = bouton(t.bouton);
        if (b == nullptr) continue;
        QString nom = b->toolTip();
        const qsizetype fin = nom.lastIndexOf(QLatin1String(" ("));
        if (fin >= 0) nom.truncate(fin);
        if (auto* a = findChild<QAction*>(t.action)) a->setText(nom);
        b->setToolTip(nom + QStringLiteral(" (") + QString::fromLatin1(t.touche) +
                      (b == LienBtn ? QStringLiteral(", F2)") : QStringLiteral(")")));
    }
}
