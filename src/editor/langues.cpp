// The main menu, its texts in both languages and the switch between French and English.
#include <QActionGroup>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>

#include "dialogs/traduction.h"
#include "editor/apercu.h"
#include "editor/voltarou.h"
#include "model/textes_editeur.h"

namespace {
// The object name is the key by which TraduitMenus finds the action later, so it has to match the
// name in textesMenus exactly. The text is read as UTF-8, which the accented literals need. An
// item with no shortcut leaves raccourci empty and the action keeps none.
QAction* ajouteItem(QMenu* menu, const char* nom, const char* texte, const QKeySequence& raccourci = {}) {
    QAction* a = menu->addAction(QString::fromUtf8(texte));
    a->setObjectName(nom);
    if (!raccourci.isEmpty()) a->setShortcut(raccourci);
    return a;
}

// The name goes on the menu and also on its menuAction, because a menu's title is the text of that
// action and TraduitMenus searches QAction objects only. Without the second name the title would
// stay in the language it was built with.
QMenu* ajouteMenu(QMenuBar* barre, const char* nom, const char* texte) {
    QMenu* m = barre->addMenu(QString::fromUtf8(texte));
    m->setObjectName(nom);
    m->menuAction()->setObjectName(nom);
    return m;
}
}  // namespace

// Has to run before construitGrille and construitApercu, which add to AffichageMenu, and the
// latter puts TikzItem and PstItem on a tool bar. The texts passed here stand until TraduitMenus
// replaces those whose names are in textesMenus.
void TVoltaroMainForm::construitMenus() {
    QMenuBar* barre = menuBar();
    barre->setNativeMenuBar(false);  // the same menu bar on every desktop

    VoltaroMenu = ajouteMenu(barre, "VoltaroMenu", "Voltaro");
    AboutMenu = ajouteItem(VoltaroMenu, "AboutMenu", "A propos");
    ExitMenu = ajouteItem(VoltaroMenu, "ExitMenu", "Quitter Voltaro", QKeySequence("Ctrl+Q"));
    connect(AboutMenu, &QAction::triggered, this, &TVoltaroMainForm::Apropos1Click);
    connect(ExitMenu, &QAction::triggered, this, &TVoltaroMainForm::Quitter1Click);

    FileMenu = ajouteMenu(barre, "FileMenu", "Fichier");
    NewMenu = ajouteItem(FileMenu, "NewMenu", "Nouveau", QKeySequence("Ctrl+N"));
    OpenMenu = ajouteItem(FileMenu, "OpenMenu", "Ouvrir...", QKeySequence("Ctrl+O"));
    CloseMenu = ajouteItem(FileMenu, "CloseMenu", "Fermer", QKeySequence("Ctrl+W"));
    SaveMenu = ajouteItem(FileMenu, "SaveMenu", "Enregistrer", QKeySequence("Ctrl+S"));
    SaveAsMenu = ajouteItem(FileMenu, "SaveAsMenu", "Enregistrer sous...", QKeySequence("Ctrl+Shift+S"));
    PrintMenu = ajouteItem(FileMenu, "PrintMenu", "Imprimer...", QKeySequence("Ctrl+P"));
    // A submenu hangs from a QMenu, which ajouteMenu does not take, so the two object names are
    // set by hand here, as for ExemplesItem and LangItem below.
    ExportItem = FileMenu->addMenu("Exporter l'image");
    ExportItem->setObjectName("ExportItem");
    ExportItem->menuAction()->setObjectName("ExportItem");
    ExportPdfItem = ajouteItem(ExportItem, "ExportPdfItem", "PDF...");
    ExportSvgItem = ajouteItem(ExportItem, "ExportSvgItem", "SVG...");
    ExportPngItem = ajouteItem(ExportItem, "ExportPngItem", "PNG...");
    connect(ExportPdfItem, &QAction::triggered, this, [this] { ExporteImage(FormatImage::pdf); });
    connect(ExportSvgItem, &QAction::triggered, this, [this] { ExporteImage(FormatImage::svg); });
    connect(ExportPngItem, &QAction::triggered, this, [this] { ExporteImage(FormatImage::png); });
    MRUseparator = FileMenu->addSeparator();
    MRUseparator->setObjectName("MRUseparator");
    for (int i = 0; i < 4; ++i) {
        // The slots are named MRU0 to MRU3 and start without text. The temporary byte array behind
        // constData() lives until the end of this statement, long enough for ajouteItem to copy
        // the name.
        MRUitem[static_cast<std::size_t>(i)] =
            ajouteItem(FileMenu, QString("MRU%1").arg(i).toUtf8().constData(), "");
        // The slot number is captured by value, since the loop variable is gone by the time the
        // item is chosen.
        connect(MRUitem[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] { N2Click(i); });
    }
    connect(NewMenu, &QAction::triggered, this, &TVoltaroMainForm::NewClick);
    connect(OpenMenu, &QAction::triggered, this, &TVoltaroMainForm::OpenClick);
    connect(CloseMenu, &QAction::triggered, this, &TVoltaroMainForm::CloseMenuClick);
    connect(SaveMenu, &QAction::triggered, this, &TVoltaroMainForm::SaveItemClick);
    // The lambda takes no argument, so the checked flag that triggered carries does not reach
    // SaveAsItemClick.
    connect(SaveAsMenu, &QAction::triggered, this, [this] { SaveAsItemClick(); });
    connect(PrintMenu, &QAction::triggered, this, &TVoltaroMainForm::PrintMenuClick);

    EditionItem = ajouteMenu(barre, "EditionItem", "Edition");
    UndoItem = ajouteItem(EditionItem, "UndoItem", "Défaire", QKeySequence("Ctrl+Z"));
    RedoItem = ajouteItem(EditionItem, "RedoItem", "Refaire", QKeySequence("Ctrl+Y"));
    // setShortcuts replaces the whole list, so Ctrl+Y is given again beside Ctrl+Shift+Z. Its
    // first entry is the one the menu displays.
    RedoItem->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
    CutItem = ajouteItem(EditionItem, "CutItem", "Couper", QKeySequence("Ctrl+X"));
    CopyItem = ajouteItem(EditionItem, "CopyItem", "Copier", QKeySequence("Ctrl+C"));
    PasteItem = ajouteItem(EditionItem, "PasteItem", "Coller", QKeySequence("Ctrl+V"));
    SelectAllItem = ajouteItem(EditionItem, "SelectAllItem", "Tout sélectionner", QKeySequence("Ctrl+A"));
    // aboutToShow comes before the menu is displayed, so what the handler changes in the items is
    // already seen on this opening.
    connect(EditionItem, &QMenu::aboutToShow, this, &TVoltaroMainForm::EditionItemClick);
    connect(UndoItem, &QAction::triggered, this, [this] { protege([this] { UndoItemClick(); }); });
    connect(RedoItem, &QAction::triggered, this, [this] { protege([this] { RedoItemClick(); }); });
    connect(CopyItem, &QAction::triggered, this, [this] { protege([this] { CopyItemClick(); }); });
    connect(PasteItem, &QAction::triggered, this, [this] { protege([this] { PasteItemClick(); }); });
    connect(CutItem, &QAction::triggered, this, [this] { protege([this] { CutItemClick(); }); });
    connect(SelectAllItem, &QAction::triggered, this, &TVoltaroMainForm::SelectAllItemClick);

    // The View menu's items are added where their panels are built.
    AffichageMenu = ajouteMenu(barre, "AffichageMenu", "Affichage");
    SymbolesSimplesItem = ajouteItem(AffichageMenu, "SymbolesSimplesItem", "Symboles simples");
    SymbolesSimplesItem->setCheckable(true);
    // toggled also fires when code changes the check mark with setChecked, so the handler runs
    // then too, not just on a click.
    connect(SymbolesSimplesItem, &QAction::toggled, this, &TVoltaroMainForm::SymbolesSimplesClick);

    LatexItem = ajouteMenu(barre, "LatexItem", "Latex");
    PreambPstMenu = ajouteItem(LatexItem, "PreambPstMenu", "Préambule PST vers presse-papiers");
    SchemaPstMenu = ajouteItem(LatexItem, "SchemaPstMenu", "Schéma PST vers presse-papiers");
    PreambTikzMenu = ajouteItem(LatexItem, "PreambTikzMenu", "Préambule Tikz vers presse-papiers");
    SchemaTikzMenu = ajouteItem(LatexItem, "SchemaTikzMenu", "Schéma Tikz vers presse-papiers");
    connect(PreambPstMenu, &QAction::triggered, this, &TVoltaroMainForm::PreambuleClick);
    connect(SchemaPstMenu, &QAction::triggered, this, &TVoltaroMainForm::SchemaClick);
    connect(PreambTikzMenu, &QAction::triggered, this, &TVoltaroMainForm::PreambTikzMenuClick);
    connect(SchemaTikzMenu, &QAction::triggered, this, &TVoltaroMainForm::SchemaTikzMenuClick);
    // The dialect: the same two actions in this menu and on their tool bar.
    LatexItem->addSeparator();
    // An action group is exclusive by default: checking one dialect unchecks the other. Neither is
    // checked here.
    auto* dialectes = new QActionGroup(this);
    TikzItem = ajouteItem(LatexItem, "TikzItem", "TikZ");
    PstItem = ajouteItem(LatexItem, "PstItem", "PSTricks");
    for (QAction* a : {TikzItem, PstItem}) {
        a->setCheckable(true);
        dialectes->addAction(a);
    }
    // triggered answers the user's choice alone. With toggled, going from TikZ to PSTricks would
    // signal both actions, one unchecked and one checked, and both lambdas would run.
    connect(TikzItem, &QAction::triggered, this, [this] { ChoisitDialecte(true); });
    connect(PstItem, &QAction::triggered, this, [this] { ChoisitDialecte(false); });

    HelpMenu = ajouteMenu(barre, "HelpMenu", "Aide");
    AideMenu = ajouteItem(HelpMenu, "AideMenu", "Aide");
    connect(AideMenu, &QAction::triggered, this, &TVoltaroMainForm::Aide2Click);
    ExemplesItem = HelpMenu->addMenu("Exemples");
    ExemplesItem->setObjectName("ExemplesItem");
    ExemplesItem->menuAction()->setObjectName("ExemplesItem");
    // The names skip from MenuItem18 to MenuItem21, so they cannot be computed from the index: 4
    // is MenuItem18 and 5 is MenuItem21. The handler receives the index, so the order here
    // matters, and the size must agree with the loop below.
    static const char* const nomsExemples[11] = {"MenuItem14", "MenuItem15", "MenuItem16", "MenuItem17",
                                                 "MenuItem18", "MenuItem21", "MenuItem22", "MenuItem23",
                                                 "MenuItem24", "MenuItem25", "MenuItem26"};
    for (int i = 0; i < 11; ++i) {
        QAction* a = ajouteItem(ExemplesItem, nomsExemples[i], "");
        // An example starts hidden and untitled. TraduitMenus titles it once its data holds a pair
        // of titles, but does not make it visible.
        a->setVisible(false);
        exemplesItems[static_cast<std::size_t>(i)] = a;
        connect(a, &QAction::triggered, this, [this, i] { MenuItem14Click(i); });
    }
    LangItem = HelpMenu->addMenu("Language");
    LangItem->setObjectName("LangItem");
    LangItem->menuAction()->setObjectName("LangItem");
    FrenchMenu = ajouteItem(LangItem, "FrenchMenu", "French");
    EnglishMenu = ajouteItem(LangItem, "EnglishMenu", "English");
    connect(FrenchMenu, &QAction::triggered, this, &TVoltaroMainForm::FrenchMenuClick);
    connect(EnglishMenu, &QAction::triggered, this, &TVoltaroMainForm::EnglishMenuClick);
    AidepdfItem = ajouteItem(HelpMenu, "AidepdfItem", "Manuel (PDF)");
    connect(AidepdfItem, &QAction::triggered, this, &TVoltaroMainForm::AidepdfItemClick);
}

// Reads anglais, so the flag must be set before the call. The examples are handled apart, as their
// titles come from each action's data rather than from the table.
void TVoltaroMainForm::TraduitMenus() {
    // Menus are found by their name, so the table of texts stays the only list of translated items.
    const QList<QAction*> actions = findChildren<QAction*>();
    for (const TTexteMenu& t : textesMenus) {
        const QString texte = QString::fromStdString(anglais ? t.anglais : t.francais);
        for (QAction* a : actions) {
            // The search goes on after a match, so every action bearing the name gets the text. A
            // table entry that no action bears has no effect.
            if (a->objectName() == QLatin1String(t.nom)) a->setText(texte);
        }
    }
    // The pointers are used untested, so construitMenus must have filled the array first.
    for (QAction* a : exemplesItems) {
        const QStringList titres = a->data().toStringList();
        // The data holds the French title, then the English one. An action without data gives an
        // empty list and keeps its text.
        if (titres.size() == 2) a->setText(titres[anglais ? 1 : 0]);
    }
}

// Only the language counts, not the country: a Canadian French locale gives "fr", a German one
// "en".
std::string TVoltaroMainForm::LangueSysteme() {
    // The default locale is the system's unless the program set another one.
    return QLocale().language() == QLocale::French ? "fr" : "en";
}

// The flag anglais is set before TraduitMenus, which chooses its texts by it. Any code other than
// "en" gives French menus, though installeTraduction receives the code as it is.
void TVoltaroMainForm::installeLangue(const std::string& code) {
    installeTraduction(*this, ressourceFenetrePrincipale(), code);
    anglais = code == "en";
    TraduitMenus();
    // The preview panel exists only once construitApercu has run; the test lets a language be
    // installed before that.
    if (Apercu != nullptr) Apercu->traduit();
    TraduitBulles();
    codeLangue = code;
    // The status line follows at once rather than at the next state change.
    AideLabel->setText(QString::fromStdString(etat == eNone ? texteAideAuRepos() : TexteAide(etat)));
}

void TVoltaroMainForm::FrenchMenuClick() {
    installeLangue("fr");
}

void TVoltaroMainForm::EnglishMenuClick() {
    installeLangue("en");
}
