#include "editor/voltarou.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "display/canvas.h"
#include "display/scene.h"
#include "editor/apercu.h"
#include "editor/noyau_edition.h"
#include "editor/qtcanvas.h"
#include "editor/vue.h"
#include "latex/latex.h"
#include "model/affichage.h"
#include "model/textes_editeur.h"
#include "model/undo.h"
#include "persistence/inifile.h"
#include "persistence/reglages.h"

// ---- The drawing surface ----

TPaintBox::TPaintBox(TVoltaroMainForm& f) : QWidget(&f), fenetre(f) {
    setObjectName("PaintBox");
    setMouseTracking(true);  // hover help and the terminal marker follow the mouse without a button
    setAttribute(Qt::WA_OpaquePaintEvent);
    // While a drag rests at the view's edge, the view keeps scrolling and the drag follows.
    Fdefilement.setInterval(40);
    connect(&Fdefilement, &QTimer::timeout, this, &TPaintBox::defile);
}

QPointF TPaintBox::modele(QPointF surface) const {
    return fenetre.Vue->versModele(surface);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Left of and above the model's origin there is only the grey beyond the page.
    painter.fillRect(event->rect(), QColor::fromRgba(0xFFD3D3D3));
    // The painter is scaled, never a picture: symbols stay sharp at every zoom.
    const TVue& vue = *fenetre.Vue;
    painter.setTransform(vue.transformation());
    const QPointF coin = vue.versModele(QPointF(width(), height()));
    QtCanvas canvas(painter,
                    QSize(static_cast<int>(std::ceil(std::max(0.0, coin.x()))),
                          static_cast<int>(std::ceil(std::max(0.0, coin.y())))),
                    &Fmemoire);
    canvas.montreGrille(fenetre.grilleEcran);
    // Only what reaches the part being repainted is drawn: a large diagram costs what it shows.
    const QPointF haut = vue.versModele(QPointF(event->rect().topLeft()));
    const QPointF bas = vue.versModele(QPointF(event->rect().bottomRight() + QPoint(1, 1)));
    const TRectF visible{static_cast<float>(haut.x()), static_cast<float>(haut.y()),
                         static_cast<float>(bas.x()), static_cast<float>(bas.y())};
    // An element waiting to be placed is not in the diagram yet: the active gesture draws it.
    DessineSchema(canvas, fenetre.etat == eAjoute ? nullptr : fenetre.objetCourant, visible,
                  fenetre.selection, &Fdecouverte);
    fenetre.edition().dessine(canvas);
    // The canvas lives only for this paint: nothing may draw on it afterwards.
    canvasCourant = nullptr;
    // An edit may have taken an element beyond the area: the scroll bars follow, after this paint.
    const bool tenu = QGuiApplication::mouseButtons() != Qt::NoButton;
    if (!vue.aJour(tenu))
        QMetaObject::invokeMethod(
            fenetre.Vue, [v = fenetre.Vue, tenu] { v->ajusteEtendue(tenu); }, Qt::QueuedConnection);
    fenetre.actualiseMenus();
    fenetre.Apercu->programme();  // every edit ends with a paint
}

bool TPaintBox::commencePanoramique(QMouseEvent* e) {
    const bool milieu = e->button() == Qt::MiddleButton;
    const bool espace = e->button() == Qt::LeftButton && fenetre.espaceTenu && fenetre.etat == eNone;
    if (!milieu && !espace) return false;
    Fpanoramique = true;
    FpanoramiqueBouge = false;
    FpanoramiqueBouton = e->button();
    FpanoramiqueDernier = e->globalPosition();
    setCursor(Qt::ClosedHandCursor);
    return true;
}

void TPaintBox::mousePressEvent(QMouseEvent* e) {
    // A middle press may still be a click that opens the options: that is decided at its release.
    if (commencePanoramique(e)) return;
    const QPointF p = modele(e->position());
    const auto X = static_cast<float>(p.x());
    const auto Y = static_cast<float>(p.y());
    fenetre.protege([&] { fenetre.PaintBoxMouseDown(e->button(), e->modifiers(), X, Y); });
}

void TPaintBox::mouseMoveEvent(QMouseEvent* e) {
    if (Fpanoramique) {
        const QPointF delta = e->globalPosition() - FpanoramiqueDernier;
        if (delta.manhattanLength() >= 1) {
            FpanoramiqueBouge = true;
            fenetre.Vue->panoramique(delta);
            FpanoramiqueDernier = e->globalPosition();
        }
        return;
    }
    const QPointF p = modele(e->position());
    fenetre.protege([&] { fenetre.PaintBoxMouseMove(static_cast<float>(p.x()), static_cast<float>(p.y())); });
    // A drag at the edge of the view scrolls it, so an element can be brought anywhere.
    if ((e->buttons() & Qt::LeftButton) && fenetre.glisse()) {
        FdernierEcran = mapTo(fenetre.Vue->viewport(), e->position());
        if (fenetre.Vue->defileAuBord(e->position()))
            Fdefilement.start();
        else
            Fdefilement.stop();
    } else {
        Fdefilement.stop();
    }
}

void TPaintBox::defile() {
    if (!fenetre.glisse() || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        Fdefilement.stop();
        return;
    }
    const QPointF surface = mapFrom(fenetre.Vue->viewport(), FdernierEcran);
    if (!fenetre.Vue->defileAuBord(surface)) {
        Fdefilement.stop();
        return;
    }
    const QPointF p = modele(mapFrom(fenetre.Vue->viewport(), FdernierEcran));
    fenetre.protege([&] { fenetre.PaintBoxMouseMove(static_cast<float>(p.x()), static_cast<float>(p.y())); });
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* e) {
    Fdefilement.stop();
    if (Fpanoramique && e->button() == FpanoramiqueBouton) {
        Fpanoramique = false;
        unsetCursor();
        // A middle click that did not pan still opens the options of the element there.
        if (FpanoramiqueBouge || e->button() != Qt::MiddleButton) return;
    }
    const QPointF p = modele(e->position());
    const auto X = static_cast<float>(p.x());
    const auto Y = static_cast<float>(p.y());
    fenetre.protege([&] { fenetre.PaintBoxMouseUp(e->button(), X, Y); });
    fenetre.Vue->ajusteEtendue();
}

void TPaintBox::leaveEvent(QEvent* /*event*/) {
    fenetre.protege([&] { fenetre.PaintBoxLeave(); });
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (commencePanoramique(e)) return;
    // The second press of a double click is a press as well, then the double click itself.
    const QPointF p = modele(e->position());
    const auto X = static_cast<float>(p.x());
    const auto Y = static_cast<float>(p.y());
    fenetre.protege([&] {
        fenetre.PaintBoxMouseDown(e->button(), e->modifiers(), X, Y);
        if (e->button() == Qt::LeftButton) fenetre.PaintBoxDblClick(X, Y);
    });
}

// ---- The overlay shapes ----

TForme::TForme(Genre genre, const TVue& vue, QWidget* parent) : QWidget(parent), Fgenre(genre), Fvue(vue) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    if (genre == Genre::cercle) resize(7, 7);
    hide();
}

void TForme::centre(QPointF point) {
    Fancre = Fpointe = point;
    replace();
}

void TForme::etire(QPointF ancre, QPointF point) {
    Fancre = ancre;
    Fpointe = point;
    replace();
}

void TForme::replace() {
    const QPointF a = Fvue.versSurface(Fancre);
    if (Fgenre == Genre::cercle) {
        move(static_cast<int>(std::lround(a.x())) - 3, static_cast<int>(std::lround(a.y())) - 3);
        return;
    }
    // Two pixels of margin so the thick stroke is not cut at the edges.
    const QRectF boite = QRectF(a, Fvue.versSurface(Fpointe)).normalized().adjusted(-2, -2, 2, 2);
    setGeometry(boite.toAlignedRect());
    update();
}

void TForme::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF a = Fvue.versSurface(Fancre) - pos();
    const QPointF b = Fvue.versSurface(Fpointe) - pos();
    switch (Fgenre) {
        case Genre::cercle:
            p.setPen(QColor("crimson"));
            p.setBrush(QColor("crimson"));
            p.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
            break;
        case Genre::ligne:
            p.setPen(QPen(Qt::blue, 2));
            p.drawLine(a, b);
            break;
        case Genre::rectangle:
            p.setPen(QPen(Qt::blue, 2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(a, b).normalized());
            break;
    }
}

// ---- The window ----

TVoltaroMainForm::TVoltaroMainForm(std::unique_ptr<TQuestions> q, QWidget* parent)
    : QMainWindow(parent),
      Fedition(std::make_unique<TNoyauEdition>(*this)),
      objetEnAttente(Fedition->pose.enAttente()),
      lienCourant(Fedition->fil.enCours()),
      frameCourant(Fedition->cadre.enCours()),
      Fquestions(q ? std::move(q) : std::make_unique<TQuestions>()) {
    setObjectName("VoltaroMainForm");
    setWindowTitle("Voltaro");
    construitMenus();
    construitBarres();
    construitTouchesOutils();
    construitRechercheOutil();
    construitApercu();
    setWindowIcon(iconeOutil(Un_dipole, dR));

    Vue = new TVue(this);
    PaintBox = new TPaintBox(*this);
    Vue->setSurface(PaintBox);
    setCentralWidget(Vue);
    Vue->installEventFilter(this);
    Circle = new TForme(TForme::Genre::cercle, *Vue, PaintBox);
    Line = new TForme(TForme::Genre::ligne, *Vue, PaintBox);
    Rectangle = new TForme(TForme::Genre::rectangle, *Vue, PaintBox);

    AideLabel = new QLabel("Aide", this);
    AideLabel->setObjectName("AideLabel");
    statusBar()->addWidget(AideLabel, 1);
    ZoomLabel = new QLabel("100 %", this);
    ZoomLabel->setObjectName("ZoomLabel");
    statusBar()->addPermanentWidget(ZoomLabel);
    statusBar()->setSizeGripEnabled(true);
    construitVue();
    construitGrille();
    construitAlignement();

    setAcceptDrops(true);  // a diagram file dropped on the window opens
    FormCreate();
}

TVoltaroMainForm::~TVoltaroMainForm() {
    // Pending objects and the held copy are freed by their owners; the diagram is the model's.
    objetCourant = nullptr;
}

QToolButton* TVoltaroMainForm::bouton(const QString& nom) const {
    return findChild<QToolButton*>(nom);
}

QString TVoltaroMainForm::dossierExemplesParDefaut() {
    const QDir dossierProgramme(QCoreApplication::applicationDirPath());
    QStringList candidats{dossierProgramme.filePath("Exemples")};
#ifdef VOLTARO_DONNEES_RELATIF
    candidats << QDir::cleanPath(dossierProgramme.filePath(VOLTARO_DONNEES_RELATIF "/Exemples"));
#endif
#ifdef VOLTARO_DOSSIER_DONNEES
    candidats << QString(VOLTARO_DOSSIER_DONNEES "/Exemples");
#endif
    for (const QString& d : candidats) {
        if (QFileInfo::exists(d + "/Exemples.ini")) return d + "/";
    }
    return candidats.constFirst() + "/";
}

QString TVoltaroMainForm::fichierManuel(const QString& dossierProgramme) {
    const QDir dossier(dossierProgramme);
    QStringList candidats{dossier.filePath("docs/voltaro-manual.pdf")};
#ifdef VOLTARO_MANUEL_RELATIF
    candidats << QDir::cleanPath(dossier.filePath(VOLTARO_MANUEL_RELATIF "/voltaro-manual.pdf"));
#endif
#ifdef VOLTARO_DOSSIER_MANUEL
    candidats << QString(VOLTARO_DOSSIER_MANUEL "/voltaro-manual.pdf");
#endif
    for (const QString& f : candidats)
        if (QFileInfo(f).isFile()) return f;
    return {};
}

QString TVoltaroMainForm::dossierDocuments() {
    // The settings folder is hidden under the home folder: diagrams belong with the user's documents.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir()) return QDir::homePath();
    return documents;
}

void TVoltaroMainForm::FormCreate() {
    marqueEnregistre();
    AideLabel->clear();
    Fedition->annule();
    BoutonCourant = ResistanceBtn;
    objetCourant = nullptr;

    puitsPressePapier = [](const std::string& t) {
        QApplication::clipboard()->setText(QString::fromStdString(t));
    };
    codeLangue = LangueSysteme();
    MruList.clear();
    try {
        for (const std::string& chemin : litReglages()) MruList.append(QString::fromStdString(chemin));
    } catch (const ErreurFichier& e) {  // an unreadable settings file leaves the defaults
        Fquestions->message(this, QString::fromStdString(texteErreurLecture(e.chemin(), e.raison())));
    }
    AfficheMRU();
    installeLangue(codeLangue);
    {
        const QSignalBlocker bloque(SymbolesSimplesItem);
        SymbolesSimplesItem->setChecked(symbolesSimples);
    }
    rafraichitIcones();

    dossierDialogues = FdossierDepart = dossierMemorise();
    dossierExemples = dossierExemplesParDefaut().toStdString();
    fichierAide = fichierManuel(QCoreApplication::applicationDirPath()).toStdString();
    ConstruitExemples();
    montreDispositionMemorisee();
    montreApercuMemorise();
    montreZoomMemorise();
    montreGrilleMemorisee();
    actualiseMenus();
    AideLabel->setText(QString::fromStdString(texteAideRepos()));  // nothing is armed yet
}

void TVoltaroMainForm::FormClose() {
    std::vector<std::string> recents;
    for (const QString& chemin : MruList) recents.push_back(chemin.toStdString());
    try {
        ecritReglages(recents, LangueSysteme());
        memoriseZoom();
        memoriseGrille();
        memoriseDisposition();
    } catch (const ErreurFichier& e) {
        // One message: the zoom would have gone to the same file, and failed the same way.
        Fquestions->message(this, QString::fromStdString(texteErreurEcriture(e.chemin(), e.raison())));
    }
    const std::string avis = prendTexteAvisReglages();
    if (!avis.empty()) Fquestions->message(this, QString::fromStdString(avis));
}

void TVoltaroMainForm::closeEvent(QCloseEvent* event) {
    // Cancel keeps the window, and so does a save that was cancelled or failed, so that closing never
    // loses a diagram the user asked to keep.
    if (!demandeSauvegarde()) {
        event->ignore();
        return;
    }
    Echappe();
    FormClose();
    event->accept();
}

void TVoltaroMainForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
            // Held, it turns a left drag into a pan of the view.
            espaceTenu = true;
            event->accept();
            return;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Escape:
        case Qt::Key_F2:
            protege([&] { FormKeyDown(event->key()); });
            event->accept();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (flecheSurSelection(*event)) return;
            QMainWindow::keyPressEvent(event);
            return;
        default:
            QMainWindow::keyPressEvent(event);
    }
}

bool TVoltaroMainForm::flecheSurSelection(QKeyEvent& event) {
    const int k = event.key();
    if (k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Up && k != Qt::Key_Down) return false;
    if (event.modifiers() != Qt::NoModifier && event.modifiers() != Qt::KeypadModifier) return false;
    const int sx = k == Qt::Key_Left ? -1 : k == Qt::Key_Right ? 1 : 0;
    const int sy = k == Qt::Key_Up ? -1 : k == Qt::Key_Down ? 1 : 0;
    bool fait = false;
    protege([&] { fait = DecaleSelection(sx, sy); });
    if (fait) event.accept();
    return fait;
}

bool TVoltaroMainForm::eventFilter(QObject* cible, QEvent* event) {
    // The view takes the focus on a click and scrolls with the arrows: with a selection they move it.
    if (cible == Vue && event->type() == QEvent::KeyPress &&
        flecheSurSelection(static_cast<QKeyEvent&>(*event)))
        return true;
    return QMainWindow::eventFilter(cible, event);
}

void TVoltaroMainForm::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) espaceTenu = false;
    QMainWindow::keyReleaseEvent(event);
}

void TVoltaroMainForm::protege(const std::function<void()>& action) {
    try {
        action();
    } catch (const ErreurFichier& e) {
        Fquestions->message(this, QString::fromStdString(texteErreurLecture(e.chemin(), e.raison())));
    }
}

void TVoltaroMainForm::actualiseMenus() {
    const TEtatMenus m = etatMenus(etat, ObjetCopie != nullptr || !GroupeCopie.empty(),
                                   objetCourant != nullptr || !selection.empty());
    SaveMenu->setEnabled(m.SaveMenu);
    SaveAsMenu->setEnabled(m.SaveAsMenu);
    PrintMenu->setEnabled(m.PrintMenu);
    UndoItem->setEnabled(m.UndoItem);
    RedoItem->setEnabled(m.RedoItem);
    PasteItem->setEnabled(m.PasteItem);
    CopyItem->setEnabled(m.CopyItem);
    CutItem->setEnabled(m.CopyItem && !selection.empty());
    SelectAllItem->setEnabled(etat == eNone && listeObjets.Count() > 0);
    EditionItem->menuAction()->setEnabled(m.EditionItem || SelectAllItem->isEnabled());
    actualiseAlignement();
    // A LaTeX command or a dialog may have changed the dialect.
    TikzItem->setChecked(modeTikz);
    PstItem->setChecked(!modeTikz);
}
