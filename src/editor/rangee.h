// The buttons of one tool bar, laid out in rows: as many as fit the width the bar is given, the rest
// on the next rows. A window narrower than the bar's buttons (a laptop screen at twice the scale)
// then still shows every tool, where a plain tool bar would hide the last ones behind its extension
// button. The tool bar sizes its items from their size hints, so the hint's height follows the
// width this widget was last given.
#pragma once

#include <QWidget>
#include <vector>

class TRangeeOutils : public QWidget {
    Q_OBJECT
public:
    explicit TRangeeOutils(QWidget* parent);
    // Appends w, a child of this widget, after the widgets already there.
    void ajoute(QWidget* w);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the widgets in rows no wider than largeur (when place) and answers the height they take.
    int range(int largeur, bool place) const;
    std::vector<QWidget*> Felements;
    int Flargeur = -1;  // the width last given; -1 before the first: one row
};
