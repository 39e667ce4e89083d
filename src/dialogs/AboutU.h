// The about box: the program, the two output dialects, the version and build date, the credits.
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
    QLabel* Version;
    QPushButton* OKButton;

protected:
    void ouvre() override;
};
