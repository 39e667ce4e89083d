#include "editor/glisse_outil.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include "editor/voltarou.h"
#include "editor/vue.h"

namespace {
constexpr const char* typeOutil = "application/x-voltaro-tool";
constexpr int tailleImageGlissee = 32;
}  // namespace

QMimeData* donneesOutil(const QString& bouton) {
    auto* donnees = new QMimeData;
    donnees->setData(QString::fromLatin1(typeOutil), bouton.toUtf8());
    return donnees;
}

QString outilGlisse(const QMimeData* donnees) {
    if (donnees == nullptr || !donnees->hasFormat(QString::fromLatin1(typeOutil))) return {};
    return QString::fromUtf8(donnees->data(QString::fromLatin1(typeOutil)));
}

bool TGlisseOutil::eventFilter(QObject* cible, QEvent* event) {
    auto* b = qobject_cast<QToolButton*>(cible);
    if (b == nullptr) return QObject::eventFilter(cible, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) {
                Fappuye = b;
                Fdepart = e->position().toPoint();
            }
            break;
        }
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(event);
            if (Fappuye != b || !(e->buttons() & Qt::LeftButton)) break;
            if ((e->position().toPoint() - Fdepart).manhattanLength() < QApplication::startDragDistance())
                break;
            Fappuye = nullptr;
            // Released over the page, the press must not also click the button it started on.
            b->setDown(false);
            auto* drag = new QDrag(b);
            drag->setMimeData(donneesOutil(b->objectName()));
            const QPixmap image = b->icon().pixmap(QSize(tailleImageGlissee, tailleImageGlissee));
            drag->setPixmap(image);
            // The element lands where the middle of its image is let go.
            drag->setHotSpot(QPoint(image.width() / 2, image.height() / 2));
            drag->exec(Qt::CopyAction);
            return true;
        }
        case QEvent::MouseButtonRelease:
            Fappuye = nullptr;
            break;
        default:
            break;
    }
    return QObject::eventFilter(cible, event);
}

bool TVoltaroMainForm::recoitOutil(QDropEvent* event, bool depose) {
    const QString nom = outilGlisse(event->mimeData());
    if (nom.isEmpty()) return false;
    const QPoint page = Vue->viewport()->mapFrom(this, event->position().toPoint());
    if (!outilPoseDUnClic(nom) || bouton(nom) == nullptr || !Vue->viewport()->rect().contains(page)) {
        // Accepted on entering, so the moves that follow still come here and decide.
        if (event->type() == QEvent::DragEnter && outilPoseDUnClic(nom))
            event->accept();
        else
            event->ignore();
        return true;
    }
    event->acceptProposedAction();
    if (!depose) return true;
    const QPointF point = Vue->versModele(PaintBox->mapFrom(this, event->position()));
    const auto X = static_cast<float>(point.x());
    const auto Y = static_cast<float>(point.y());
    // After the drop is over: a text asks its words in a modal query, and the drag waits for the drop.
    QTimer::singleShot(0, this, [this, nom, X, Y] {
        protege([&] {
            QToolButton* b = bouton(nom);
            b->click();
            if (etat != eAjoute) return;  // the element could not be made: said already
            PaintBoxMouseMove(X, Y);
            PaintBoxMouseDown(Qt::LeftButton, Qt::NoModifier, X, Y);
            PaintBoxMouseUp(Qt::LeftButton, X, Y);
            PaintBox->update();
        });
    });
    return true;
}
