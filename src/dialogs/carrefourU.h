// Options of a junction node: its name, the direction of the name, and the connected dot.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "dialogs/dialogue.h"

// Nine captionless radio buttons in a 3 by 3 grid, numbered column by column: 0 to 2 down the left
// column, 3 to 5 down the middle one, 6 to 8 down the right one. One is selected.
class TGrillePosition : public QGroupBox {
    Q_OBJECT

public:
    TGrillePosition(const QString& titre, QWidget* parent);

    int ItemIndex() const;
    void setItemIndex(int index);
    QRadioButton* item(int index) const { return items.at(static_cast<std::size_t>(index)); }

private:
    QButtonGroup* groupe;
    std::array<QRadioButton*, 9> items{};
};

class TCarrefourDlg : public TDialogue {
    Q_OBJECT

public:
    explicit TCarrefourDlg(QWidget* parent = nullptr);

    // The element shown; set before each showing, not owned.
    TCarrefour* objetCourant = nullptr;

    QGroupBox* NomGB;
    QLabel* NomEdit_LBL;
    QLineEdit* NomEdit;
    TGrillePosition* PositionRG;
    QCheckBox* ConnectCB;
    QPushButton* OKBtn;
    QPushButton* Button3;

protected:
    void ouvre() override;

private slots:
    void OKBtnClick();
};
