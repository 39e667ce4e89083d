/*
 * Shows the user guide in a text area that ouvre refills at each showing, from the English or the
 * French lines according to anglais.
 */
#include "dialogs/aideU.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TAideDlg::TAideDlg(QWidget* parent) : TDialogue(parent) {
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setFixedHeight(369);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Button1 = boutonOK("Button1");

    auto* bouton = new QHBoxLayout;
    bouton->addStretch();
    bouton->addWidget(Button1);
    bouton->addStretch();
    auto* fond = new QVBoxLayout(this);
    fond->addWidget(Memo1);
    fond->addLayout(bouton);
    resize(662, 420);

    connect(Button1, &QPushButton::clicked, this, [this] { done(resultatOK); });
}

void TAideDlg::ouvre() {
    installeTextes(titreAide, traductionAide());
    QStringList lignes;
    if (anglais) {
        for (const char* l : aideAnglais) lignes << QString::fromUtf8(l);
    } else {
        for (const char* l : aideFrancais) lignes << QString::fromUtf8(l);
    }
    // The entries are joined with line feeds, so an empty one shows as a blank line; long ones
    // wrap at the width of the memo.
    Memo1->setPlainText(lignes.join('\n'));
}
