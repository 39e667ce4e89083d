// A tool dragged from its button onto the page. A left press on the button that moves past the drag
// distance starts a drag carrying the button's name under a private MIME type; a press released
// without moving still clicks the button. On the page, the window's drop presses the button and
// clicks at the drop point through the editing core, so a drop puts exactly what a click with the
// armed tool puts, snapped to the grid the same way and as one undo record. Only the tools that place
// their element with one click are dragged: a wire, an arrow or a frame needs two points.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QMimeData;
class QToolButton;

// The data of a drag of the tool on that button, for the caller to own (a QDrag takes it).
QMimeData* donneesOutil(const QString& bouton);
// The button whose tool a drag carries, empty for anything else.
QString outilGlisse(const QMimeData* donnees);
// Whether the tool on that button places its element with a single click (outils.cpp, from the table).
bool outilPoseDUnClic(const QString& bouton);

// Installed on the tool buttons that can be dragged; owned by the window.
class TGlisseOutil : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* cible, QEvent* event) override;

private:
    QToolButton* Fappuye = nullptr;  // the button under a left press, until it moves or is released
    QPoint Fdepart;
};
