// Options of a tripole: its model, the transistor technology, the options of each model, and the
// dialect of the whole program.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/dialogue.h"

class TTripoleDlg : public TDialogue {
    Q_OBJECT

public:
    explicit TTripoleDlg(QWidget* parent = nullptr);

    // The element shown; set before each showing, not owned.
    TTripole* objetCourant = nullptr;

    QListWidget* modeleLB;
    QListWidget* TransistorLB;
    QCheckBox* InversionCB;
    QCheckBox* alimentationCB;
    QCheckBox* frenchCB;
    QCheckBox* zigzagCB;
    QCheckBox* DiodeCB;
    QLabel* NomEdit_LBL;
    QLineEdit* NomEdit;
    QGroupBox* HautBasRG;
    QRadioButton* enhautrb;
    QRadioButton* enbasRB;
    QGroupBox* InterGB;
    QRadioButton* DroiteR;
    QRadioButton* GaucheR;
    QRadioButton* CentreR;
    QGroupBox* MoteurRG;
    QRadioButton* PSTricksBtn;
    QRadioButton* tIKZBtn;
    QCheckBox* defautCB;
    QPushButton* OKbtn;
    QPushButton* escBtn;

protected:
    void ouvre() override;

private slots:
    void modeleLBClick();
    void OKBtnClick();

private:
    gTripole modeleChoisi() const;
    gTransistor technologieChoisie() const;
    void montreSelonModele(gTripole modele, bool libelleDrain);
};
