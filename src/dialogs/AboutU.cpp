// The about box. The program downloads nothing and compares no versions: the update page is opened
// in the browser, through the launcher the host installed (lanceDocument).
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
    // When the application has no window icon, the style's desktop icon stands in.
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
    for (std::size_t i = 0; i < lignesCredits.size(); ++i) {
        // Names count from 1: the line at index 0 is Credits1. The string lives to the end of the
        // loop body, long enough for nom.c_str().
        const std::string nom = "Credits" + std::to_string(i + 1);
        contenu->addWidget(ligne(lignesCredits[i], nom.c_str(), panneau));
    }

    VersionBtn = new QPushButton(QString::fromUtf8("Version à jour"), this);
    VersionBtn->setObjectName("VersionBtn");
    // Buttons in a dialog are auto-default: without this, Enter pressed while this one has the
    // focus would open the browser instead of pressing OK.
    VersionBtn->setAutoDefault(false);
    QFont police = VersionBtn->font();
    police.setPointSize(13);
    VersionBtn->setFont(police);
    OKButton = boutonOK("OKButton");

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(VersionBtn);
    boutons->addStretch();
    boutons->addWidget(OKButton);
    auto* fond = new QVBoxLayout(this);
    fond->addWidget(panneau, 1);
    fond->addLayout(boutons);
    // A starting size only: ajusteTaille enlarges the box at a showing when the texts need more.
    resize(340, 202);

    connect(VersionBtn, &QPushButton::clicked, this, &TAboutBox::VersionBtnClick);
    connect(OKButton, &QPushButton::clicked, this, [this] { done(resultatOK); });
}

// Runs at each showing, so a language changed since the last one is taken up without building the
// box again.
void TAboutBox::ouvre() {
    installeTextes(titreAPropos, traductionAPropos());
}

void TAboutBox::VersionBtnClick() {
    // When the launcher fails, the message ends with the address, so the user can still open the
    // page by hand.
    if (!lanceDocument(adresseMiseAJour)) {
        montreMessage(QString::fromUtf8(messageAccesImpossible) + QString::fromUtf8(adresseMiseAJour));
    }
}
