#pragma once

// A framed group of radio buttons with a caption, laid out in columns; ItemIndex is the
// chosen item, -1 when none is chosen.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, int columns = 1, QWidget* parent = nullptr);

    int ItemIndex() const;
    // Chooses the item; an index outside the items chooses none.
    void SetItemIndex(int index);
    int Count() const;
    // Puts the keyboard on the chosen item (the first when none is chosen), from where the
    // arrows move the choice.
    void FocusChosen();

private:
    QButtonGroup* buttons_;
};
