// The dipole options dialog.
//
// The angle is checked before anything is written, so a text that is not a number leaves the element
// exactly as it was and the dialog open with what the user typed.
#include "dialogs/dipoleU.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <climits>
#include <cmath>
#include <optional>

#include "model/libelles.h"

namespace {

// The row number in FiltreRG is read from and stored into the element's filtre, so this order must
// stay that of gFiltre.
constexpr std::array<const char*, 4> filtres{"passe-bas", "passe-bande", "passe-haut", "coupe-bande"};

// Fangle from the angle typed in degrees: a decimal number in the user's locale or with a point,
// divided by 45 and truncated towards zero. Nothing when the text is not such a number or gives a
// step count no int holds.
std::optional<int> lisAngle(const QString& texte) {
    const QString t = texte.trimmed();
    QLocale locale;
    // Where the point groups thousands, as in German, "90.000" would otherwise be read as ninety
    // thousand. Rejected here, it goes on to the C locale below and gives 90.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double degres = locale.toDouble(t, &ok);
    if (!ok) degres = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(degres)) return std::nullopt;
    // Only whole steps of 45 degrees are kept: 100 gives 2, shown as 90 at the next opening, and
    // -50 gives -1.
    const double pas = std::trunc(degres / 45);
    // Tested on the double, because converting a value that int cannot hold is undefined.
    if (pas < INT_MIN || pas > INT_MAX) return std::nullopt;
    return static_cast<int>(pas);
}

}  // namespace

TDipoleDlg::TDipoleDlg(QWidget* parent) : TDialogue(parent) {
    GenreLB = new QListWidget(this);
    GenreLB->setObjectName("GenreLB");
    // Rows are added in the order of gDipole, so that a row number is also the model's value;
    // modeleChoisi and ouvre both count on it, and sorting the list would break them.
    for (int i = 0; i < nombreDipoles; ++i)
        GenreLB->addItem(QString::fromStdString(LibelleDipole(gDipole(i))));

    champLibelle("Nom", "NomEdit", NomEdit_LBL, NomEdit, this);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    // Shown character for character, since Button1Click copies this same text into the name.
    Label1->setTextFormat(Qt::PlainText);
    Button1 = new QPushButton("Insérer dans nom", this);
    Button1->setObjectName("Button1");
    Button1->setAutoDefault(false);

    champLibelle("Tension", "TensionEdit", TensionEdit_LBL, TensionEdit, this);
    InverseTensionCB = caseACocher("Inverse", "InverseTensionCB", this);

    champLibelle("Courant", "CourantEdit", CourantEdit_LBL, CourantEdit, this);
    InverseCourantCB = caseACocher("Inverse", "InverseCourantCB", this);

    champLibelle("Angle", "AngleEdit", AngleEdit_LBL, AngleEdit, this);

    VariableCB = caseACocher("Variable", "VariableCB", this);
    zigzagCB = caseACocher("ZigZag style", "zigzagCB", this);
    FiltreRG = new QListWidget(this);
    FiltreRG->setObjectName("FiltreRG");
    for (const char* f : filtres) FiltreRG->addItem(QString::fromUtf8(f));
    // Room for exactly four rows, measured on the first one, so the rows must be added before
    // this.
    FiltreRG->setMaximumHeight(4 * FiltreRG->sizeHintForRow(0) + 2 * FiltreRG->frameWidth());

    defautCB = caseACocher("valeur actuelle par défaut", "defautCB", this);
    OKbtn = boutonOK("OKbtn");
    escBtn = boutonAbandon("escBtn");

    auto* champs = new QGridLayout;
    // Counts the grid rows: a label leaves it as it is and the field beside it moves it on. After
    // the last control it names the empty row below, which takes the spare height.
    int ligne = 0;
    champs->addWidget(NomEdit_LBL, ligne, 0);
    champs->addWidget(NomEdit, ligne++, 1);
    champs->addWidget(Label1, ligne++, 0, 1, 2);
    champs->addWidget(Button1, ligne++, 0, 1, 2);
    champs->addWidget(TensionEdit_LBL, ligne, 0);
    champs->addWidget(TensionEdit, ligne++, 1);
    champs->addWidget(InverseTensionCB, ligne++, 1);
    champs->addWidget(CourantEdit_LBL, ligne, 0);
    champs->addWidget(CourantEdit, ligne++, 1);
    champs->addWidget(InverseCourantCB, ligne++, 1);
    champs->addWidget(AngleEdit_LBL, ligne, 0);
    champs->addWidget(AngleEdit, ligne++, 1);
    champs->addWidget(VariableCB, ligne++, 0, 1, 2);
    champs->addWidget(zigzagCB, ligne++, 0, 1, 2);
    champs->addWidget(FiltreRG, ligne++, 0, 1, 2);
    champs->addWidget(defautCB, ligne++, 0, 1, 2);
    champs->setRowStretch(ligne, 1);

    auto* boutons = new QVBoxLayout;
    boutons->addWidget(OKbtn);
    boutons->addWidget(escBtn);
    boutons->addStretch();

    auto* fond = new QHBoxLayout(this);
    fond->addWidget(GenreLB, 1);
    fond->addLayout(champs, 1);
    fond->addLayout(boutons);
    resize(429, 437);

    // A click on the selected model proposes its name again, as choosing it does.
    connect(GenreLB, &QListWidget::currentRowChanged, this, &TDipoleDlg::GenreLBClick);
    // Clicking another row sends both signals, so GenreLBClick runs twice for the same model.
    connect(GenreLB, &QListWidget::itemClicked, this, &TDipoleDlg::GenreLBClick);
    connect(Button1, &QPushButton::clicked, this, &TDipoleDlg::Button1Click);
    connect(OKbtn, &QPushButton::clicked, this, &TDipoleDlg::OKBtnClick);
    connect(escBtn, &QPushButton::clicked, this, &TDipoleDlg::reject);
}

gDipole TDipoleDlg::modeleChoisi() const {
    return versEnum<gDipole>(GenreLB->currentRow(), nombreDipoles);
}

void TDipoleDlg::setLabel1() {
    Label1->setText(QString::fromStdString(exempleLabel(modeleChoisi())));
}

// Only hides the controls that do not apply; their values stay, and OKBtnClick stores them whether
// they are visible or not.
void TDipoleDlg::montreSelonModele(gDipole modele) {
    VariableCB->setVisible(modele == dR || modele == dC || modele == dL);
    zigzagCB->setVisible(modele == dR);
    FiltreRG->setVisible(modele == dFilter);
    setLabel1();
}

// The element is only read here; until OKBtnClick succeeds, all edits live in the controls alone.
// Without an element the box still gets its texts, but its fields keep what they held.
void TDipoleDlg::ouvre() {
    installeTextes(titreDipole, traductionDipole());
    if (objetCourant == nullptr) return;
    const TDipole& d = *objetCourant;
    {
        // Selecting the element's own model must not propose that model's name over its own.
        const QSignalBlocker bloque(GenreLB);
        // The labels are fetched again at each opening, since the language may have changed since
        // the rows were made.
        for (int i = 0; i < nombreDipoles; ++i) {
            GenreLB->item(i)->setText(QString::fromStdString(LibelleDipole(gDipole(i))));
        }
        // The longest model name, in either language, is read whole without scrolling sideways.
        GenreLB->setMinimumWidth(GenreLB->sizeHintForColumn(0) + 2 * GenreLB->frameWidth() + 4);
        GenreLB->setCurrentRow(d.Modele);
    }
    NomEdit->setText(QString::fromStdString(d.Fnom));
    VariableCB->setChecked(d.variable);
    TensionEdit->setText(QString::fromStdString(d.tension));
    CourantEdit->setText(QString::fromStdString(d.courant));
    // Widened before the product, which can exceed an int. A Fangle of -2 shows as -90, which
    // lisAngle turns back into -2.
    AngleEdit->setText(QString::number(static_cast<long long>(d.Fangle) * 45));
    FiltreRG->setCurrentRow(d.filtre);
    zigzagCB->setChecked(d.zigzag);
    InverseTensionCB->setChecked(d.inverseTension);
    InverseCourantCB->setChecked(d.inverseCourant);
    // Called by hand because the blocked signals kept GenreLBClick from running for the row set
    // above.
    montreSelonModele(d.Modele);
    // Cleared at each opening, so that saving defaults is asked for anew each time and not carried
    // over from an earlier element.
    defautCB->setChecked(false);
    GenreLB->scrollToItem(GenreLB->currentItem());
}

// Replaces whatever name was typed. Voltage and current change only for the sources below, and the
// other fields keep their contents when the model changes.
void TDipoleDlg::GenreLBClick() {
    const gDipole modele = modeleChoisi();
    montreSelonModele(modele);
    NomEdit->setText(QString::fromStdString(nomNouveauDipole(modele)));
    // CircuiTikZ names sources by their value: the name is left empty and the value proposed.
    if (modeTikz && (modele == dGT || modele == dBat || modele == dGTac)) {
        NomEdit->clear();
        TensionEdit->setText("E");
    }
    // With the block above, dGT ends with an empty name, "E" as voltage and "I" as current, while
    // dBat and dGTac keep the current already typed.
    if (modeTikz && modele == dGT) CourantEdit->setText("I");
}

void TDipoleDlg::Button1Click() {
    NomEdit->setText(Label1->text());
}

void TDipoleDlg::OKBtnClick() {
    if (objetCourant == nullptr) return;
    // Must stay ahead of the first assignment to the element: the early return below relies on
    // nothing having been written yet.
    const std::optional<int> angle = lisAngle(AngleEdit->text());
    if (!angle) {
        const TTexteBilingue message{"L'angle doit être un nombre de degrés, par exemple 45 ou -90 : « ",
                                     "The angle must be a number of degrees, for example 45 or -90: \""};
        const TTexteBilingue fin{" » n'en est pas un.", "\" is not one."};
        montreMessage(QString::fromStdString(texteLangue(message)) + AngleEdit->text() +
                      QString::fromStdString(texteLangue(fin)));
        AngleEdit->setFocus();
        // With the refused text selected, the next key typed replaces it.
        AngleEdit->selectAll();
        return;
    }
    TDipole& d = *objetCourant;
    d.Fnom = NomEdit->text().toStdString();
    d.variable = VariableCB->isChecked();
    d.tension = TensionEdit->text().toStdString();
    d.courant = CourantEdit->text().toStdString();
    d.Fangle = *angle;
    // Taken from the list at this moment, so the element keeps its former model while the user is
    // still trying others.
    d.Modele = modeleChoisi();
    d.filtre = versEnum<gFiltre>(FiltreRG->currentRow(), nombreFiltres);
    d.zigzag = zigzagCB->isChecked();
    d.inverseTension = InverseTensionCB->isChecked();
    d.inverseCourant = InverseCourantCB->isChecked();
    // Comes after all the assignments, because it is the element's own values that are saved as
    // defaults. A settings file that cannot be written brings up a message, and the box then still
    // closes with resultatOK.
    if (defautCB->isChecked()) ecritDefauts(d);
    done(resultatOK);
}
