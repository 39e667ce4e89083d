// Options of a voltage arrow: its text, the offset of the text, and the "Straight" style of every
// voltage arrow of the CircuiTikZ output.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "dialogs/dialogue.h"

class TTensionDlg : public TDialogue {
    Q_OBJECT

public:
    explicit TTensionDlg(QWidget* parent = nullptr);

    // The element shown; set before each showing, not owned.
    TTension* objetCourant = nullptr;

    QLabel* NomEdit_LBL;
    QLineEdit* NomEdit;
    QGroupBox* GroupBox1;
    QSpinBox* labelOffsetSE;
    QCheckBox* StraightCB;
    QCheckBox* DefautCB;
    QPushButton* OKBtn;
    QPushButton* escBtn;

protected:
    void ouvre() override;

private slots:
    void BitBtn1Click();
};
