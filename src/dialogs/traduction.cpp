// Applying a window's translation table to its widgets.
//
// Each text is turned back to its source under the table the window showed before, then shown under
// the new one. The source of every text translated is remembered beside it (a property of the widget,
// data roles of a list item): several sources can share one translation ("Terre" and "Masse" are both
// "Ground"), and a reverse lookup alone would turn such a text back into the wrong one. The table is
// used to find the source only for texts the program has set itself since the last installation.
#include "dialogs/traduction.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSet>
#include <QToolButton>
#include <QVariant>

namespace {

constexpr const char* proprieteCode = "voltaroCodeTraduction";
constexpr const char* proprieteSource = "voltaroTexteSource";
constexpr const char* proprieteAffiche = "voltaroTexteAffiche";
constexpr const char* proprieteTitreSource = "voltaroTitreSource";
constexpr const char* proprieteTitreAffiche = "voltaroTitreAffiche";
constexpr int roleSource = Qt::UserRole + 0x5600;
constexpr int roleAffiche = roleSource + 1;

class Traducteur {
public:
    Traducteur(const TTableTraduction* ancienne, const TTableTraduction& nouvelle)
        : ancienne(ancienne), nouvelle(nouvelle) {}

    struct Resultat {
        QString affiche;
        QString source;
    };

    // memoSource and memoAffiche: what the last installation recorded for this text, if anything.
    Resultat traduit(const QString& courant, const QVariant& memoSource, const QVariant& memoAffiche) const {
        QString source = courant;
        if (memoSource.isValid() && memoAffiche.toString() == courant) {
            source = memoSource.toString();
        } else if (ancienne != nullptr) {
            source = QString::fromStdString(texteSource(*ancienne, courant.toStdString()));
        }
        return {QString::fromStdString(traduitTexte(nouvelle, source.toStdString())), source};
    }

    // A text of o, read and written through the given functions; the memo is kept on o.
    template <typename Lire, typename Ecrire>
    void objet(QObject& o, Lire lire, Ecrire ecrire, const char* cleSource = proprieteSource,
               const char* cleAffiche = proprieteAffiche) const {
        const QString courant = lire();
        if (courant.isEmpty()) {
            // A memo left from an earlier text would be taken for the source of the next one.
            o.setProperty(cleSource, QVariant());
            o.setProperty(cleAffiche, QVariant());
            return;
        }
        const Resultat r = traduit(courant, o.property(cleSource), o.property(cleAffiche));
        if (r.affiche != courant) ecrire(r.affiche);
        o.setProperty(cleSource, r.source);
        o.setProperty(cleAffiche, r.affiche);
    }

private:
    const TTableTraduction* ancienne;
    const TTableTraduction& nouvelle;
};

// Whether o is part of the window itself rather than of another window it owns (a dialog created
// with the main window as parent translates itself). Menus are windows of their own but belong to
// the window whose menu bar shows them.
bool appartient(const QObject* o, const QWidget& fenetre) {
    for (; o != nullptr; o = o->parent()) {
        if (o == &fenetre) return true;
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w != nullptr && w->isWindow() && qobject_cast<const QMenu*>(w) == nullptr) return false;
    }
    return false;
}

}  // namespace

void installeTraduction(QWidget& fenetre, const TRessourceTraduction& ressource, const std::string& code) {
    const auto nouvelle = ressource.find(code);
    if (nouvelle == ressource.end()) return;
    const auto ancienne = ressource.find(fenetre.property(proprieteCode).toString().toStdString());
    const Traducteur t(ancienne == ressource.end() ? nullptr : &ancienne->second, nouvelle->second);

    t.objet(
        fenetre, [&] { return fenetre.windowTitle(); }, [&](const QString& s) { fenetre.setWindowTitle(s); },
        proprieteTitreSource, proprieteTitreAffiche);

    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        if (!appartient(w, fenetre)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // A tool button showing an action takes its text from the action, translated below.
            const auto* outil = qobject_cast<QToolButton*>(b);
            if (outil != nullptr && outil->defaultAction() != nullptr) continue;
            t.objet(
                *b, [&] { return b->text(); }, [&](const QString& s) { b->setText(s); });
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            t.objet(
                *l, [&] { return l->text(); }, [&](const QString& s) { l->setText(s); });
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            t.objet(
                *g, [&] { return g->title(); }, [&](const QString& s) { g->setTitle(s); });
        } else if (auto* liste = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < liste->count(); ++i) {
                QListWidgetItem& item = *liste->item(i);
                if (item.text().isEmpty()) {
                    item.setData(roleSource, QVariant());
                    item.setData(roleAffiche, QVariant());
                    continue;
                }
                const auto r = t.traduit(item.text(), item.data(roleSource), item.data(roleAffiche));
                if (r.affiche != item.text()) item.setText(r.affiche);
                item.setData(roleSource, r.source);
                item.setData(roleAffiche, r.affiche);
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) {
                const QString courant = combo->itemText(i);
                if (courant.isEmpty()) {
                    combo->setItemData(i, QVariant(), roleSource);
                    combo->setItemData(i, QVariant(), roleAffiche);
                    continue;
                }
                const auto r =
                    t.traduit(courant, combo->itemData(i, roleSource), combo->itemData(i, roleAffiche));
                if (r.affiche != courant) combo->setItemText(i, r.affiche);
                combo->setItemData(i, r.source, roleSource);
                combo->setItemData(i, r.affiche, roleAffiche);
            }
        }
    }

    // Menu titles are the texts of their menus' actions, so every menu text is an action text. One
    // action can be shown in several places: it is translated once.
    QSet<QAction*> actions;
    for (QAction* a : fenetre.findChildren<QAction*>()) {
        if (appartient(a, fenetre)) actions.insert(a);
    }
    for (QAction* a : fenetre.actions()) actions.insert(a);
    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        if (!appartient(w, fenetre)) continue;
        for (QAction* a : w->actions()) actions.insert(a);
    }
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        t.objet(
            *a, [&] { return a->text(); }, [&](const QString& s) { a->setText(s); });
    }

    fenetre.setProperty(proprieteCode, QString::fromStdString(code));
}
