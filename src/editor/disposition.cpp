// The window on the screen: where it opens and how large, what it keeps of its place, tool bars and
// preview panel between sessions, the first view of the page, and diagram files dropped on it
// (tools dragged onto the page are glisse_outil.cpp's).
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>

#include "editor/apercu.h"
#include "editor/voltarou.h"
#include "editor/vue.h"
#include "persistence/erreur_fichier.h"
#include "persistence/reglages.h"

namespace {
constexpr const char* cleGeometrie = "Geometry";  // saveGeometry, in base 64
constexpr const char* cleDisposition = "Layout";  // saveState: tool bars and panel
constexpr const char* cleDossier = "Folder";      // where the file dialogs last went
constexpr double partEcran = 0.8;

QByteArray litOctets(const char* cle) {
    try {
        return QByteArray::fromBase64(QByteArray::fromStdString(litTexteFenetre(cle)));
    } catch (const ErreurFichier&) {
        return {};  // the settings file was already reported unreadable at start-up
    }
}

// The first local diagram file among those dragged, empty when there is none.
QString diagrammeDepose(const QMimeData* donnees) {
    if (donnees == nullptr || !donnees->hasUrls()) return {};
    for (const QUrl& u : donnees->urls()) {
        if (!u.isLocalFile()) continue;
        const QString chemin = u.toLocalFile();
        if (QFileInfo(chemin).suffix().compare("pst", Qt::CaseInsensitive) == 0) return chemin;
    }
    return {};
}
}  // namespace

void TVoltaroMainForm::montreDispositionMemorisee() {
    const QByteArray geometrie = litOctets(cleGeometrie);
    // restoreGeometry brings a window saved on a screen now gone back onto one that is there.
    if (geometrie.isEmpty() || !restoreGeometry(geometrie)) {
        const QScreen* ecran = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
        if (ecran != nullptr) {
            const QRect dispo = ecran->availableGeometry();
            const QSize taille(static_cast<int>(dispo.width() * partEcran),
                               static_cast<int>(dispo.height() * partEcran));
            resize(taille.boundedTo(dispo.size()));
            move(dispo.center() - QPoint(width() / 2, height() / 2));
        }
    }
    const QByteArray disposition = litOctets(cleDisposition);
    if (!disposition.isEmpty()) restoreState(disposition);
}

void TVoltaroMainForm::memoriseDisposition() {
    try {
        // Read first: an unreadable settings file was reported at start-up and is left as it is.
        litTexteFenetre(cleGeometrie);
    } catch (const ErreurFichier&) {
        return;
    }
    ecritTexteFenetre(cleGeometrie, saveGeometry().toBase64().toStdString());
    ecritTexteFenetre(cleDisposition, saveState().toBase64().toStdString());
    // Only a folder the user went to is kept: until then the default follows the documents folder.
    if (dossierDialogues != FdossierDepart) ecritTexteFenetre(cleDossier, dossierDialogues.toStdString());
}

QString TVoltaroMainForm::dossierMemorise() {
    QString dossier;
    try {
        dossier = QString::fromStdString(litTexteFenetre(cleDossier));
    } catch (const ErreurFichier&) {
        // The settings file was already reported unreadable at start-up.
    }
    if (!dossier.isEmpty() && QFileInfo(dossier).isDir()) return dossier;
    return dossierDocuments();
}

void TVoltaroMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!FpremiereApparition) return;
    FpremiereApparition = false;
    // The view only has its size once the window is laid out on screen: the page's corner is brought
    // in view then, whatever the scroll bars made of the sizes the view went through before.
    QTimer::singleShot(0, this, [this] { Vue->amene(QPointF(0, 0), QPointF(0, 0)); });
}

void TVoltaroMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (recoitOutil(event, false)) return;
    if (!diagrammeDepose(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TVoltaroMainForm::dragMoveEvent(QDragMoveEvent* event) {
    if (!recoitOutil(event, false)) QMainWindow::dragMoveEvent(event);
}

void TVoltaroMainForm::dropEvent(QDropEvent* event) {
    if (recoitOutil(event, true)) return;
    const QString chemin = diagrammeDepose(event->mimeData());
    if (chemin.isEmpty()) return;
    event->acceptProposedAction();
    // After the drop is over: the leave prompt is modal, and the dragging program waits for the drop.
    QTimer::singleShot(0, this, [this, chemin] {
        protege([&] {
            if (demandeSauvegarde()) OuvreFichier(chemin.toStdString());
        });
    });
}
