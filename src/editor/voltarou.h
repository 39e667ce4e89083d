// The main window: four tool bars of element tools over the drawing surface, the status line and the
// main menu. It turns menu commands into edits of listeObjets and forwards the surface's mouse events
// and the editing keys to the editing core (TNoyauEdition), which holds the gestures and what they
// leave pending.
//
// The code is split by concern: voltarou.cpp builds the window and its overlays and runs start-up and
// closing; outils.cpp the tool buttons and their icons; edition.cpp what the gestures ask of the
// window; decalage.cpp the shift of the whole diagram; commandes.cpp the document commands;
// langues.cpp the menu texts and the languages; grille.cpp the grid shown, alignement.cpp the align
// and spacing commands, touches_outils.cpp the tools' keys. The selection (TSelection) is a class of
// its own, and so is each tool and drag (geste.h). Every modal question goes through TQuestions,
// which tests replace by scripted answers.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/scene.h"
#include "editor/alignement.h"
#include "editor/geste.h"
#include "editor/qtcanvas.h"
#include "editor/questions.h"
#include "editor/selection.h"
#include "model/voltaroker.h"

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class TVoltaroMainForm;
class TDipoleDlg;
class TTripoleDlg;
class TQuadripoleDlg;
class TMasseDlg;
class TTensionDlg;
class TCarrefourDlg;
class TAboutBox;
class TAideDlg;
class TApercuLatex;
class TRechercheOutil;
class TVue;
class Tsauvegarde;
class TNoyauEdition;

// The drawing surface: paints the scene and hands every mouse event to the window, for the editing core.
// The editing core sees model points: the view maps every mouse point through its zoom and scroll.
// A middle drag, or a left drag with Space held, pans the view instead.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(TVoltaroMainForm& fenetre);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointF modele(QPointF surface) const;
    bool commencePanoramique(QMouseEvent* e);
    void defile();

    TVoltaroMainForm& fenetre;
    bool Fpanoramique = false;
    bool FpanoramiqueBouge = false;
    Qt::MouseButton FpanoramiqueBouton = Qt::NoButton;
    QPointF FpanoramiqueDernier;
    QTimer Fdefilement;
    QPointF FdernierEcran;    // the last mouse point of a drag, in the viewport
    TMemoireCanvas Fmemoire;  // the page, grid and label widths of the last paints
    TDecouverteGardee Fdecouverte;
};

// The three shapes drawn over the surface without repainting it: the marker of the terminal under
// the mouse, the rubber line of a wire or voltage arrow and the rubber box of a frame. They let every
// mouse event through to the surface beneath. Their points are model points; the view maps them, so
// they stay where they belong whatever the zoom.
class TForme : public QWidget {
    Q_OBJECT
public:
    enum class Genre { cercle, ligne, rectangle };
    TForme(Genre genre, const TVue& vue, QWidget* parent);
    // Marker: centred on the model point.
    void centre(QPointF point);
    // Line and box: spans from the anchor to the mouse point.
    void etire(QPointF ancre, QPointF point);
    QPointF ancre() const { return Fancre; }
    QPointF pointe() const { return Fpointe; }
    // After a zoom: the same model points at their new place on the surface.
    void replace();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Genre Fgenre;
    const TVue& Fvue;
    QPointF Fancre;
    QPointF Fpointe;
};

// What the disk holds under a file name: a file written since by another program (an editor, a sync
// tool, a checkout) differs in one of these.
struct TEtatDisque {
    bool existe = false;
    std::uint64_t appareil = 0, inode = 0;
    std::int64_t taille = 0, secondes = 0, nanosecondes = 0;
    bool operator==(const TEtatDisque&) const = default;
};

class TVoltaroMainForm : public QMainWindow {
    Q_OBJECT
public:
    // questions: the modal interface; nullptr for the real dialogs.
    explicit TVoltaroMainForm(std::unique_ptr<TQuestions> questions = nullptr, QWidget* parent = nullptr);
    ~TVoltaroMainForm() override;

    // Where the examples folder is looked for: beside the program, then the installed data folder.
    static QString dossierExemplesParDefaut();
    // The PDF manual for a program in dossierProgramme: the build's (docs/ beside the program), then the
    // installed one; empty when there is none.
    static QString fichierManuel(const QString& dossierProgramme);
    // Where the file dialogs first open: the user's documents folder, else the home folder (never the
    // hidden settings folder).
    static QString dossierDocuments();
    // Where the last session's file dialogs last went, while it still exists; else dossierDocuments.
    static QString dossierMemorise();

    // Fields of the editing state.
    QStringList MruList;
    std::string NomFichier;
    // Whether closing asks: the diagram differs from the one last opened, saved or started, as the
    // undo journal tells (an edit then its undo is no change). Kept by suitJournal and marqueEnregistre.
    bool fichierModifie = false;
    // After every change of the undo journal: the modified flag and the title's mark follow it. After
    // an edit, the moves the layout then makes join the edit's record first.
    void suitJournal();
    bool espaceTenu = false;  // Space held: a left drag pans
    // The editing core: the gestures, the active one, what the tools hold pending.
    TNoyauEdition& edition() { return *Fedition; }
    // The active gesture's state and kind of drag, as the editing core sets them after every event.
    Tetat etat = eNone;
    using Glisse = TGlisse;
    Glisse glisseQuoi = Glisse::element;
    TObjet* objetCourant = nullptr;
    int borneCourante = 0;

private:
    std::unique_ptr<TNoyauEdition> Fedition;

public:
    // What the tools hold until it joins listeObjets, as they hold it: the element waiting to be
    // placed (eAjoute), the wire and the frame half drawn.
    const std::unique_ptr<TObjet>& objetEnAttente;
    const std::unique_ptr<Tlien>& lienCourant;
    const std::unique_ptr<TFrame>& frameCourant;
    std::array<QAction*, 4> MRUitem{};
    std::vector<std::string> ExemplesList;  // file name per example entry, empty when hidden
    std::string dossierExemples;
    QString dossierDialogues;  // where the file dialogs open: the documents folder, then the last used
    QToolButton* BoutonCourant = nullptr;
    std::unique_ptr<TObjet> ObjetCopie;
    // The selection: elements chosen by a rubber band, Shift+clicks or Select all, with the wires and
    // arrows whose both ends are chosen, in list order. Whatever takes elements out of the list
    // otherwise than through it (undo, redo, a new or opened document, a deletion) empties it.
    TSelection selection;
    // The copied group: copies of the chosen elements and of the wires and arrows between them,
    // pointing at each other. Each paste copies it again.
    std::vector<std::unique_ptr<TObjet>> GroupeCopie;
    TPointF dernierPoint;  // the last model point the mouse moved to over the surface
    bool dernierPointConnu = false;

    // Components.
    TVue* Vue = nullptr;  // the scroll area around PaintBox; owns the zoom
    TPaintBox* PaintBox = nullptr;
    TForme* Circle = nullptr;
    TForme* Line = nullptr;
    TForme* Rectangle = nullptr;
    QLabel* AideLabel = nullptr;
    std::array<QToolBar*, 4> barres{};  // DipoleToolBar, LogicToolBar, TripoleToolBar, LienToolBar
    QToolButton* ResistanceBtn = nullptr;
    QToolButton* TensionBtn = nullptr;
    QToolButton* LienBtn = nullptr;
    QWidget* BidonBtn = nullptr;
    QMenu *VoltaroMenu = nullptr, *FileMenu = nullptr, *EditionItem = nullptr, *LatexItem = nullptr,
          *HelpMenu = nullptr, *ExemplesItem = nullptr, *LangItem = nullptr;
    QAction *AboutMenu = nullptr, *ExitMenu = nullptr, *NewMenu = nullptr, *OpenMenu = nullptr,
            *CloseMenu = nullptr, *SaveMenu = nullptr, *SaveAsMenu = nullptr, *PrintMenu = nullptr,
            *MRUseparator = nullptr, *UndoItem = nullptr, *RedoItem = nullptr, *CopyItem = nullptr,
            *PasteItem = nullptr, *PreambPstMenu = nullptr, *SchemaPstMenu = nullptr,
            *PreambTikzMenu = nullptr, *SchemaTikzMenu = nullptr, *AideMenu = nullptr, *AidepdfItem = nullptr,
            *FrenchMenu = nullptr, *EnglishMenu = nullptr, *SymbolesSimplesItem = nullptr, *CutItem = nullptr,
            *SelectAllItem = nullptr;
    std::array<QAction*, 11> exemplesItems{};
    // The compiled picture: the preview panel, its View menu item, the dialect switch (Latex menu and
    // tool bar) and the picture export of the File menu.
    TApercuLatex* Apercu = nullptr;
    QMenu *AffichageMenu = nullptr, *ExportItem = nullptr;
    QAction *ZoomAvantItem = nullptr, *ZoomArriereItem = nullptr, *Zoom100Item = nullptr,
            *AjustePageItem = nullptr, *AjusteSchemaItem = nullptr;
    QLabel* ZoomLabel = nullptr;
    QAction *ApercuItem = nullptr, *TikzItem = nullptr, *PstItem = nullptr, *ExportPdfItem = nullptr,
            *ExportSvgItem = nullptr, *ExportPngItem = nullptr;
    QToolBar* DialecteToolBar = nullptr;
    // The grid the surface shows (grille.cpp): the View menu's switch and steps.
    TGrilleEcran grilleEcran;
    QAction* GrilleItem = nullptr;
    QMenu* PasGrilleMenu = nullptr;
    std::array<QAction*, 3> pasGrilleItems{};
    void choisitPasGrille(int pas);
    // Align and space the selection (alignement.cpp): one undo record each, none when nothing moves.
    QMenu* AligneMenu = nullptr;
    std::array<QAction*, 6> alignementItems{};
    QAction *RepartitHItem = nullptr, *RepartitVItem = nullptr;
    void AligneSelection(TAlignement alignement);
    void RepartitSelection(bool horizontal);
    // The quick search of tools (recherche_outil.cpp) and its Tools menu item.
    TRechercheOutil* RechercheOutil = nullptr;
    QAction* RechercheOutilItem = nullptr;

    TQuestions& questions() { return *Fquestions; }
    // Redraws every tool icon with the symbols now chosen (dialect, simple symbols).
    void rafraichitIcones();
    // The tool button with that object name.
    QToolButton* bouton(const QString& nom) const;

    // Tools (outils.cpp).
    void ChoisitOutil(TgenreObjet genre, int modele);
    void EnfonceBouton(QToolButton* b);
    void LienItemClick();

    // The surface's events, forwarded to the editing core (edition.cpp); X and Y are model points.
    void PaintBoxMouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, float X, float Y);
    void PaintBoxMouseMove(float X, float Y);
    void PaintBoxMouseUp(Qt::MouseButton bouton, float X, float Y);
    void PaintBoxDblClick(float X, float Y);
    void PaintBoxLeave();
    void FormKeyDown(int touche);
    // The element a click at (X, Y) picks: the nearest within the picking radius, else a large
    // symbol whose box holds the point; nullptr when none.
    TObjet* objetSous(float X, float Y) const;
    // The status line with no tool armed: the element under the mouse, else the selection's count,
    // else what the mouse can do over empty space.
    std::string texteAideAuRepos() const;
    void ChercheObjetProche(float X, float Y);
    void OuvreOptions();
    void DecaleSchema(float dx, float dy);
    // The picking radius in model pixels: the same screen distance at every zoom.
    float rayonEcran() const;
    void CreeCarrefour(float X, float Y);
    // The words of the text waiting to be placed, asked at the point where it drops; false when the
    // query was cancelled.
    bool demandeTextePose();
    void EnregistreAjout(TObjet* objet);
    // Removes the elements and every wire and voltage arrow attached to them, directly or through
    // other wires and arrows, as one undo record.
    void Supprime(TObjet* objet);
    void Supprime(const std::vector<TObjet*>& objets);
    // Escape: ends any edit in progress and drops what it left pending.
    void Echappe();
    // A left drag that moves something or draws a band is in progress: the view scrolls at its edge.
    bool glisse() const;
    // What the gestures ask of the window.
    void relacheBoutons();
    // After an options dialog opened from the surface: no current element, state eNone.
    void finitOptions();
    // The selection after a change: the status line tells how many and where the diagram shift went.
    void montreSelection();
    // The shift of the whole diagram in progress: every element's state before it, taken at its first
    // step and pushed as one record when the drag ends; whether its last step was refused.
    std::unique_ptr<Tsauvegarde> FdecalageSchema;
    bool FdecalageRefuse = false;
    void finitDecalage();

    // Selection and group operations (selection.cpp); each group edit is one undo record.
    bool estSelectionne(const TObjet* o) const;
    void videSelection();
    // Every element whose points all lie in the rectangle, then the wires and arrows between them.
    void selectionneDans(float x1, float y1, float x2, float y2);
    // Shift+click: adds the element, or takes it out with the wires and arrows that hung on it.
    void basculeSelection(TObjet* o);
    void SelectAllItemClick();
    // The group's grid step: 20, the step of the elements, unless it holds only junctions and frames.
    float pasSelection() const;
    // Arrow keys: the selection one grid step that way; false when nothing is selected.
    bool DecaleSelection(int sensX, int sensY);
    void TourneSelection();
    void SupprimeSelection();
    void CutItemClick();
    // Copy and paste of the selection; a paste lands at the mouse and is selected.
    void copieGroupe();
    void colleGroupe();

    // Document commands (commandes.cpp).
    void NewClick();
    void OpenClick();
    void CloseMenuClick();
    void SaveItemClick();
    bool SaveAsItemClick();
    void Quitter1Click();
    void N2Click(int tag);
    void EditionItemClick();
    void UndoItemClick();
    void RedoItemClick();
    void CopyItemClick();
    void PasteItemClick();
    void PreambuleClick();
    void SchemaClick();
    void PreambTikzMenuClick();
    void SchemaTikzMenuClick();
    void PrintMenuClick();
    void Aide2Click();
    void Apropos1Click();
    void AidepdfItemClick();
    void MenuItem14Click(int tag);
    // An example, as a new diagram holding a copy of it; false when it could not be read.
    // Reads the file into the diagram, or says why it cannot and answers nothing; true when the file
    // was first put back from the copy a killed save left.
    std::optional<bool> litDocument(const std::string& chemin);
    bool ouvreExemple(const std::string& chemin);
    // The dialect switch: sets modeTikz, which sizes the screen symbols and drives the preview.
    void ChoisitDialecte(bool tikz);
    // File > Export: the picture compiled in the current dialect, as PDF, SVG or PNG.
    enum class FormatImage { pdf, svg, png };
    void ExporteImage(FormatImage format);
    // Open and save; both show a failure in one message naming the file and answer whether they
    // succeeded. A failed open keeps the diagram that was open; a failed save keeps the name, the
    // modified flag and the previous file.
    bool OuvreFichier(const std::string& chemin);
    // The diagram named on the command line; a missing or unreadable one is reported and the diagram
    // stays empty.
    void ouvreAuDemarrage(const QString& chemin);
    bool SauveFichier(const std::string& chemin);
    // When the window comes to the front: a file changed on disk since it was opened or saved here
    // is offered to be opened again, once per change.
    void verifieFichierSurDisque();
    // Before a save writes cible for the name typed, chemin: asks when renomme (the name typed was
    // given .pst and another file is there) or when cible is not a diagram, and answers whether the
    // user agreed; nothing when there was nothing to ask.
    std::optional<bool> confirmeRemplacement(const std::string& chemin, const std::string& cible,
                                             bool renomme);
    void AfficheMRU();
    void AjouteMRU(const QString& chemin);
    void RetireMRU(const QString& chemin);
    void ConstruitExemples();

    // Languages (langues.cpp).
    void TraduitMenus();
    static std::string LangueSysteme();
    void FrenchMenuClick();
    void EnglishMenuClick();
    void installeLangue(const std::string& code);

    // Runs an edit or a command; a settings file that cannot be read (every new element reads its
    // defaults there) is reported instead of ending the program.
    void protege(const std::function<void()>& action);

    // Applies the menu-enabling rules; the paint event runs it after every paint.
    void actualiseMenus();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* cible, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void construitBarres();
    void construitMenus();
    void construitApercu();
    void construitVue();
    // After a zoom: the overlays follow, the status bar shows it and the settings keep it.
    void apresZoom(double zoom);
    void montreApercuMemorise();
    void montreZoomMemorise();
    void construitGrille();
    // A key for each common tool (touches_outils.cpp): the Tools menu and the keys in the tool tips.
    QMenu* OutilsMenu = nullptr;
    void construitTouchesOutils();
    void traduitTouchesOutils();
    void construitRechercheOutil();
    // A tool dragged from its button (glisse_outil.cpp): accepted over the page only, where a drop
    // places its element; false when the drag carries no tool.
    bool recoitOutil(QDropEvent* event, bool depose);
    void construitAlignement();
    void actualiseAlignement();
    void decaleParElement(const std::vector<TPointF>& decalages);
    void montreGrilleMemorisee();
    void memoriseGrille();  // throws ErreurFichier when the settings file cannot be written
    // The window's place, size, tool bars and panel as the last session left them; without them, most
    // of the screen it opens on (disposition.cpp).
    void montreDispositionMemorisee();
    void memoriseDisposition();  // throws ErreurFichier when the settings file cannot be written
    bool FpremiereApparition = true;
    QString FdossierDepart;  // where the file dialogs opened at start-up
    void memoriseZoom();  // throws ErreurFichier when the settings file cannot be written
    QIcon iconeOutil(TgenreObjet genre, int modele) const;
    // The save prompt when the document is modified: false to stop the command (Cancel, or Yes and
    // the save did not happen).
    bool demandeSauvegarde();
    // Tool tips naming each tool's model in the interface language.
    void TraduitBulles();
    void SymbolesSimplesClick(bool simples);
    void videDocument();
    void majCurseurEtAide();
    // After an undo or a redo: the diagram changed under the current element.
    void apresHistorique();
    // The diagram now is the one on disk (or a new one): the journal's present state is the clean one.
    void marqueEnregistre();
    // "Voltaro", or "Voltaro [file name]", then "*" while the diagram is modified.
    void actualiseTitre();
    std::uint64_t FrepereEnregistre = 0;  // the journal's mark of the clean state

    std::unique_ptr<TQuestions> Fquestions;
    TDipoleDlg* dipoleDlg = nullptr;
    TTripoleDlg* tripoleDlg = nullptr;
    TQuadripoleDlg* quadripoleDlg = nullptr;
    TMasseDlg* masseDlg = nullptr;
    TTensionDlg* tensionDlg = nullptr;
    TCarrefourDlg* carrefourDlg = nullptr;
    TAboutBox* aboutBox = nullptr;
    TAideDlg* aideDlg = nullptr;
    // Arrow keys with a selection: nudge it; false when they are left to scroll the view.
    bool flecheSurSelection(QKeyEvent& event);
    // The document's file as the last open or save here left it, and as the last look at the disk
    // found it (so a change is offered once); the save asks before replacing a file changed since.
    TEtatDisque FdisqueConnu, FdisqueVu;
    bool FverifieDisque = false;  // a question about the disk is on screen
    void noteEtatDisque();
    bool confirmeEcrasement(const std::string& cible);
};
