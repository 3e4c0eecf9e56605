#pragma once

// A framed group of radio buttons built from a list of item texts, laid out in columns
// (filled top to bottom, then left to right). ItemIndex is the chosen item's position,
// -1 when none is chosen.

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(const QString& caption, QWidget* parent = nullptr);

    const QStringList& Items() const { return items_; }
    void SetItems(const QStringList& items);
    void ClearItems() { SetItems({}); }
    void AddItem(const QString& item);
    int Columns() const { return columns_; }
    void SetColumns(int columns);

    int ItemIndex() const;
    // -1 (or any position outside the items) leaves no item chosen.
    void SetItemIndex(int index);
    QRadioButton* Button(int index) const;

signals:
    // The user chose an item.
    void Clicked(int index);

private:
    void Rebuild();

    QStringList items_;
    int columns_ = 1;
    QButtonGroup* group_;
    QGridLayout* grid_;
    std::vector<QRadioButton*> buttons_;
};
