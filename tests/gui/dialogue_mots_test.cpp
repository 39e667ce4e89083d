// The English interface in the words of circuit tools: over the main window (menus, tool bars, the
// shipped examples) and every options box, no text keeps a word replaced for being French or
// unclear, none puts a space before "?", ":", ";" or "!" as French does, and no two entries of one list
// (a list box, a menu, a tool bar, a group of choices) share a name.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <map>

#include "dialogs/AboutU.h"
#include "dialogs/aideU.h"
#include "dialogs/carrefourU.h"
#include "dialogs/dipoleU.h"
#include "dialogs/masseU.h"
#include "dialogs/quadripoleU.h"
#include "dialogs/tensionU.h"
#include "dialogs/tripoleU.h"
#include "dialogue_outils.h"
#include "editeur_fixture.h"

namespace {

// Words the English interface once showed: French, or not what users of circuit tools say.
const QStringList motsRemplaces{"Bipole",
                                "Tripole",
                                "Quadrupole",
                                "Coupler 2",
                                "Target",
                                "Insert in name",
                                "Current value as default",
                                "french",
                                "bodydiode",
                                "power supply",
                                "Invert +-",
                                "lowpass",
                                "notch filter",
                                "Mcc"};

// The texts a window shows, and its lists: each list's entries under the list's name.
struct Releve {
    QStringList textes;
    std::map<QString, QStringList> listes;
};

void ajouteMenu(const QMenu& menu, const QString& nom, Releve& r) {
    QStringList& entrees = r.listes["menu " + nom];
    for (QAction* a : menu.actions()) {
        if (a->isSeparator() || !a->isVisible() || a->text().isEmpty()) continue;
        entrees << a->text();
        r.textes << a->text();
        if (a->menu() != nullptr) ajouteMenu(*a->menu(), nom + "/" + a->text(), r);
    }
}

Releve releve(QWidget& fenetre) {
    Releve r;
    r.textes << fenetre.windowTitle();
    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&fenetre) && !qobject_cast<QMenu*>(w)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            r.textes << l->text();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            r.textes << b->text();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            r.textes << g->title();
            QStringList& choix = r.listes["group " + g->objectName()];
            for (QAbstractButton* b : g->findChildren<QAbstractButton*>())
                if (b->isVisibleTo(g) && !b->text().isEmpty()) choix << b->text();  // a compass has none
        } else if (auto* liste = qobject_cast<QListWidget*>(w)) {
            QStringList& entrees = r.listes["list " + liste->objectName()];
            for (int i = 0; i < liste->count(); ++i)
                if (!liste->item(i)->isHidden()) entrees << liste->item(i)->text();
            r.textes << entrees;
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            r.textes << memo->toPlainText().split('\n');
        } else if (auto* barre = qobject_cast<QToolBar*>(w)) {
            QStringList& outils = r.listes["tool bar " + barre->objectName()];
            for (QToolButton* b : barre->findChildren<QToolButton*>())
                if (b->isVisibleTo(barre) && !b->text().isEmpty() &&
                    b->objectName() != "qt_toolbar_ext_button")
                    outils << b->text();
        }
    }
    if (auto* principale = qobject_cast<QMainWindow*>(&fenetre)) {
        for (QAction* a : principale->menuBar()->actions()) {
            if (a->menu() == nullptr || !a->isVisible()) continue;
            r.listes["menu bar"] << a->text();
            r.textes << a->text();
            ajouteMenu(*a->menu(), a->text(), r);
        }
    }
    return r;
}

// What is wrong with the English texts of one window: replaced words, French spacing, two entries
// of one list under one name.
QStringList fautes(const Releve& r) {
    QStringList f;
    static const QRegularExpression espaceFrancaise(R"(\s[?:;!])");
    for (const QString& t : r.textes) {
        for (const QString& mot : motsRemplaces)
            if (t.contains(mot)) f << "\"" + t + "\" says \"" + mot + "\"";
        if (t.contains(espaceFrancaise)) f << "\"" + t + "\" has a space before a mark";
    }
    for (const auto& [nom, entrees] : r.listes)
        for (int i = 0; i < entrees.size(); ++i)
            if (entrees.indexOf(entrees[i]) != i) f << nom + " has \"" + entrees[i] + "\" twice";
    return f;
}

class Mots : public EditeurTest {
protected:
    // Shows the box on the element in English and reads it.
    template <typename Boite, typename Element>
    QStringList fautesDe(Boite& boite, Element* element) {
        boite.objetCourant = element;
        boite.show();
        QApplication::processEvents();
        QStringList f = fautes(releve(boite));
        boite.done(resultatAbandon);
        return f;
    }
};

TEST_F(Mots, EnglishInterfaceSaysWhatCircuitToolsSay) {
    fenetre->dossierExemples = std::string(VOLTARO_SOURCE_DIR) + "/examples/Exemples/";
    fenetre->ConstruitExemples();
    const Releve francais = releve(*fenetre);
    fenetre->EnglishMenu->trigger();
    ASSERT_TRUE(anglais);

    QStringList f;
    const auto note = [&f](const char* ou, const QStringList& fautesIci) {
        for (const QString& faute : fautesIci) f << QString(ou) + ": " + faute;
    };
    note("main window", fautes(releve(*fenetre)));
    // Each example's caption is English, none its French one.
    for (QAction* a : fenetre->exemplesItems) {
        if (!a->isVisible()) continue;
        if (francais.textes.contains(a->text())) f << "example \"" + a->text() + "\" is the French caption";
    }

    TDipoleDlg dipole;
    TTripoleDlg tripole;
    TQuadripoleDlg quadripole;
    TMasseDlg masse;
    TTensionDlg tension;
    TCarrefourDlg carrefour;
    TCarrefour* noeud = ajoute(TCarrefour::Create());
    TCarrefour* autre = ajoute(TCarrefour::Create());
    autre->SetPosition(200, 100);
    TTension* fleche = ajoute(TTension::Create());
    fleche->Debut = noeud;
    fleche->Fin = autre;
    fleche->BorneDebut = fleche->BorneFin = 1;
    note("dipole", fautesDe(dipole, ajoute(TDipole::Create(dFilter))));
    // The op-amp shows its own options, the transistor its technologies, the switch its positions.
    for (const gTripole modele : {AO, tnpn, tSwitch, tMixer})
        note("tripole", fautesDe(tripole, ajoute(TTripole::Create(modele))));
    // The two-port models are named by dialect.
    for (const bool tikz : {false, true}) {
        modeTikz = tikz;
        note("two-port", fautesDe(quadripole, ajoute(TQuadripole::Create(qTransfo))));
    }
    note("ground", fautesDe(masse, ajoute(TMonopole::Create())));
    note("voltage", fautesDe(tension, fleche));
    note("node", fautesDe(carrefour, noeud));
    TAboutBox apropos;
    apropos.show();
    note("about", fautes(releve(apropos)));
    apropos.done(resultatAbandon);
    TAideDlg aide;
    aide.show();
    note("help", fautes(releve(aide)));
    aide.done(resultatAbandon);
    EXPECT_TRUE(f.isEmpty()) << f.join('\n').toStdString();
}

// A new DC motor is named by the letter of its symbol in English, as the dipole box proposes it.
TEST_F(Mots, NewMotorTakesTheEnglishName) {
    fenetre->EnglishMenu->trigger();
    TObjet* moteur = pose("MoteurBtn", 300, 200);
    ASSERT_NE(moteur, nullptr);
    EXPECT_EQ(moteur->Fnom, "M");
    TDipoleDlg boite;
    boite.objetCourant = static_cast<TDipole*>(moteur);
    boite.show();
    choisit(boite.GenreLB, dR);
    choisit(boite.GenreLB, dMotor);
    EXPECT_EQ(boite.NomEdit->text(), QString("M"));
    boite.done(resultatAbandon);
    fenetre->FrenchMenu->trigger();
    EXPECT_EQ(pose("MoteurBtn", 500, 200)->Fnom, "Mcc");
}

}  // namespace
