// Every window in both languages, in one pass: French, then English, then French again. Going back
// restores every text; under English no French text is left, except the words both languages write
// alike (the allow-list); and in each language every shown text is read whole: no label, button,
// list row or caption is cut or needs scrolling sideways.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <map>
#include <set>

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

// Texts that are the same word in French and English: names of parts, dialects and marks.
const std::set<QString> memesDansLesDeuxLangues{
    "",
    "French",      // the language menu names each language in English in both
    "100 %",       // the zoom in the status bar
    titreVersion,  // the product name
    "OK",
    "R",
    "L",
    "C",
    "Diode",
    "Zener",
    "GTO",
    "Quartz",
    "LED",
    "NOT",
    "NAND",
    "AND",
    "NOR",
    "OR",
    "XOR",
    "NPN",
    "PNP",
    "VCO",
    "Vac",
    "Varicap",
    "Photodiode",
    "Transistor",
    "Photo",
    "Chassis",
    "Mixer",
    "PSTricks",
    "Tikz",
    "TikZ",
    "PDF...",
    "SVG...",
    "PNG...",
    "Latex",
    "LaTeX",  // a heading of the help
    "Voltaro",
    "Pot.",
    "Source",
    "Angle",
    "Language",
    "Français",
    "English",
    "FET",
    "MOS",
    "IGBT",
    "Opto-C",
    "+",
    "-",
    "?",
    "Version",
    "Position",
    "Variable",
    // Options named after the LaTeX packages' own English keys, in both languages.
    "zigzag style",
    "ZigZag style",
};

// One shown text, named by where it is: the widget, and the row for lists.
using Textes = std::map<QString, QString>;

QString nomDe(const QObject* o) {
    QString nom = o->objectName();
    if (nom.isEmpty()) nom = o->metaObject()->className();
    for (const QObject* p = o->parent(); p != nullptr && p->parent() != nullptr; p = p->parent())
        nom =
            (p->objectName().isEmpty() ? QString(p->metaObject()->className()) : p->objectName()) + "/" + nom;
    return nom;
}

// Every fixed text of the window and its children, and the failures of a text that is cut.
Textes releve(QWidget& fenetre, QStringList& coupes) {
    Textes t;
    const QFontMetrics fm(fenetre.font());
    t["title"] = fenetre.windowTitle();
    // A caption needs room beside the window's buttons, about 120 pixels on common desktops.
    if (fm.horizontalAdvance(fenetre.windowTitle()) + 120 > fenetre.width() &&
        qobject_cast<QDialog*>(&fenetre))
        coupes << "title \"" + fenetre.windowTitle() + "\" in " + QString::number(fenetre.width()) + " px";
    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        const QString nom = nomDe(w);
        const bool vu = w->isVisibleTo(&fenetre) && !qobject_cast<QMenu*>(w);
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->pixmap().isNull()) t[nom] = l->text();
            if (vu && !l->wordWrap() && l->textFormat() != Qt::RichText) {
                for (const QString& ligne : l->text().split('\n'))
                    if (l->fontMetrics().horizontalAdvance(ligne) > l->contentsRect().width())
                        coupes << nom + " \"" + ligne + "\"";
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const bool outil = qobject_cast<QToolButton*>(w) != nullptr;
            if (outil && b->text().isEmpty()) continue;
            t[nom] = b->text();
            // Tool buttons share their bar's width: that the bars fit is checked with the menus.
            if (vu && !outil && b->sizeHint().width() > b->width()) coupes << nom + " \"" + b->text() + "\"";
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            t[nom] = g->title();
            if (vu && g->fontMetrics().horizontalAdvance(g->title()) + 16 > g->width())
                coupes << nom + " \"" + g->title() + "\"";
        } else if (auto* liste = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < liste->count(); ++i) {
                t[nom + "#" + QString::number(i)] = liste->item(i)->text();
                const int largeur = liste->fontMetrics().horizontalAdvance(liste->item(i)->text());
                if (vu && !liste->item(i)->isHidden() && largeur + 4 > liste->viewport()->width())
                    coupes << nom + " row \"" + liste->item(i)->text() + "\"";
            }
            if (vu && liste->horizontalScrollBar()->isVisible()) coupes << nom + " scrolls sideways";
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            const QStringList lignes = memo->toPlainText().split('\n');
            for (int i = 0; i < lignes.size(); ++i) t[nom + "#" + QString::number(i)] = lignes[i];
        } else if (auto* texte = qobject_cast<QTextEdit*>(w)) {
            const QStringList lignes = texte->toPlainText().split('\n');
            for (int i = 0; i < lignes.size(); ++i) t[nom + "#" + QString::number(i)] = lignes[i];
        }
    }
    std::set<const QAction*> basculesDeBarres;  // never shown: the bars have no context menu
    for (const QToolBar* barre : fenetre.findChildren<QToolBar*>())
        basculesDeBarres.insert(barre->toggleViewAction());
    for (QAction* a : fenetre.findChildren<QAction*>()) {
        if (a->isSeparator() || a->text().isEmpty() || basculesDeBarres.count(a) != 0) continue;
        t["action " + nomDe(a)] = a->text();
    }
    return t;
}

struct Fenetre {
    const char* nom;
    std::function<QWidget&()> montre;  // shows it in the current language
    std::function<void()> ferme;
};

class Langues : public EditeurTest {
protected:
    // Sets the language everywhere: the main window through its menu, the boxes read it when shown.
    void langue(bool anglaisDemande) {
        (anglaisDemande ? fenetre->EnglishMenu : fenetre->FrenchMenu)->trigger();
        ASSERT_EQ(anglais, anglaisDemande);
    }
};

TEST_F(Langues, EveryWindowIsWholeInBothLanguagesAndComesBackToFrench) {
    TDipole* dipole = ajoute(TDipole::Create(dFilter));
    TTripole* tripole = ajoute(TTripole::Create(AO));
    TQuadripole* quadripole = ajoute(TQuadripole::Create(qTransfo));
    TMonopole* masse = ajoute(TMonopole::Create());
    TCarrefour* noeud = ajoute(TCarrefour::Create());
    TCarrefour* autre = ajoute(TCarrefour::Create());
    autre->SetPosition(200, 100);
    TTension* tension = ajoute(TTension::Create());
    tension->Debut = noeud;
    tension->Fin = autre;
    tension->BorneDebut = tension->BorneFin = 1;

    TDipoleDlg dlgDipole;
    TTripoleDlg dlgTripole;
    TQuadripoleDlg dlgQuadripole;
    TMasseDlg dlgMasse;
    TTensionDlg dlgTension;
    TCarrefourDlg dlgCarrefour;
    TAboutBox apropos;
    TAideDlg aide;
    const auto boite = [](QDialog& d, auto* element, auto*& champ) -> std::function<QWidget&()> {
        return [&d, element, &champ]() -> QWidget& {
            champ = element;
            d.show();
            QApplication::processEvents();
            return d;
        };
    };
    const auto simple = [](QDialog& d) -> std::function<QWidget&()> {
        return [&d]() -> QWidget& {
            d.show();
            QApplication::processEvents();
            return d;
        };
    };
    const auto fermeture = [](QDialog& d) { return [&d] { d.done(resultatAbandon); }; };
    const std::vector<Fenetre> fenetres{
        {"main window", [&]() -> QWidget& { return *fenetre; }, [] {}},
        {"dipole", boite(dlgDipole, dipole, dlgDipole.objetCourant), fermeture(dlgDipole)},
        {"tripole", boite(dlgTripole, tripole, dlgTripole.objetCourant), fermeture(dlgTripole)},
        {"quadripole", boite(dlgQuadripole, quadripole, dlgQuadripole.objetCourant),
         fermeture(dlgQuadripole)},
        {"ground", boite(dlgMasse, masse, dlgMasse.objetCourant), fermeture(dlgMasse)},
        {"voltage", boite(dlgTension, tension, dlgTension.objetCourant), fermeture(dlgTension)},
        {"node", boite(dlgCarrefour, noeud, dlgCarrefour.objetCourant), fermeture(dlgCarrefour)},
        {"about", simple(apropos), fermeture(apropos)},
        {"help", simple(aide), fermeture(aide)},
    };

    std::vector<Textes> francais, anglaisReleve;
    QStringList coupes;
    for (const bool enAnglais : {false, true, false}) {
        langue(enAnglais);
        for (const Fenetre& f : fenetres) {
            QStringList coupesIci;
            Textes t = releve(f.montre(), coupesIci);
            for (const QString& c : coupesIci)
                coupes << QString(f.nom) + (enAnglais ? " (en): " : " (fr): ") + c;
            f.ferme();
            if (enAnglais)
                anglaisReleve.push_back(std::move(t));
            else
                francais.push_back(std::move(t));
        }
    }
    EXPECT_TRUE(coupes.isEmpty()) << coupes.join('\n').toStdString();

    ASSERT_EQ(francais.size(), 2 * fenetres.size());
    for (std::size_t i = 0; i < fenetres.size(); ++i) {
        SCOPED_TRACE(fenetres[i].nom);
        const Textes& avant = francais[i];
        const Textes& apres = francais[i + fenetres.size()];
        EXPECT_EQ(apres, avant) << "French is not restored";
        std::set<QString> sources;
        for (const auto& [nom, texte] : avant) sources.insert(texte);
        QStringList restes;
        for (const auto& [nom, texte] : anglaisReleve[i]) {
            if (sources.count(texte) != 0 && memesDansLesDeuxLangues.count(texte) == 0)
                restes << nom + " \"" + texte + "\"";
        }
        EXPECT_TRUE(restes.isEmpty()) << "French left under English:\n" << restes.join('\n').toStdString();
    }
}

}  // namespace
