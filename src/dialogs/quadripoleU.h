// Options of a quadripole: its model, name, and the dialect of the whole program, which also decides
// what the last two models are called.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/dialogue.h"

class TQuadripoleDlg : public TDialogue {
    Q_OBJECT

public:
    explicit TQuadripoleDlg(QWidget* parent = nullptr);

    // The element shown; set before each showing, not owned.
    TQuadripole* objetCourant = nullptr;

    QListWidget* GenreLB;
    QListWidgetItem* TransfoItem;
    QListWidgetItem* GyrateurItem;
    QListWidgetItem* OptoCoupleurItem;
    QListWidgetItem* GeneriqueItem;
    QLabel* NomEdit_LBL;
    QLineEdit* NomEdit;
    QGroupBox* MoteurRG;
    QRadioButton* PSTricksBtn;
    QRadioButton* tIKZBtn;
    QCheckBox* defautCB;
    QPushButton* OKBtn;
    QPushButton* escBtn;

protected:
    void ouvre() override;

private slots:
    // Names items 3 and 4 after the destination checked.
    void MoteurRGExit();
    void BitBtn1Click();
};
