// The View menu's grid items: whether the surface shows the grid and at what step, kept in the
// settings. The diagram's own grid, where elements snap and which the file and exports know, stays
// the half centimetre whatever is shown.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <array>

#include "editor/voltarou.h"
#include "model/textes_editeur.h"
#include "persistence/erreur_fichier.h"
#include "persistence/reglages.h"

namespace {
constexpr const char* cleGrille = "Grille";        // 1 shown, 0 hidden
constexpr const char* clePasGrille = "PasGrille";  // model pixels

struct TPasGrille {
    const char* nom;
    int pas;
};
constexpr std::array<TPasGrille, 3> pasGrille{
    {{"PasGrille20", 20}, {"PasGrille40", 40}, {"PasGrille80", 80}}};
}  // namespace

void TVoltaroMainForm::construitGrille() {
    AffichageMenu->addSeparator();
    GrilleItem = AffichageMenu->addAction(QString::fromStdString(texteMenu("GrilleItem")));
    GrilleItem->setObjectName("GrilleItem");
    GrilleItem->setCheckable(true);
    GrilleItem->setChecked(true);
    connect(GrilleItem, &QAction::toggled, this, [this](bool visible) {
        grilleEcran.visible = visible;
        PaintBox->update();
    });
    PasGrilleMenu = AffichageMenu->addMenu(QString::fromStdString(texteMenu("PasGrilleMenu")));
    PasGrilleMenu->menuAction()->setObjectName("PasGrilleMenu");
    auto* groupe = new QActionGroup(PasGrilleMenu);
    for (std::size_t i = 0; i < pasGrille.size(); ++i) {
        QAction* a = PasGrilleMenu->addAction(QString::fromStdString(texteMenu(pasGrille[i].nom)));
        a->setObjectName(pasGrille[i].nom);
        a->setCheckable(true);
        a->setChecked(pasGrille[i].pas == grilleEcran.pas);
        a->setActionGroup(groupe);
        const int pas = pasGrille[i].pas;
        connect(a, &QAction::triggered, this, [this, pas] { choisitPasGrille(pas); });
        pasGrilleItems.at(i) = a;
    }
}

void TVoltaroMainForm::choisitPasGrille(int pas) {
    grilleEcran.pas = pas;
    for (std::size_t i = 0; i < pasGrille.size(); ++i)
        pasGrilleItems.at(i)->setChecked(pasGrille[i].pas == pas);
    PaintBox->update();
}

void TVoltaroMainForm::montreGrilleMemorisee() {
    TGrilleEcran g;
    try {
        g.visible = litEntierFenetre(cleGrille, 1) != 0;
        g.pas = litEntierFenetre(clePasGrille, g.pas);
    } catch (const ErreurFichier&) {
        // The settings file was already reported unreadable at start-up: the centimetre grid.
    }
    // A step no menu item offers (a hand-edited file) is the centimetre.
    bool connu = false;
    for (const TPasGrille& p : pasGrille) connu = connu || p.pas == g.pas;
    if (!connu) g.pas = TGrilleEcran{}.pas;
    GrilleItem->setChecked(g.visible);
    choisitPasGrille(g.pas);
}

void TVoltaroMainForm::memoriseGrille() {
    try {
        // Unchanged, it is not written: a file whose settings did not change stays as it was.
        if ((litEntierFenetre(cleGrille, 1) != 0) == grilleEcran.visible &&
            litEntierFenetre(clePasGrille, TGrilleEcran{}.pas) == grilleEcran.pas)
            return;
    } catch (const ErreurFichier&) {
        return;  // an unreadable settings file was reported at start-up and is left as it is
    }
    ecritEntierFenetre(cleGrille, grilleEcran.visible ? 1 : 0);
    ecritEntierFenetre(clePasGrille, grilleEcran.pas);
}
