// The compiled picture in the window: the preview panel and its View menu item, the dialect switch,
// and File > Export of the picture as PDF, SVG or PNG.
//
// The export compiles the standalone document of the current dialect with the preview's library and
// writes the file, through the program's one writer, only once the compile has succeeded, so a failed
// compile leaves an older export as it was. The error lines TeX gave, or the missing program, are shown in
// one message.
#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QMenu>
#include <QPdfDocument>
#include <QToolBar>
#include <optional>

#include "compile/compilation.h"
#include "compile/formats.h"
#include "editor/apercu.h"
#include "editor/voltarou.h"
#include "latex/autonome.h"
#include "model/textes_editeur.h"
#include "persistence/ecriture.h"
#include "persistence/inifile.h"
#include "persistence/reglages.h"

namespace {

constexpr const char* cleApercu = "Apercu";

QString choix(const char* francais, const char* anglaisTexte) {
    return QString::fromUtf8(anglais ? anglaisTexte : francais);
}

// Why a compile gave no picture, in one message.
QString texteEchec(const TResultatCompilation& r) {
    switch (r.etat) {
        case TResultatCompilation::Etat::reussi:
            break;
        case TResultatCompilation::Etat::programmeAbsent:
            return choix(
                       "%1 est introuvable (il n'est pas dans le PATH). Installez-le, par exemple : "
                       "sudo apt install %2",
                       "%1 is not installed (it is not on the PATH). Install it, for example: "
                       "sudo apt install %2")
                .arg(r.programme, paquetProgramme(r.programme));
        case TResultatCompilation::Etat::delaiDepasse:
            return choix("%1 a été arrêté après %2 s sans avoir fini.",
                         "%1 was stopped after running for %2 s.")
                .arg(r.programme)
                .arg(r.delai / 1000);
        case TResultatCompilation::Etat::erreurTex: {
            QString texte = choix("%1 a échoué :", "%1 failed:").arg(r.programme);
            for (const TErreurTex& e : r.erreurs) {
                texte += "\n\n" + e.message;
                if (e.ligne > 0)
                    texte += choix("\nligne %1 : %2", "\nline %1: %2").arg(e.ligne).arg(e.source);
            }
            return texte;
        }
    }
    return {};
}

}  // namespace

void TVoltaroMainForm::construitApercu() {
    Apercu = new TApercuLatex(this);
    Apercu->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    addDockWidget(Qt::RightDockWidgetArea, Apercu);
    resizeDocks({Apercu}, {360}, Qt::Horizontal);  // wide enough for a picture beside the drawing
    Apercu->hide();
    ApercuItem = Apercu->toggleViewAction();
    ApercuItem->setObjectName("ApercuItem");
    AffichageMenu->addAction(ApercuItem);
    // The element whose label does not compile is shown selected, alone, where the user can open it.
    connect(Apercu, &TApercuLatex::marque, this, [this](TObjet* element) {
        videSelection();
        basculeSelection(element);
        montreSelection();
    });
    // Kept as soon as it is chosen; closing the window hides the panel without this signal.
    connect(ApercuItem, &QAction::triggered, this, [this](bool visible) {
        try {
            ecritOptionFenetre(cleApercu, visible);
        } catch (const ErreurFichier& e) {
            Fquestions->message(this, QString::fromStdString(texteErreurEcriture(e.chemin(), e.raison())));
        }
    });

    DialecteToolBar = new QToolBar("DialecteToolBar", this);
    DialecteToolBar->setObjectName("DialecteToolBar");
    DialecteToolBar->setMovable(false);
    DialecteToolBar->setFloatable(false);
    DialecteToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    DialecteToolBar->addAction(TikzItem);
    DialecteToolBar->addAction(PstItem);
    addToolBar(Qt::TopToolBarArea, DialecteToolBar);
    // Beside a tool bar that wraps, the switch keeps both its choices rather than fold one away.
    DialecteToolBar->setMinimumWidth(DialecteToolBar->sizeHint().width());
}

void TVoltaroMainForm::montreApercuMemorise() {
    bool visible = false;
    try {
        visible = litOptionFenetre(cleApercu, false);
    } catch (const ErreurFichier&) {
        // The settings file was already reported unreadable at start-up; the panel stays hidden.
    }
    Apercu->setVisible(visible);
}

void TVoltaroMainForm::ChoisitDialecte(bool tikz) {
    modeTikz = tikz;
    actualiseMenus();
    PaintBox->update();  // gates and quadripoles take the dialect's sizes; the paint starts the preview
}

void TVoltaroMainForm::ExporteImage(FormatImage format) {
    static constexpr const char* extensions[] = {"pdf", "svg", "png"};
    const QString extension = extensions[static_cast<int>(format)];
    const QString chemin = Fquestions->fichierExport(this, dossierDialogues, extension);
    if (chemin.isEmpty()) return;
    int resolution = 300;
    if (format == FormatImage::png) {
        const std::optional<QString> texte = Fquestions->demandeTexte(
            this, "PNG", choix("Résolution (points par pouce)", "Resolution (dots per inch)"),
            QString::number(resolution));
        if (!texte) return;
        bool ok = false;
        resolution = texte->trimmed().toInt(&ok);
        if (!ok || resolution < 10 || resolution > 2400) {
            Fquestions->message(this, choix("Résolution « %1 » : un nombre entier de 10 à 2400 est attendu.",
                                            "Resolution \"%1\": a whole number from 10 to 2400 is expected.")
                                          .arg(*texte));
            return;
        }
    }
    const bool tikz = modeTikz;
    std::string document;
    protege([&] { document = documentAutonome(tikz); });
    if (document.empty()) return;
    PaintBox->update();

    // The preview's picture of the same text is the one TeX would make again. Otherwise the compile runs
    // the event loop while it waits, so the window goes on drawing and answering.
    const QByteArray texte = QByteArray::fromStdString(document);
    QByteArray octets = format == FormatImage::svg ? QByteArray() : Apercu->pdfDe(tikz, texte);
    if (octets.isEmpty()) {
        const TResultatCompilation r = TCompilateur::compile(tikz, texte, format == FormatImage::svg,
                                                             litDelaiTex() * 1000, dossierFormats());
        if (r.etat != TResultatCompilation::Etat::reussi) {
            Fquestions->message(this, texteEchec(r));
            return;
        }
        octets = format == FormatImage::svg ? r.svg : r.pdf;
    }
    if (format == FormatImage::png) {
        QBuffer tampon(&octets);
        tampon.open(QIODevice::ReadOnly);
        QPdfDocument pdf;
        pdf.load(&tampon);
        if (pdf.status() != QPdfDocument::Status::Ready || pdf.pageCount() < 1) {
            Fquestions->message(
                this, choix("Le PDF compilé ne s'ouvre pas.", "The compiled PDF cannot be opened."));
            return;
        }
        const QSize pixels = (pdf.pagePointSize(0) * resolution / 72.0).toSize().expandedTo(QSize(1, 1));
        QImage image = pdf.render(0, pixels);
        const int pointsParMetre = qRound(resolution / 0.0254);
        image.setDotsPerMeterX(pointsParMetre);
        image.setDotsPerMeterY(pointsParMetre);
        octets.clear();
        QBuffer sortie(&octets);
        sortie.open(QIODevice::WriteOnly);
        if (!image.save(&sortie, "PNG")) {
            Fquestions->message(this,
                                QString::fromStdString(texteErreurEcriture(chemin.toStdString(), "PNG")));
            return;
        }
    }
    try {
        remplaceFichier(chemin.toStdString(),
                        std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
    } catch (const ErreurFichier& e) {
        Fquestions->message(this, QString::fromStdString(texteErreurEcriture(e.chemin(), e.raison())));
        return;
    }
    dossierDialogues = QFileInfo(chemin).absolutePath();
}
