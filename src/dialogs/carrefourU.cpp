// The junction node dialog.
//
// Fangle counts the label direction in eighths of a turn counter-clockwise from the right; the grid
// shows it as a compass, whose centre stands for "right" as well.
#include "dialogs/carrefourU.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Fangle written by OK, by item.
constexpr std::array<int, 9> angleParItem{3, 4, 5, 2, 0, 6, 1, 0, 7};
// Item shown, by Fangle: the centre item is never shown.
constexpr std::array<int, 8> itemParAngle{7, 6, 3, 0, 1, 2, 5, 8};

}  // namespace

TGrillePosition::TGrillePosition(const QString& titre, QWidget* parent) : QGroupBox(titre, parent) {
    groupe = new QButtonGroup(this);
    auto* grille = new QGridLayout(this);
    for (int i = 0; i < 9; ++i) {
        auto* b = new QRadioButton(this);
        b->setObjectName(QString("PositionRG_%1").arg(i));
        groupe->addButton(b, i);
        grille->addWidget(b, i % 3, i / 3, Qt::AlignCenter);
        items[static_cast<std::size_t>(i)] = b;
    }
}

int TGrillePosition::ItemIndex() const {
    return groupe->checkedId();
}

void TGrillePosition::setItemIndex(int index) {
    if (QAbstractButton* b = groupe->button(index)) b->setChecked(true);
}

TCarrefourDlg::TCarrefourDlg(QWidget* parent) : TDialogue(parent) {
    NomGB = new QGroupBox("Noeud", this);
    NomGB->setObjectName("NomGB");
    champLibelle("Nom", "NomEdit", NomEdit_LBL, NomEdit, NomGB);
    auto* nom = new QHBoxLayout(NomGB);
    nom->addWidget(NomEdit_LBL);
    nom->addWidget(NomEdit);

    PositionRG = new TGrillePosition("Position", this);
    PositionRG->setObjectName("PositionRG");
    ConnectCB = caseACocher("Borne connectée", "ConnectCB", this);
    OKBtn = boutonOK("OKBtn");
    Button3 = boutonAbandon("Button3");

    auto* fond = new QVBoxLayout(this);
    fond->addWidget(NomGB);
    fond->addWidget(PositionRG, 1);
    fond->addWidget(ConnectCB);
    fond->addWidget(OKBtn);
    fond->addWidget(Button3);
    resize(150, 296);

    connect(OKBtn, &QPushButton::clicked, this, &TCarrefourDlg::OKBtnClick);
    connect(Button3, &QPushButton::clicked, this, &TCarrefourDlg::reject);
}

// Angles outside 0..7 (a file can hold them) point the same way as their remainder.
void TCarrefourDlg::ouvre() {
    installeTextes(titreCarrefour, traductionCarrefour());
    if (objetCourant == nullptr) return;
    NomEdit->setText(QString::fromStdString(objetCourant->Fnom));
    PositionRG->setItemIndex(itemParAngle[static_cast<std::size_t>(objetCourant->Fangle & 7)]);
    ConnectCB->setChecked(objetCourant->Fconnected);
}

void TCarrefourDlg::OKBtnClick() {
    if (objetCourant == nullptr) return;
    TCarrefour& c = *objetCourant;
    c.Fnom = NomEdit->text().toStdString();
    c.Fconnected = ConnectCB->isChecked();
    const int item = PositionRG->ItemIndex();
    if (item >= 0) c.Fangle = angleParItem[static_cast<std::size_t>(item)];
    done(resultatOK);
}
