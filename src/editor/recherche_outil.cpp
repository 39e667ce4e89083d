/*
 * Ranks tools against typed text and runs the pop-up that offers them. An edit of the line
 * rebuilds the list through outilsTrouves, which folds both sides with normalise and scores them
 * with rang. A row carries its button's object name, which choisit turns back into a button to
 * click. construitRechercheOutil needs OutilsMenu to exist already; the view is read only in
 * ouvre, so the box can be built before it.
 */
#include "editor/recherche_outil.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/voltarou.h"
#include "editor/vue.h"
#include "model/textes_editeur.h"

namespace {
constexpr int largeurBoite = 340;
constexpr int lignesVisibles = 8;

QString texte(const char* francais, const char* anglaisTexte) {
    // The language is read at the call, so a caller that wants the current one must ask again.
    return QString::fromUtf8(anglais ? anglaisTexte : francais);
}

// Lower case, accents and ligatures gone, every other sign a single space: "Nœud", "noeud" and
// "NOEUD" read alike, so do "op-amp" and "op amp".
QString normalise(const QString& s) {
    QString t = s;
    // Unicode gives these ligatures no decomposition, so the normalisation below would leave them
    // whole.
    t.replace(QChar(0x153), QLatin1String("oe")).replace(QChar(0x152), QLatin1String("oe"));
    t.replace(QChar(0xE6), QLatin1String("ae")).replace(QChar(0xC6), QLatin1String("ae"));
    QString r;
    // The decomposition splits an accented letter into its base and a combining mark, and the mark
    // is then dropped.
    for (const QChar c : t.normalized(QString::NormalizationForm_KD)) {
        if (c.isMark()) continue;
        r += c.isLetterOrNumber() ? c.toCaseFolded() : QChar(u' ');
    }
    // Runs of spaces shrink to one and the ends are trimmed, so "--" becomes empty and counts as
    // blank.
    return r.simplified();
}

// One past the worst real rank, so std::min can start from it.
constexpr int aucunRang = 3;

// How well a name matches what is typed, both normalised, cherche not empty: 0 best, aucunRang none.
int rang(const QString& nom, const QString& cherche) {
    // Without their spaces "opamp" and "op amp" are equal.
    QString nomSerre = nom, chercheSerre = cherche;
    nomSerre.remove(u' ');
    chercheSerre.remove(u' ');
    if (nomSerre == chercheSerre) return 0;
    // The added spaces tie the match to the start of a word: "amp" finds "op amp", while "pam" has
    // to wait for the next test.
    if (nomSerre.startsWith(chercheSerre) ||
        (QStringLiteral(" ") + nom).contains(QStringLiteral(" ") + cherche))
        return 1;
    // Shorter, a name that holds the letters anywhere would offer half the tools.
    if (chercheSerre.size() >= 3 && nomSerre.contains(chercheSerre)) return 2;
    return aucunRang;
}
}  // namespace

QStringList outilsTrouves(const QString& texteTape, const std::vector<TNomsOutil>& outils) {
    const QString cherche = normalise(texteTape);
    std::vector<std::pair<int, QString>> trouves;
    for (const TNomsOutil& o : outils) {
        // Blank text gives every tool rank 0 and never reaches rang, which needs a non-empty
        // search.
        int meilleur = cherche.isEmpty() ? 0 : aucunRang;
        for (const QString& nom : o.noms) {
            if (!cherche.isEmpty()) meilleur = std::min(meilleur, rang(normalise(nom), cherche));
        }
        if (meilleur < aucunRang) trouves.emplace_back(meilleur, o.bouton);
    }
    // Only the rank is compared; comparing whole pairs would order equals by button name.
    std::stable_sort(trouves.begin(), trouves.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList boutons;
    for (const auto& t : trouves) boutons << t.second;
    return boutons;
}

TRechercheOutil::TRechercheOutil(TVoltaroMainForm& fenetre)
    : QFrame(&fenetre, Qt::Popup),
      Ffenetre(fenetre),
      Foutils(nomsOutils()),
      Ftexte(new QLineEdit(this)),
      Fliste(new QListWidget(this)),
      Frien(new QLabel(this)) {
    setObjectName("RechercheOutil");
    setFrameShape(QFrame::StyledPanel);
    Ftexte->setObjectName("RechercheOutilTexte");
    Ftexte->setClearButtonEnabled(true);
    Ftexte->installEventFilter(this);
    Fliste->setObjectName("RechercheOutilListe");
    // The keys stay in the line: Up and Down move through the list from there.
    Fliste->setFocusPolicy(Qt::NoFocus);
    Fliste->setIconSize(QSize(20, 20));
    Frien->setObjectName("RechercheOutilRien");
    auto* boite = new QVBoxLayout(this);
    boite->setContentsMargins(4, 4, 4, 4);
    boite->setSpacing(2);
    boite->addWidget(Ftexte);
    boite->addWidget(Frien);
    boite->addWidget(Fliste);
    setFixedWidth(largeurBoite);
    connect(Ftexte, &QLineEdit::textEdited, this, &TRechercheOutil::filtre);
    // choisit reads the current item, so the clicked one is made current first.
    connect(Fliste, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        Fliste->setCurrentItem(item);
        choisit();
    });
}

void TRechercheOutil::ouvre() {
    Ftexte->clear();
    Ftexte->setPlaceholderText(texte("Nom d'un outil", "Name of a tool"));
    // clear() does not emit textEdited, so the list is rebuilt by hand, before show() so the box
    // opens at its final height.
    filtre();
    const QWidget* page = Ffenetre.Vue->viewport();
    // Centred on the view: a width of 1000 puts the left edge at 330.
    const QPoint haut = page->mapToGlobal(QPoint((page->width() - largeurBoite) / 2, 8));
    move(haut);
    show();
    raise();
    activateWindow();
    Ftexte->setFocus();
}

void TRechercheOutil::filtre() {
    Fliste->clear();
    for (const QString& nom : outilsTrouves(Ftexte->text(), Foutils)) {
        const QToolButton* b = Ffenetre.bouton(nom);
        if (b == nullptr) continue;
        // The tool tip is the tool's name in the interface language with its key, as the bar shows it.
        auto* item = new QListWidgetItem(b->icon(), b->toolTip(), Fliste);
        item->setData(Qt::UserRole, nom);
    }
    // On an empty list this leaves no current item, which choisit checks for.
    Fliste->setCurrentRow(0);
    Frien->setText(texte("Aucun outil de ce nom", "No tool by that name"));
    Frien->setVisible(Fliste->count() == 0);
    Fliste->setVisible(Fliste->count() > 0);
    // The first row's height stands for all; past eight rows the list scrolls.
    const int ligne = Fliste->count() > 0 ? Fliste->sizeHintForRow(0) : 0;
    Fliste->setFixedHeight(ligne * std::min(Fliste->count(), lignesVisibles) + 2 * Fliste->frameWidth());
    // The box shrinks to what it shows now, not to the size the last list asked for.
    layout()->activate();
    setFixedHeight(sizeHint().height());
}

void TRechercheOutil::choisit() {
    const QListWidgetItem* item = Fliste->currentItem();
    if (item == nullptr) return;
    const QString nom = item->data(Qt::UserRole).toString();
    // The popup closes before the click, releasing its hold on the input.
    hide();
    if (QToolButton* b = Ffenetre.bouton(nom)) b->click();
}

// Answering true keeps the key from the line; other keys pass through as typing.
bool TRechercheOutil::eventFilter(QObject* cible, QEvent* event) {
    if (cible != Ftexte || event->type() != QEvent::KeyPress) return QFrame::eventFilter(cible, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choisit();
            return true;
        case Qt::Key_Escape:
            hide();
            return true;
        case Qt::Key_Down:
        case Qt::Key_Up: {
            // With no rows the clamp below would get an upper bound of -1, under its lower one,
            // which is undefined.
            if (Fliste->count() == 0) return true;
            const int pas = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down ? 1 : -1;
            Fliste->setCurrentRow(std::clamp(Fliste->currentRow() + pas, 0, Fliste->count() - 1));
            return true;
        }
        default:
            return false;
    }
}

void TVoltaroMainForm::construitRechercheOutil() {
    RechercheOutil = new TRechercheOutil(*this);
    OutilsMenu->addSeparator();
    RechercheOutilItem = OutilsMenu->addAction(QString::fromStdString(texteMenu("RechercheOutilItem")));
    RechercheOutilItem->setObjectName("RechercheOutilItem");
    RechercheOutilItem->setShortcut(QKeySequence("Ctrl+K"));
    connect(RechercheOutilItem, &QAction::triggered, RechercheOutil, &TRechercheOutil::ouvre);
}
