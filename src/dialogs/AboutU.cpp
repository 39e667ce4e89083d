// The about box: what the program is, and which build this is (version and date), so that a user
// can say which one a report is about. The program looks nothing up on the network.
#include "dialogs/AboutU.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// PlainText shows characters such as < and & as they stand instead of letting QLabel take the text
// for rich text.
QLabel* ligne(const char* texte, const char* nom, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(texte), parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : TDialogue(parent) {
    auto* panneau = new QFrame(this);
    panneau->setObjectName("Panel1");
    panneau->setFrameShape(QFrame::StyledPanel);

    ProgramIcon = new QLabel(panneau);
    ProgramIcon->setObjectName("ProgramIcon");
    const QIcon icone = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_DesktopIcon)
                                                            : QApplication::windowIcon();
    // An icon may have no 32-pixel image; the largest one below is scaled.
    ProgramIcon->setPixmap(
        icone.pixmap(32, 32).scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ProgramIcon->setFixedSize(32, 32);
    ProductName = ligne(titreVersion, "ProductName", panneau);
    Dialectes = ligne(ligneDialectes, "Dialectes", panneau);

    auto* haut = new QHBoxLayout;
    haut->addWidget(ProgramIcon);
    haut->addWidget(ProductName, 1);
    auto* contenu = new QVBoxLayout(panneau);
    contenu->addLayout(haut);
    contenu->addWidget(Dialectes);
    Version = ligne("", "Version", panneau);
    contenu->addWidget(Version);
    for (std::size_t i = 0; i < lignesCredits.size(); ++i) {
        const std::string nom = "Credits" + std::to_string(i + 1);
        contenu->addWidget(ligne(lignesCredits[i], nom.c_str(), panneau));
    }

    OKButton = boutonOK("OKButton");

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(OKButton);
    auto* fond = new QVBoxLayout(this);
    fond->addWidget(panneau, 1);
    fond->addLayout(boutons);
    resize(340, 202);

    connect(OKButton, &QPushButton::clicked, this, [this] { done(resultatOK); });
}

void TAboutBox::ouvre() {
    installeTextes(titreAPropos, traductionAPropos());
    Version->setText(QString::fromStdString(ligneVersion(VOLTARO_VERSION, VOLTARO_DATE_CONSTRUCTION)));
}
