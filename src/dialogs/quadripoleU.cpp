/*
 * Edits one quadripole through values held in widgets: ouvre loads the name and model, and only
 * BitBtn1Click writes them back, so cancelling leaves the element as it was. objetCourant has to
 * be set beforehand; while it is null, OK returns without closing the window. The radio buttons
 * start from modeTikz at each opening, and a change of them renames the last two models.
 */
#include "dialogs/quadripoleU.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TQuadripoleDlg::TQuadripoleDlg(QWidget* parent) : TDialogue(parent) {
    GenreLB = new QListWidget(this);
    GenreLB->setObjectName("GenreLB");
    // Row numbers serve as gQuadripole values in both directions, in ouvre and BitBtn1Click, so
    // the items must be created in the order of the enum.
    TransfoItem = new QListWidgetItem("Transformateur", GenreLB);
    GyrateurItem = new QListWidgetItem("Gyrateur", GenreLB);
    OptoCoupleurItem = new QListWidgetItem("Coupleur", GenreLB);
    GeneriqueItem = new QListWidgetItem(QString::fromUtf8("Générique"), GenreLB);

    champLibelle("Nom", "NomEdit", NomEdit_LBL, NomEdit, this);

    MoteurRG = new QGroupBox("Destination", this);
    MoteurRG->setObjectName("MoteurRG");
    PSTricksBtn = boutonRadio("PSTricks", "PSTricksBtn", MoteurRG);
    tIKZBtn = boutonRadio("Tikz", "tIKZBtn", MoteurRG);
    auto* moteur = new QVBoxLayout(MoteurRG);
    moteur->addWidget(PSTricksBtn);
    moteur->addWidget(tIKZBtn);

    defautCB = caseACocher("valeur actuelle par défaut", "defautCB", this);
    OKBtn = boutonOK("OKBtn");
    escBtn = boutonAbandon("escBtn");

    auto* nom = new QHBoxLayout;
    nom->addWidget(NomEdit_LBL);
    nom->addWidget(NomEdit);
    auto* milieu = new QVBoxLayout;
    milieu->addLayout(nom);
    milieu->addWidget(MoteurRG);
    milieu->addWidget(defautCB);
    auto* boutons = new QVBoxLayout;
    boutons->addWidget(OKBtn);
    boutons->addWidget(escBtn);
    boutons->addStretch();
    auto* fond = new QHBoxLayout(this);
    fond->addWidget(GenreLB, 1);
    fond->addLayout(milieu, 1);
    fond->addLayout(boutons);
    resize(366, 155);

    connect(PSTricksBtn, &QRadioButton::toggled, this, &TQuadripoleDlg::MoteurRGExit);
    connect(tIKZBtn, &QRadioButton::toggled, this, &TQuadripoleDlg::MoteurRGExit);
    connect(OKBtn, &QPushButton::clicked, this, &TQuadripoleDlg::BitBtn1Click);
    connect(escBtn, &QPushButton::clicked, this, &TQuadripoleDlg::reject);
}

void TQuadripoleDlg::MoteurRGExit() {
    const auto [troisieme, quatrieme] = texteCoupleurs(PSTricksBtn->isChecked());
    OptoCoupleurItem->setText(texteTraduit(traductionQuadripole(), troisieme));
    GeneriqueItem->setText(texteTraduit(traductionQuadripole(), quatrieme));
}

void TQuadripoleDlg::ouvre() {
    installeTextes(titreQuadripole, traductionQuadripole());
    if (objetCourant != nullptr) {
        NomEdit->setText(QString::fromStdString(objetCourant->Fnom));
        GenreLB->setCurrentRow(objetCourant->Modele);
    }
    // Qt ignores a request to uncheck the checked button of an exclusive pair, so both calls are
    // needed: with modeTikz false and Tikz checked, the first changes nothing and the second
    // checks PSTricks, which unchecks Tikz.
    tIKZBtn->setChecked(modeTikz);
    PSTricksBtn->setChecked(!modeTikz);
    // Buttons already in the right state emit no toggled signal, so the two items are named
    // explicitly after installeTextes.
    MoteurRGExit();
    defautCB->setChecked(false);
}

void TQuadripoleDlg::BitBtn1Click() {
    if (objetCourant == nullptr) return;
    TQuadripole& q = *objetCourant;
    q.Fnom = NomEdit->text().toStdString();
    q.Modele = versEnum<gQuadripole>(GenreLB->currentRow(), nombreQuadripoles);
    if (defautCB->isChecked()) ecritDefauts(q);
    done(resultatOK);
}
