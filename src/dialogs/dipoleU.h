// Options of a dipole: its model, name, annotations, angle and the options of some models.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/dialogue.h"

class TDipoleDlg : public TDialogue {
    Q_OBJECT

public:
    explicit TDipoleDlg(QWidget* parent = nullptr);

    // The element shown; set before each showing, not owned.
    TDipole* objetCourant = nullptr;

    // Shows the example label of the model selected in GenreLB.
    void setLabel1();

    QListWidget* GenreLB;
    QLabel* NomEdit_LBL;
    QLineEdit* NomEdit;
    QLabel* Label1;
    QPushButton* Button1;
    QLabel* TensionEdit_LBL;
    QLineEdit* TensionEdit;
    QCheckBox* InverseTensionCB;
    QLabel* CourantEdit_LBL;
    QLineEdit* CourantEdit;
    QCheckBox* InverseCourantCB;
    QLabel* AngleEdit_LBL;
    QLineEdit* AngleEdit;
    QCheckBox* VariableCB;
    QCheckBox* zigzagCB;
    QListWidget* FiltreRG;
    QCheckBox* defautCB;
    QPushButton* OKbtn;
    QPushButton* escBtn;

protected:
    void ouvre() override;

private slots:
    void GenreLBClick();
    void Button1Click();
    void OKBtnClick();

private:
    gDipole modeleChoisi() const;
    void montreSelonModele(gDipole modele);
};
