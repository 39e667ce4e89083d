// The editor's entry: the model's start-up, the host facts the core cannot ask for, the main window,
// and the diagram named on the command line.
#include <QApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QScreen>
#include <QUrl>

#include "editor/voltarou.h"

namespace {
bool ouvreAvecLeBureau(const std::string& chemin) {
    if (chemin.empty()) return false;
    const QString q = QString::fromStdString(chemin);
    const QUrl adresse = q.contains("://") ? QUrl(q) : QUrl::fromLocalFile(q);
    return QDesktopServices::openUrl(adresse);
}
}  // namespace

int main(int argc, char** argv) {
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
