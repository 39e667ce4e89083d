// The ground options dialog. Its defaults box keeps its state from one opening to the next.
#include "dialogs/masseU.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// The row order of ModeleRG matters: ouvre() uses ModeleM directly as the row number, so a ModeleM
// of 2 selects "Triangle (signal)". Inserting or moving an item here changes which symbol each
// stored value shows.
TMasseDlg::TMasseDlg(QWidget* parent) : TDialogue(parent) {
    ModeleRG = new QListWidget(this);
    ModeleRG->setObjectName("ModeleRG");
    TerreItem = new QListWidgetItem("Terre", ModeleRG);
    TraitsItem = new QListWidgetItem(QString::fromUtf8("Trait (réf.)"), ModeleRG);
    TriangleItem = new QListWidgetItem("Triangle (signal)", ModeleRG);
    Chassis = new QListWidgetItem("Chassis", ModeleRG);

    // Designed with its English text; the French table names it.
    ConnectCB = caseACocher("connecting dot", "ConnectCB", this);
    DefautCB = caseACocher("valeur actuelle par défaut", "DefautCB", this);
    Button1 = boutonOK("Button1");
    Button2 = boutonAbandon("Button2");

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Button1);
    boutons->addWidget(Button2);
    auto* fond = new QVBoxLayout(this);
    fond->addWidget(ModeleRG, 1);
    fond->addWidget(ConnectCB);
    fond->addWidget(DefautCB);
    fond->addLayout(boutons);
    resize(245, 172);

    connect(Button1, &QPushButton::clicked, this, &TMasseDlg::BitBtn1Click);
    connect(Button2, &QPushButton::clicked, this, &TMasseDlg::reject);
}

// The texts are installed before the null test, so the window gets its language even with no
// element to load.
void TMasseDlg::ouvre() {
    installeTextes(titreMasse, traductionMasse());
    if (objetCourant == nullptr) return;
    ModeleRG->setCurrentRow(objetCourant->ModeleM);
    ConnectCB->setChecked(objetCourant->connectingDot);
}

// The only place where the element is written, so leaving through Button2 keeps it as it was. With
// no element it returns before done().
void TMasseDlg::BitBtn1Click() {
    if (objetCourant == nullptr) return;
    TMonopole& m = *objetCourant;
    m.ModeleM = versEnum<gMasse>(ModeleRG->currentRow(), nombreMasses);
    m.connectingDot = ConnectCB->isChecked();
    // Comes after both assignments, so ecritDefauts receives the values just chosen.
    if (DefautCB->isChecked()) ecritDefauts(m);
    done(resultatOK);
}
