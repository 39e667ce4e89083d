/*
 * Compiles the diagram's LaTeX and shows the resulting page, or the reason there is none.
 * programme starts a delay, compileMaintenant then exports the document and hands it to
 * Fcompilateur, and recoit takes the outcome and updates the status text, the picture and the
 * error list. A label fault found before TeX skips the compiler and goes through montreFaute. The
 * last PDF that opened stays in FpdfBon, so a failure can still show it greyed.
 */
#include "editor/apercu.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTime>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <exception>

#include "compile/formats.h"
#include "latex/autonome.h"
#include "latex/libelles_fautifs.h"
#include "model/voltaroker.h"
#include "persistence/reglages.h"

namespace {

// The language is read at the moment of the call, so text already on screen keeps its old language
// until traduit builds it again.
QString choix(const char* francais, const char* anglaisTexte) {
    return QString::fromUtf8(anglais ? anglaisTexte : francais);
}

QString nomDialecte(bool tikz) {
    return tikz ? "TikZ" : "PSTricks";
}

// A compiled picture fills no background: it is laid on white paper, as a PDF viewer shows it, so
// that its strokes show whatever the desktop's colours.
QImage surPapier(const QImage& image) {
    QImage papier(image.size(), QImage::Format_ARGB32);
    // Must be set before painting: on paper of ratio 1, an image of ratio 2 would cover only half
    // the width and height.
    papier.setDevicePixelRatio(image.devicePixelRatio());
    papier.fill(Qt::white);
    QPainter p(&papier);
    p.drawImage(QPoint(0, 0), image);
    return papier;
}

// Out of date: lighter and without colour, so it does not read as the current drawing.
QImage grise(const QImage& image) {
    // On white first: the page's transparent background would turn black with its colour taken away.
    const QImage papier = surPapier(image);
    QImage gris = papier.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32);
    QImage resultat(gris.size(), QImage::Format_ARGB32);
    resultat.setDevicePixelRatio(image.devicePixelRatio());
    resultat.fill(Qt::white);
    QPainter p(&resultat);
    // At this opacity over white, a black stroke comes out at about 166 of 255.
    p.setOpacity(0.35);
    p.drawImage(QPoint(0, 0), gris);
    return resultat;
}

// Why a label does not compile, as the editor tells it before TeX.
QString raison(DefautLibelle d) {
    switch (d) {
        case DefautLibelle::aucun:
            return {};
        case DefautLibelle::accoladeOuverte:
            return choix("une accolade « { » n'est pas fermée", "a brace `{` is not closed");
        case DefautLibelle::accoladeFermante:
            return choix("une accolade « } » ne ferme rien", "a brace `}` closes nothing");
        case DefautLibelle::dollar:
            return choix("il manque un « $ »", "a `$` is missing");
    }
    return {};
}

}  // namespace

// ---- The picture ----

TImageApercu::TImageApercu(QWidget* parent) : QScrollArea(parent), Fetiquette(new QLabel(this)) {
    setObjectName("ImageApercu");
    Fetiquette->setAlignment(Qt::AlignCenter);
    Fetiquette->setBackgroundRole(QPalette::Base);
    setBackgroundRole(QPalette::Base);
    setAlignment(Qt::AlignCenter);
    setWidget(Fetiquette);
    // rend sets the label's size itself, which lets a page larger than the view scroll.
    setWidgetResizable(false);
}

// The pointer is kept, not the document: rend reads it again on each resize and zoom, so it must
// stay valid until the next call. Null clears the picture.
void TImageApercu::montre(QPdfDocument* pdf, bool grisee) {
    Fpdf = pdf;
    Fgrise = grisee;
    rend();
}

void TImageApercu::wheelEvent(QWheelEvent* e) {
    if (!(e->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(e);
        return;
    }
    // A wheel notch is 120 units. The integer division drops the remainder, so a delta under 120
    // gives 0 and leaves the zoom alone.
    const int crans = e->angleDelta().y() / 120;
    if (crans == 0) return;
    // Each notch is a factor of 1.25, so two notches up from 1 give 1.5625. The factor applies on
    // top of the fit to the view, so 1 means the whole page is visible.
    Fzoom = std::clamp(Fzoom * std::pow(1.25, crans), 0.25, 8.0);
    rend();
    e->accept();
}

// The scale depends on the size of the viewport, so the page is rendered again instead of being
// stretched.
void TImageApercu::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    rend();
}

void TImageApercu::rend() {
    if (Fpdf == nullptr || Fpdf->status() != QPdfDocument::Status::Ready || Fpdf->pageCount() < 1) {
        Fimage = QImage();
        Fetiquette->clear();
        Fetiquette->resize(viewport()->size());
        return;
    }
    const QSizeF page = Fpdf->pagePointSize(0);
    // The page size divides the available space below, so an empty page must stop here.
    if (page.width() <= 0 || page.height() <= 0) return;
    const QSize place = viewport()->size() - QSize(8, 8);
    // The tighter direction decides the fit. A viewport of 408 by 308 leaves 400 by 300; a page of
    // 200 by 100 points then gets min(2, 3) = 2, and a zoom of 1.25 makes it 2.5. The floor of
    // 0.01 keeps the scale positive when the viewport is smaller than the margin.
    const double echelle =
        std::max(0.01, std::min(place.width() / page.width(), place.height() / page.height())) * Fzoom;
    const double ratio = devicePixelRatioF();
    const QSize logique = (page * echelle).toSize().expandedTo(QSize(1, 1));
    // Rendered in device pixels, then labelled with the ratio: at ratio 2, a page of 500 by 250 is
    // rendered as 1000 by 500 and still takes 500 by 250 on screen, with sharp strokes.
    QImage rendu = Fpdf->render(0, logique * ratio);
    rendu.setDevicePixelRatio(ratio);
    const QImage image = surPapier(rendu);
    Fimage = Fgrise ? grise(image) : image;
    Fetiquette->setPixmap(QPixmap::fromImage(Fimage));
    // At least as large as the viewport, so that a small page is centred in it.
    Fetiquette->resize(logique.expandedTo(viewport()->size()));
}

// ---- The panel ----

TApercuLatex::TApercuLatex(QWidget* parent) : QDockWidget(parent) {
    setObjectName("ApercuLatex");
    auto* contenu = new QWidget(this);
    auto* colonne = new QVBoxLayout(contenu);
    colonne->setContentsMargins(2, 2, 2, 2);
    Fetat = new QLabel(contenu);
    Fetat->setObjectName("EtatApercu");
    Fetat->setWordWrap(true);
    Fetat->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* partage = new QSplitter(Qt::Vertical, contenu);
    Fimage = new TImageApercu(partage);
    Ferreurs = new QListWidget(partage);
    Ferreurs->setObjectName("ErreursApercu");
    Ferreurs->setWordWrap(true);
    Fjournal = new QPlainTextEdit(partage);
    Fjournal->setObjectName("JournalApercu");
    Fjournal->setReadOnly(true);
    Fjournal->setLineWrapMode(QPlainTextEdit::NoWrap);
    Ferreurs->hide();
    Fjournal->hide();
    partage->setStretchFactor(0, 3);
    colonne->addWidget(Fetat);
    colonne->addWidget(partage, 1);
    setWidget(contenu);

    // Starting a running timer restarts it, so a burst of changes leads to one compilation,
    // attenteMs after the last of them.
    Fattente.setSingleShot(true);
    Fattente.setInterval(attenteMs);
    connect(&Fattente, &QTimer::timeout, this, &TApercuLatex::compileMaintenant);
    Fcompilateur.setDossierFormats(dossierFormats());
    connect(&Fcompilateur, &TCompilateur::termine, this, &TApercuLatex::recoit);
    // The row is -1 when no error is selected, as after the list is cleared; the log is then
    // hidden.
    connect(Ferreurs, &QListWidget::currentRowChanged, this, [this](int ligne) {
        Fjournal->setVisible(ligne >= 0 && !FjournalTexte.isEmpty());
        if (ligne < 0) return;
        // Setting the text puts the cursor back at the start, so the search below runs from the
        // top of the log even after an earlier error was shown.
        Fjournal->setPlainText(FjournalTexte);
        // The log shows the error that was chosen.
        const QString debut = Ferreurs->item(ligne)->data(Qt::UserRole).toString();
        if (!debut.isEmpty() && Fjournal->find(debut)) Fjournal->centerCursor();
    });
    // Hidden, the panel costs nothing; shown again, it catches up with the diagram.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) programme();
    });
    traduit();
}

// Shows the last outcome again in the current language. A label fault comes first, since Fresultat
// then belongs to an earlier document. Passing Fresultat itself matters: recoit recognises it by
// its address and treats it as a replay.
void TApercuLatex::traduit() {
    setWindowTitle(choix("Aperçu LaTeX", "LaTeX preview"));
    if (Ffaute.defaut != DefautLibelle::aucun)
        montreFaute();
    else if (FaResultat)
        recoit(Fresultat);
}

void TApercuLatex::programme() {
    if (!isVisible()) return;
    Fattente.start();
}

void TApercuLatex::compileMaintenant() {
    // Checked again because the panel may have been hidden during the delay.
    if (!isVisible()) return;
    // Read once, so that the export, the comparison and the compiler all use the same dialect.
    const bool tikz = modeTikz;
    QByteArray document;
    try {
        document = QByteArray::fromStdString(documentAutonome(tikz));
    } catch (const std::exception& e) {
        montreErreur(choix("Le schéma ne s'exporte pas : ", "The diagram cannot be exported: ") +
                     QString::fromUtf8(e.what()));
        return;
    }
    // Applied before the comparison, so that what is compared is the text that would really be
    // compiled.
    if (Fretouche) document = Fretouche(document);
    // A paint without a change, or a change that the LaTeX does not see, compiles nothing again.
    if (document == Fdocument && tikz == Ftikz &&
        (Fcompilateur.enCours() || FaResultat || Ffaute.defaut != DefautLibelle::aucun))
        return;
    // Stored before the label check, so that the next call with the same faulty label returns
    // early instead of reporting it again.
    Fdocument = document;
    Ftikz = tikz;
    // A label TeX would stop on is told at once, and the run that would fail is not started.
    const TLibelleFautif fautif = libelleDesequilibre();
    if (fautif.objet != nullptr) {
        // A run for an earlier document is cancelled, since its outcome would replace the message
        // about this label.
        Fcompilateur.annule();
        Ffaute = {QString::fromStdString(nomElement(*fautif.objet, fautif.libelle)),
                  QString::fromStdString(fautif.libelle),
                  fautif.defaut,
                  {}};
        montreFaute();
        emit marque(fautif.objet);
        return;
    }
    // Cleared once the labels pass, otherwise traduit would bring back the old fault instead of
    // the result.
    Ffaute = {};
    ecritEtat(choix("Compilation (%1)…", "Compiling (%1)…").arg(nomDialecte(tikz)));
    // The setting is in seconds and the compiler takes milliseconds: 30 becomes 30000.
    Fcompilateur.setDelai(litDelaiTex() * 1000);
    Fcompilateur.lance(tikz, document);
}

// Serves both kinds of fault: one found before TeX has a defaut and is explained by raison, one
// found by TeX has aucun and carries messageTex. Both values go into a single arg call, because a
// label may itself contain "%2", which a second, chained call would replace.
QString TApercuLatex::texteFaute(const Faute& f) {
    const QString libelle =
        choix("le libellé « %1 » ne compile pas : %2", "the label `%1` does not compile: %2")
            .arg(f.libelle, f.defaut != DefautLibelle::aucun ? raison(f.defaut) : f.messageTex);
    // Without an element name the sentence starts at the label part, so its first letter is
    // raised.
    if (f.element.isEmpty()) return libelle.left(1).toUpper() + libelle.mid(1);
    return f.element + choix(" : ", ": ") + libelle;
}

void TApercuLatex::montreFaute() {
    Ferreurs->clear();
    Ferreurs->hide();
    Fjournal->hide();
    // The log belongs to an earlier run and has nothing to say about this label.
    FjournalTexte.clear();
    montreErreur(texteFaute(Ffaute));
}

void TApercuLatex::ecritEtat(const QString& texte) {
    Fetat->setText(texte);
    ajusteEtat();
}

// The dock does not pass on the height a wrapped text needs at its width: without this, a message of
// two lines shows its first one.
void TApercuLatex::ajusteEtat() {
    const int hauteur = Fetat->heightForWidth(std::max(1, Fetat->width()));
    if (hauteur > 0) Fetat->setMinimumHeight(hauteur);
}

// A new width wraps the status text differently, so its height is worked out again.
void TApercuLatex::resizeEvent(QResizeEvent* e) {
    QDockWidget::resizeEvent(e);
    ajusteEtat();
}

void TApercuLatex::montreErreur(const QString& texte) {
    ecritEtat(texte);
    // With no good PDF to fall back on, null empties the picture.
    Fimage->montre(FpdfBon.isEmpty() ? nullptr : &Fpdf, true);
    emit actualise();
}

// Called with a new outcome by the compiler, or with Fresultat itself by traduit. The address
// tells the two apart: a replay keeps the time first shown, does not search for the faulty label
// again and does not emit marque.
void TApercuLatex::recoit(const TResultatCompilation& r) {
    if (&r != &Fresultat) Fheure = QTime();  // a new outcome, not the last one in another language
    Fresultat = r;
    FaResultat = true;
    Ferreurs->clear();
    FjournalTexte = r.journal;
    Fjournal->hide();
    Ferreurs->setVisible(r.etat == TResultatCompilation::Etat::erreurTex);
    // The dialect that was compiled; modeTikz may have changed since.
    const QString dialecte = nomDialecte(Ftikz);
    switch (r.etat) {
        case TResultatCompilation::Etat::reussi:
            // The order matters: Fpdf reads through Ftampon, and an open QBuffer refuses new data.
            // Both are closed first, then the buffer is filled and reopened before the load. The
            // buffer stays open while the document is in use.
            Fpdf.close();
            Ftampon.close();
            FpdfBon = r.pdf;
            FdocumentBon = Fdocument;
            FtikzBon = Ftikz;
            Ftampon.setData(FpdfBon);
            Ftampon.open(QIODevice::ReadOnly);
            Fpdf.load(&Ftampon);
            if (Fpdf.status() != QPdfDocument::Status::Ready) {
                // Emptied before montreErreur, which would otherwise show the document that has
                // just failed to open.
                FpdfBon.clear();
                FdocumentBon.clear();
                montreErreur(choix("Le PDF compilé ne s'ouvre pas.", "The compiled PDF cannot be opened."));
                return;
            }
            if (!Fheure.isValid()) Fheure = QTime::currentTime();
            ecritEtat(choix("%1 : compilé en %2 ms, à %3", "%1: compiled in %2 ms, at %3")
                          .arg(dialecte)
                          .arg(r.millisecondes)
                          .arg(Fheure.toString("HH:mm:ss")));
            Fimage->montre(&Fpdf, false);
            emit actualise();
            return;
        case TResultatCompilation::Etat::erreurTex: {
            // The element whose label TeX stopped on, named above TeX's own lines.
            TLibelleFautif fautif;
            const TErreurTex* premiere = nullptr;
            for (const TErreurTex& e : r.erreurs)
                if (e.ligne > 0 && premiere == nullptr) premiere = &e;
            // Only for a new outcome: on a replay the diagram may have changed since the run, so
            // the label already stored in FfauteTex is used.
            if (premiere != nullptr && &r != &Fresultat)
                fautif = libelleDeLErreur(premiere->source.toStdString(), premiere->message.toStdString());
            for (const TErreurTex& e : r.erreurs) {
                QString texte = e.message;
                if (e.ligne > 0)
                    texte += choix("\nligne %1 : %2", "\nline %1: %2").arg(e.ligne).arg(e.source);
                auto* item = new QListWidgetItem(texte, Ferreurs);
                // The first line of the message is what the row handler looks for in the log; the
                // search works within one line, so a longer text would not be found.
                item->setData(Qt::UserRole, e.message.section('\n', 0, 0));
            }
            if (fautif.objet != nullptr)
                FfauteTex = {QString::fromStdString(nomElement(*fautif.objet, fautif.libelle)),
                             QString::fromStdString(fautif.libelle), DefautLibelle::aucun,
                             premiere->message.section('\n', 0, 0).mid(2)};
            else if (&r != &Fresultat)
                FfauteTex = {};
            // The greyed picture is mentioned only when an earlier PDF exists to be shown. When
            // the faulty label is known, this general text gives way to the one that names it.
            QString texte =
                FpdfBon.isEmpty()
                    ? choix("%1 a échoué (%2). Choisissez une erreur pour voir le journal.",
                            "%1 failed (%2). Select an error to see the whole log.")
                          .arg(r.programme, dialecte)
                    : choix(
                          "%1 a échoué (%2). L'image grisée est la dernière qui a compilé ; choisissez "
                          "une erreur pour voir le journal.",
                          "%1 failed (%2). The greyed picture is the last one that compiled; select "
                          "an error to see the whole log.")
                          .arg(r.programme, dialecte);
            if (!FfauteTex.libelle.isEmpty())
                texte = texteFaute(FfauteTex) + "\n" +
                        choix("Choisissez l'erreur pour voir le journal.",
                              "Select the error to see the whole log.");
            montreErreur(texte);
            // On a replay fautif is still empty, so changing the language does not mark the
            // element again.
            if (fautif.objet != nullptr) emit marque(fautif.objet);
            return;
        }
        case TResultatCompilation::Etat::programmeAbsent:
            montreErreur(choix("%1 est introuvable (il n'est pas dans le PATH). Installez-le, par exemple : "
                               "sudo apt install %2",
                               "%1 is not installed (it is not on the PATH). Install it, for example: "
                               "sudo apt install %2")
                             .arg(r.programme, paquetProgramme(r.programme)));
            return;
        // r.delai is in milliseconds and is divided back for the message: 30000 is shown as 30 s.
        case TResultatCompilation::Etat::delaiDepasse:
            montreErreur(
                choix("%1 a été arrêté après %2 s sans avoir fini.", "%1 was stopped after running for %2 s.")
                    .arg(r.programme)
                    .arg(r.delai / 1000));
            return;
    }
}
