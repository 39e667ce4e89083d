// The editor's entry: the model's start-up, the host facts the core cannot ask for, the main window,
// and the diagram named on the command line.
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEvent>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <cstdio>

#include "editor/voltarou.h"

namespace {
bool ouvreAvecLeBureau(const std::string& chemin) {
    if (chemin.empty()) return false;
    const QString q = QString::fromStdString(chemin);
    const QUrl adresse = q.contains("://") ? QUrl(q) : QUrl::fromLocalFile(q);
    return QDesktopServices::openUrl(adresse);
}
// With VOLTARO_PREMIERE_PEINTURE set, the editor says how long it took from the start of main to the
// end of the drawing surface's first paint, and quits: scripts/bench times the start-up with it.
class PremierePeinture : public QObject {
public:
    explicit PremierePeinture(const QElapsedTimer& depuis) : depuis(depuis) {}
    bool eventFilter(QObject* cible, QEvent* evenement) override {
        if (!vue && evenement->type() == QEvent::Paint && cible->objectName() == "PaintBox") {
            vue = true;
            // Runs once the paint being delivered is over.
            QTimer::singleShot(0, qApp, [this] {
                std::fprintf(stderr, "voltaro: first paint after %lld ms\n",
                             static_cast<long long>(depuis.elapsed()));
                QApplication::quit();
            });
        }
        return false;
    }

private:
    const QElapsedTimer& depuis;
    bool vue = false;
};

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer depuisLeDebut;
    depuisLeDebut.start();
    demarreModele();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Voltaro");
    QApplication::setDesktopFileName("voltaro");

    const QString separateur = QLocale().decimalPoint();
    separateurDecimal = separateur.size() == 1 ? separateur.at(0).toLatin1() : '.';
    if (separateurDecimal == 0) separateurDecimal = '.';
    if (const QScreen* ecran = QApplication::primaryScreen()) {
        largeurEcran = static_cast<float>(ecran->size().width());
    }
    lanceurDocument = ouvreAvecLeBureau;
    PremierePeinture premierePeinture(depuisLeDebut);
    if (!qEnvironmentVariableIsEmpty("VOLTARO_PREMIERE_PEINTURE")) app.installEventFilter(&premierePeinture);

    int code = 0;
    {
        TVoltaroMainForm fenetre;
        fenetre.show();  // shown at its design size, never minimized
        const QStringList arguments = QApplication::arguments();
        if (arguments.size() > 1) fenetre.ouvreAuDemarrage(arguments.at(1));
        code = QApplication::exec();
    }
    arreteModele();
    return code;
}
