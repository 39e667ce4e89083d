/*
 * Edits one voltage arrow together with the shared straight setting. ouvre copies both into the
 * widgets, and BitBtn1Click copies them back before closing, so cancelling changes neither.
 * objetCourant has to be set before the window is shown; while it is null, OK writes nothing and
 * leaves the window open.
 */
#include "dialogs/tensionU.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "model/positions_noms.h"

TTensionDlg::TTensionDlg(QWidget* parent) : TDialogue(parent) {
    champLibelle("Texte", "NomEdit", NomEdit_LBL, NomEdit, this);

    GroupBox1 = new QGroupBox(QString::fromUtf8("Décalage du texte"), this);
    GroupBox1->setObjectName("GroupBox1");
    labelOffsetSE = new QSpinBox(GroupBox1);
    labelOffsetSE->setObjectName("labelOffsetSE");
    // QSpinBox clamps what setValue gives it, and its default range is 0 to 99, so the range must
    // be set before ouvre loads an offset. An offset outside these limits would be shown clamped,
    // and OK would store the clamped value.
    labelOffsetSE->setRange(decalageNomMin, decalageNomMax);
    auto* decalage = new QHBoxLayout(GroupBox1);
    decalage->addWidget(labelOffsetSE);

    StraightCB = caseACocher("StraightVoltages", "StraightCB", this);
    DefautCB = caseACocher("valeur actuelle par défaut", "DefautCB", this);
    OKBtn = boutonOK("OKBtn");
    escBtn = boutonAbandon("escBtn");

    auto* nom = new QHBoxLayout;
    nom->addWidget(NomEdit_LBL);
    nom->addWidget(NomEdit);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(OKBtn);
    boutons->addWidget(escBtn);
    auto* fond = new QVBoxLayout(this);
    fond->addLayout(nom);
    fond->addWidget(GroupBox1);
    fond->addWidget(StraightCB);
    fond->addWidget(DefautCB);
    fond->addStretch();
    fond->addLayout(boutons);
    resize(270, 188);

    connect(OKBtn, &QPushButton::clicked, this, &TTensionDlg::BitBtn1Click);
    connect(escBtn, &QPushButton::clicked, this, &TTensionDlg::reject);
}

void TTensionDlg::ouvre() {
    installeTextes(titreTension, traductionTension());
    if (objetCourant != nullptr) {
        labelOffsetSE->setValue(objetCourant->LabelOffset);
        NomEdit->setText(QString::fromStdString(objetCourant->Fnom));
    }
    // straight does not belong to the element, so it is loaded even when objetCourant is null.
    StraightCB->setChecked(straight);
    DefautCB->setChecked(false);
}

void TTensionDlg::BitBtn1Click() {
    if (objetCourant == nullptr) return;
    TTension& t = *objetCourant;
    t.LabelOffset = labelOffsetSE->value();
    t.Fnom = NomEdit->text().toStdString();
    straight = StraightCB->isChecked();
    // Runs after the fields are assigned, so that the defaults are taken from the new values.
    if (DefautCB->isChecked()) ecritDefauts(t);
    done(resultatOK);
}
