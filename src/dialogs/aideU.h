// The help box: a short user guide in the interface language.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "dialogs/dialogue.h"

class TAideDlg : public TDialogue {
    Q_OBJECT

public:
    explicit TAideDlg(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* Button1;

protected:
    // Whatever the user typed into the text is replaced by the guide of the current language.
    void ouvre() override;
};
