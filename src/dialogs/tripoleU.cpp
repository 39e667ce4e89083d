// The tripole options dialog.
//
// Unlike the dipole dialog, the defaults box keeps its state from one opening to the next, so a user
// who stores defaults for a series of tripoles ticks it once.
#include "dialogs/tripoleU.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/libelles.h"

namespace {

// Listed in the order of gTransistor, since a row number is used as the enum value: row 0 is
// "bipolaire". The array length is nombreTransistors, so an extra name does not compile, while a
// missing one would leave a null pointer and an empty row.
constexpr std::array<const char*, nombreTransistors> technologies{"bipolaire", "FET", "MOS", "IGBT", "Photo"};

}  // namespace

TTripoleDlg::TTripoleDlg(QWidget* parent) : TDialogue(parent) {
    modeleLB = new QListWidget(this);
    modeleLB->setObjectName("modeleLB");
    // Row i holds the model gTripole(i); modeleChoisi and ouvre rely on this, so the list must not
    // be sorted or filtered.
    for (int i = 0; i < nombreTripoles; ++i) {
        modeleLB->addItem(QString::fromStdString(LibelleTripole(gTripole(i))));
    }
    TransistorLB = new QListWidget(this);
    TransistorLB->setObjectName("TransistorLB");
    for (const char* t : technologies) TransistorLB->addItem(QString::fromUtf8(t));

    InversionCB = caseACocher("Inversion des bornes + et -", "InversionCB", this);
    alimentationCB = caseACocher("Alimentation", "alimentationCB", this);
    frenchCB = caseACocher("Symbole à la française", "frenchCB", this);
    zigzagCB = caseACocher("zigzag style", "zigzagCB", this);
    DiodeCB = caseACocher("Diode anti parallèle", "DiodeCB", this);

    champLibelle("Nom", "NomEdit", NomEdit_LBL, NomEdit, this);

    HautBasRG = new QGroupBox(QString::fromUtf8("Entrée"), this);
    HautBasRG->setObjectName("HautBasRG");
    // Radio buttons exclude one another among siblings of the same parent. Giving each set its own
    // group box keeps the input side, the switch position and the destination independent.
    enhautrb = boutonRadio("en haut", "enhautrb", HautBasRG);
    enbasRB = boutonRadio("en bas", "enbasRB", HautBasRG);
    auto* hautBas = new QHBoxLayout(HautBasRG);
    hautBas->addWidget(enhautrb);
    hautBas->addWidget(enbasRB);

    InterGB = new QGroupBox(QString::fromUtf8("Position de l'inter."), this);
    InterGB->setObjectName("InterGB");
    DroiteR = boutonRadio("Droite", "DroiteR", InterGB);
    GaucheR = boutonRadio("Gauche", "GaucheR", InterGB);
    CentreR = boutonRadio("Centre", "CentreR", InterGB);
    auto* inter = new QHBoxLayout(InterGB);
    inter->addWidget(DroiteR);
    inter->addWidget(GaucheR);
    inter->addWidget(CentreR);

    MoteurRG = new QGroupBox("Destination", this);
    MoteurRG->setObjectName("MoteurRG");
    PSTricksBtn = boutonRadio("PSTricks", "PSTricksBtn", MoteurRG);
    tIKZBtn = boutonRadio("Tikz", "tIKZBtn", MoteurRG);
    auto* moteur = new QHBoxLayout(MoteurRG);
    moteur->addWidget(PSTricksBtn);
    moteur->addWidget(tIKZBtn);

    defautCB = caseACocher("valeur actuelle par défaut", "defautCB", this);
    OKbtn = boutonOK("OKbtn");
    escBtn = boutonAbandon("escBtn");

    auto* listes = new QHBoxLayout;
    listes->addWidget(modeleLB);
    listes->addWidget(TransistorLB);
    auto* nom = new QHBoxLayout;
    nom->addWidget(NomEdit_LBL);
    nom->addWidget(NomEdit);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(OKbtn);
    boutons->addWidget(escBtn);

    auto* fond = new QVBoxLayout(this);
    fond->addLayout(listes, 1);
    fond->addWidget(InversionCB);
    fond->addWidget(alimentationCB);
    fond->addWidget(frenchCB);
    fond->addWidget(zigzagCB);
    fond->addWidget(DiodeCB);
    fond->addLayout(nom);
    fond->addWidget(HautBasRG);
    fond->addWidget(InterGB);
    fond->addWidget(MoteurRG);
    fond->addWidget(defautCB);
    fond->addLayout(boutons);
    resize(318, 457);

    // currentRowChanged covers keyboard moves, and itemClicked also covers a click on the row
    // already current. A click on another row runs the slot twice, which does no harm because it
    // only recomputes what is shown.
    for (QListWidget* l : {modeleLB, TransistorLB}) {
        connect(l, &QListWidget::currentRowChanged, this, &TTripoleDlg::modeleLBClick);
        connect(l, &QListWidget::itemClicked, this, &TTripoleDlg::modeleLBClick);
    }
    // The target shows the options that its picture draws; it leaves the editor's dialect alone.
    connect(tIKZBtn, &QRadioButton::toggled, this, &TTripoleDlg::modeleLBClick);
    connect(OKbtn, &QPushButton::clicked, this, &TTripoleDlg::OKBtnClick);
    connect(escBtn, &QPushButton::clicked, this, &TTripoleDlg::reject);
}

gTripole TTripoleDlg::modeleChoisi() const {
    return versEnum<gTripole>(modeleLB->currentRow(), nombreTripoles);
}

gTransistor TTripoleDlg::technologieChoisie() const {
    return versEnum<gTransistor>(TransistorLB->currentRow(), nombreTransistors);
}

// Hiding a box leaves its checked state alone, and OKBtnClick reads hidden boxes too, so trying
// several models loses no option. With tnpn and Tikz checked, the technology list, the diode box
// and the inversion box appear; checking PSTricks then hides the diode box alone. With tpotar,
// only the zigzag box of these options remains.
void TTripoleDlg::montreSelonModele(gTripole modele, bool libelleDrain) {
    const bool transistor = modele == tnpn || modele == tpnp;
    // The anti-parallel diode is drawn by circuitikz only, the French op-amp by pst-circ only.
    const bool tikz = tIKZBtn->isChecked();
    TransistorLB->setVisible(transistor);
    DiodeCB->setVisible(transistor && tikz);
    InversionCB->setVisible(modele == AO || transistor);
    alimentationCB->setVisible(modele == AO);
    frenchCB->setVisible(modele == AO && !tikz);
    zigzagCB->setVisible(modele == tpotar);
    HautBasRG->setVisible(modele == tMixer || modele == tCirculator);
    InterGB->setVisible(modele == tSwitch);
    // The inversion box serves both the op-amp and the transistors, so its text has to follow the
    // model. For other models the box is hidden and keeps its last text.
    if (modele == AO) {
        InversionCB->setText(texteTraduit(traductionTripole(), texteInversion(modele, false)));
    } else if (transistor) {
        InversionCB->setText(QString::fromStdString(texteInversion(modele, libelleDrain)));
    }
}

// Every option is loaded whatever the model, so that OK writes back the element's own values into
// the options its model does not show, never those of the element shown before.
void TTripoleDlg::ouvre() {
    // Comes before the model names and the inversion text are set, since it rewrites the texts of
    // the widgets and would otherwise work over them.
    installeTextes(titreTripole, traductionTripole());
    if (objetCourant == nullptr) return;
    const TTripole& t = *objetCourant;
    // Without the blockers, setCurrentRow would run modeleLBClick while the widgets are only
    // partly loaded. They last until the end of the method.
    const QSignalBlocker bloqueModeles(modeleLB);
    const QSignalBlocker bloqueTechnologies(TransistorLB);
    for (int i = 0; i < nombreTripoles; ++i) {
        modeleLB->item(i)->setText(QString::fromStdString(LibelleTripole(gTripole(i))));
    }
    InversionCB->setChecked(t.inversion);
    DiodeCB->setChecked(t.withDiode);
    alimentationCB->setChecked(t.alimentation);
    // Both buttons are set because Qt will not uncheck the checked one of an exclusive pair. With
    // SortieEnHaut false and "en haut" checked, the first call has no effect and the second moves
    // the check to "en bas".
    enhautrb->setChecked(t.SortieEnHaut);
    enbasRB->setChecked(!t.SortieEnHaut);
    TransistorLB->setCurrentRow(t.ModeleTransistor);
    frenchCB->setChecked(t.french);
    zigzagCB->setChecked(t.zigzag);
    switch (t.DroiteGauche) {
        case aDroite:
            DroiteR->setChecked(true);
            break;
        case aGauche:
            GaucheR->setChecked(true);
            break;
        case aCentre:
            CentreR->setChecked(true);
            break;
    }
    NomEdit->setText(QString::fromStdString(t.Fnom));
    modeleLB->setCurrentRow(t.Modele);
    // The radio buttons are not blocked, so a change here runs modeleLBClick, which chooses the
    // drain label through libelleDrainChangement. The call to montreSelonModele must therefore
    // stay last, to settle the label through libelleDrainOuverture.
    tIKZBtn->setChecked(modeTikz);
    PSTricksBtn->setChecked(!modeTikz);
    montreSelonModele(t.Modele, libelleDrainOuverture(t.ModeleTransistor));
}

// Handles the model list, the technology list and the destination alike: it reads the current
// state of all three and takes nothing from the signal, so it can run any number of times.
void TTripoleDlg::modeleLBClick() {
    montreSelonModele(modeleChoisi(), libelleDrainChangement(technologieChoisie()));
}

// Stores every option, shown or hidden, and closes with resultatOK. With no element it returns
// early and the window stays open.
void TTripoleDlg::OKBtnClick() {
    if (objetCourant == nullptr) return;
    TTripole& t = *objetCourant;
    t.inversion = InversionCB->isChecked();
    t.SortieEnHaut = enhautrb->isChecked();
    t.Fnom = NomEdit->text().toStdString();
    t.alimentation = alimentationCB->isChecked();
    t.zigzag = zigzagCB->isChecked();
    t.french = frenchCB->isChecked();
    t.ModeleTransistor = technologieChoisie();
    t.Modele = modeleChoisi();
    t.withDiode = DiodeCB->isChecked();
    // Reverses the switch in ouvre. Left is the fallback: with GaucheR checked, both tests fail
    // and the result is aGauche, as it would be with no button checked.
    t.DroiteGauche = CentreR->isChecked() ? aCentre : DroiteR->isChecked() ? aDroite : aGauche;
    // Has to follow the assignments above, because it receives the element and not the widgets.
    if (defautCB->isChecked()) ecritDefauts(t);
    done(resultatOK);
}
