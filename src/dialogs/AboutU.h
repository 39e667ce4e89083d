// The about box: the program, its version, the two output dialects, the credits, and a button that
// opens the update page in the user's browser.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "dialogs/dialogue.h"

class TAboutBox : public TDialogue {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Dialectes;
    QPushButton* VersionBtn;
    QPushButton* OKButton;

protected:
    void ouvre() override;

private slots:
    void VersionBtnClick();
};
