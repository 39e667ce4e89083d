#include "editor/voltarou.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

#include "display/canvas.h"
#include "display/scene.h"
#include "editor/apercu.h"
#include "editor/qtcanvas.h"
#include "latex/latex.h"
#include "model/affichage.h"
#include "model/textes_editeur.h"
#include "persistence/inifile.h"
#include "persistence/reglages.h"

// ---- The drawing surface ----

namespace {
constexpr TAlphaColor couleurFantome = 0xFFB4B4B4;
}

TPaintBox::TPaintBox(TVoltaroMainForm& f) : QWidget(&f), fenetre(f) {
    setObjectName("PaintBox");
    setMouseTracking(true);  // hover help and the terminal marker follow the mouse without a button
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QtCanvas canvas(painter, size());
    // Only what reaches the part being repainted is drawn: a large diagram costs what it shows.
    const QRect zone = e->rect();
    const TRectF visible{static_cast<float>(zone.left()), static_cast<float>(zone.top()),
                         static_cast<float>(zone.right() + 1), static_cast<float>(zone.bottom() + 1)};
    // An element waiting to be placed is not in the diagram yet: it is drawn as a light grey ghost
    // where the mouse last was, once the mouse has moved over the page.
    DessineSchema(canvas, fenetre.etat == eAjoute ? nullptr : fenetre.objetCourant, visible);
    if (fenetre.etat == eAjoute && fenetre.objetEnAttente && fenetre.objetEnAttente->Point() != TPointF{})
        fenetre.objetEnAttente->Affiche(couleurFantome);
    // The canvas lives only for this paint: nothing may draw on it afterwards.
    canvasCourant = nullptr;
    fenetre.actualiseMenus();
    fenetre.Apercu->programme();  // every edit ends with a paint
}

void TPaintBox::mousePressEvent(QMouseEvent* e) {
    const auto X = static_cast<float>(e->position().x());
    const auto Y = static_cast<float>(e->position().y());
    fenetre.protege([&] { fenetre.PaintBoxMouseDown(e->button(), e->modifiers(), X, Y); });
}

void TPaintBox::mouseMoveEvent(QMouseEvent* e) {
    const auto X = static_cast<float>(e->position().x());
    const auto Y = static_cast<float>(e->position().y());
    fenetre.protege([&] { fenetre.PaintBoxMouseMove(X, Y); });
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* e) {
    const auto X = static_cast<float>(e->position().x());
    const auto Y = static_cast<float>(e->position().y());
    fenetre.protege([&] { fenetre.PaintBoxMouseUp(e->button(), X, Y); });
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click is a press as well, then the double click itself.
    const auto X = static_cast<float>(e->position().x());
    const auto Y = static_cast<float>(e->position().y());
    fenetre.protege([&] {
        fenetre.PaintBoxMouseDown(e->button(), e->modifiers(), X, Y);
        if (e->button() == Qt::LeftButton) fenetre.PaintBoxDblClick(X, Y);
    });
}

// ---- The overlay shapes ----

TForme::TForme(Genre genre, QWidget* parent) : QWidget(parent), Fgenre(genre) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    if (genre == Genre::cercle) resize(7, 7);
    hide();
}

void TForme::etire(QPointF ancre, QPointF point) {
    Fancre = ancre;
    Fpointe = point;
    // Two pixels of margin so the thick stroke is not cut at the edges.
    const QRectF boite = QRectF(ancre, point).normalized().adjusted(-2, -2, 2, 2);
    setGeometry(boite.toAlignedRect());
    update();
}

void TForme::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    switch (Fgenre) {
        case Genre::cercle:
            p.setPen(QColor("crimson"));
            p.setBrush(QColor("crimson"));
            p.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
            break;
        case Genre::ligne:
            p.setPen(QPen(Qt::blue, 2));
            p.drawLine(Fancre - pos(), Fpointe - pos());
            break;
        case Genre::rectangle:
            p.setPen(QPen(Qt::blue, 2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(Fancre - pos(), Fpointe - pos()).normalized());
            break;
    }
}

// ---- The window ----

TVoltaroMainForm::TVoltaroMainForm(std::unique_ptr<TQuestions> q, QWidget* parent)
    : QMainWindow(parent), Fquestions(q ? std::move(q) : std::make_unique<TQuestions>()) {
    setObjectName("VoltaroMainForm");
    setWindowTitle("Voltaro");
    construitMenus();
    construitBarres();
    construitApercu();
    setWindowIcon(iconeOutil(Un_dipole, dR));

    PaintBox = new TPaintBox(*this);
    setCentralWidget(PaintBox);
    Circle = new TForme(TForme::Genre::cercle, PaintBox);
    Line = new TForme(TForme::Genre::ligne, PaintBox);
    Rectangle = new TForme(TForme::Genre::rectangle, PaintBox);

    AideLabel = new QLabel("Aide", this);
    AideLabel->setObjectName("AideLabel");
    statusBar()->addWidget(AideLabel, 1);
    statusBar()->setSizeGripEnabled(true);

    // The design size is that of the client area: tool bars, surface and status line.
    const int hauteurMenu = menuBar()->sizeHint().height();
    resize(890, 466 + hauteurMenu);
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

void TVoltaroMainForm::FormCreate() {
    fichierModifie = false;
    AideLabel->clear();
    lienCourant.reset();
    tensionCourante.reset();
    frameCourant.reset();
    BoutonCourant = ResistanceBtn;
    etat = eNone;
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

    // The settings folder is hidden under the home folder: diagrams belong with the user's documents.
    dossierDialogues = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dossierDialogues.isEmpty() || !QFileInfo(dossierDialogues).isDir())
        dossierDialogues = QString::fromStdString(dossierHome);
    dossierExemples = dossierExemplesParDefaut().toStdString();
    ConstruitExemples();
    montreApercuMemorise();
    actualiseMenus();
}

void TVoltaroMainForm::FormClose() {
    std::vector<std::string> recents;
    for (const QString& chemin : MruList) recents.push_back(chemin.toStdString());
    try {
        ecritReglages(recents);
    } catch (const ErreurFichier& e) {
        Fquestions->message(this, QString::fromStdString(texteErreurEcriture(e.chemin(), e.raison())));
    }
    const std::string copie = prendAvisReglages();
    if (!copie.empty())
        Fquestions->message(this, QString::fromStdString(texteReglagesGardes(fichierIni, copie)));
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
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Escape:
        case Qt::Key_F2:
            protege([&] { FormKeyDown(event->key()); });
            event->accept();
            return;
        default:
            QMainWindow::keyPressEvent(event);
    }
}

void TVoltaroMainForm::protege(const std::function<void()>& action) {
    try {
        action();
    } catch (const ErreurFichier& e) {
        Fquestions->message(this, QString::fromStdString(texteErreurLecture(e.chemin(), e.raison())));
    }
}

void TVoltaroMainForm::actualiseMenus() {
    const TEtatMenus m = etatMenus(etat, ObjetCopie != nullptr, objetCourant != nullptr);
    SaveMenu->setEnabled(m.SaveMenu);
    SaveAsMenu->setEnabled(m.SaveAsMenu);
    PrintMenu->setEnabled(m.PrintMenu);
    UndoItem->setEnabled(m.UndoItem);
    RedoItem->setEnabled(m.RedoItem);
    PasteItem->setEnabled(m.PasteItem);
    CopyItem->setEnabled(m.CopyItem);
    EditionItem->menuAction()->setEnabled(m.EditionItem);
    // A LaTeX command or a dialog may have changed the dialect.
    TikzItem->setChecked(modeTikz);
    PstItem->setChecked(!modeTikz);
}
