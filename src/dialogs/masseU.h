// Options of a ground or an antenna: the ground symbol and the connecting dot. The choice between
// ground and antenna, and the antenna symbol, are not offered here.
#pragma once

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/dialogue.h"

class TMasseDlg : public TDialogue {
    Q_OBJECT

public:
    explicit TMasseDlg(QWidget* parent = nullptr);

    // The element shown; set before each showing, not owned.
    TMonopole* objetCourant = nullptr;

    QListWidget* ModeleRG;
    QListWidgetItem* TerreItem;
    QListWidgetItem* TraitsItem;
    QListWidgetItem* TriangleItem;
    QListWidgetItem* Chassis;
    QCheckBox* ConnectCB;
    QCheckBox* DefautCB;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void ouvre() override;

private slots:
    void BitBtn1Click();
};
