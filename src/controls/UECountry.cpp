#include "UECountry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// Where the name column of an item begins: the width of "AAA" right of the code's start.
int NameOffset(const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(QStringLiteral("AAA")) + 2;
}

// The width of the two columns with the longest name whole, and the two pixels before the code.
// It depends on the font alone, and a sheet of 53 pickers asks for it for every item of every
// list each time a list is laid out: measured once per font and kept.
int ColumnsWidth(const QFont& font) {
    // By the font's description: a QFont kept until the program's end would outlive the
    // font engines it holds.
    static QHash<QString, int> measured;
    const QString key = font.key();
    if (const auto it = measured.constFind(key); it != measured.constEnd())
        return *it;
    const QFontMetrics metrics(font);
    int name = 0;
    for (const KrajUE& k : KrajeUE)
        name = std::max(name, metrics.horizontalAdvance(QString::fromUtf16(k.Name)));
    const int width = NameOffset(metrics) + name + 4;
    measured.insert(key, width);
    return width;
}

// Draws item `text` of the list into rect: nothing on the blank item, else the code
// (the first two characters) and the name (the rest) as two columns.
void DrawCountry(QPainter& painter, const QRect& rect, const QString& text, bool blank) {
    if (blank)
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect code = rect.adjusted(2, 0, 0, 0);
    painter.drawText(code, Qt::AlignLeft | Qt::AlignVCenter, text.left(2));
    painter.drawText(rect.adjusted(NameOffset(metrics), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     text.mid(2));
}

class CountryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        o.text.clear();
        // The background as the item's state asks (highlighted when selected), then the columns.
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
        painter->save();
        painter->setPen(
            o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        DrawCountry(*painter, o.rect, text, index.row() < 1);
        painter->restore();
    }
    // Wide enough for the columns: the code and the longest name beside it.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize item = QStyledItemDelegate::sizeHint(option, index);
        return {std::max(item.width(), ColumnsWidth(option.font) + 4), item.height()};
    }
};

} // namespace

TUECountry::TUECountry(QWidget* parent) : QComboBox(parent) {
    AddEntries();
}

TUECountry::TUECountry(const QFont& font, QWidget* parent) : QComboBox(parent) {
    setFont(font);
    AddEntries();
}

void TUECountry::AddEntries() {
    setEditable(false);
    setItemDelegate(new CountryDelegate(this));
    addItem(QStringLiteral("   "));
    for (const KrajUE& k : KrajeUE)
        addItem(QString::fromUtf16(k.Code) + QString::fromUtf16(k.Name));
    setCurrentIndex(0);
    // The open list shows every state at once: no row is left behind a scroll bar.
    setMaxVisibleItems(count() + 1);
}

QSize TUECountry::minimumSizeHint() const {
    return WithColumns(QComboBox::minimumSizeHint());
}

QSize TUECountry::sizeHint() const {
    return WithColumns(QComboBox::sizeHint());
}

QSize TUECountry::WithColumns(QSize size) const {
    // The closed list's field holds the two columns of the longest name, beside the arrow.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize field(ColumnsWidth(font()), fontMetrics().height());
    const QSize whole = style()->sizeFromContents(QStyle::CT_ComboBox, &option, field, this);
    return {std::max(size.width(), whole.width()), size.height()};
}

QString TUECountry::CountryCode() const {
    const int i = currentIndex();
    if (i >= 1 && i <= Entries)
        return QString::fromUtf16(KrajeUE[static_cast<std::size_t>(i - 1)].Code);
    if (i > Entries)
        return itemText(i);
    return {};
}

QString TUECountry::CountryName() const {
    const int i = currentIndex();
    if (i >= 1 && i <= Entries)
        return QString::fromUtf16(KrajeUE[static_cast<std::size_t>(i - 1)].Name);
    return {};
}

void TUECountry::Select(const QString& value, Part part) {
    if (value.trimmed().isEmpty()) {
        setCurrentIndex(0);
        return;
    }
    const QString wanted = value.toUpper();
    for (int k = 0; k < Entries; ++k) {
        const KrajUE& entry = KrajeUE[static_cast<std::size_t>(k)];
        if (QString::fromUtf16(part == Part::Code ? entry.Code : entry.Name).toUpper() == wanted) {
            setCurrentIndex(k + 1);
            return;
        }
    }
}

void TUECountry::SetCountryCode(const QString& value) {
    Select(value, Part::Code);
}

void TUECountry::SetCountryName(const QString& value) {
    Select(value, Part::Name);
}

void TUECountry::DropOwnCode() {
    while (count() > Entries + 1)
        removeItem(count() - 1);
}

void TUECountry::ShowCode(const QString& code) {
    DropOwnCode();
    setCurrentIndex(0);
    SetCountryCode(code);
    if (currentIndex() == 0 && !code.trimmed().isEmpty()) {
        addItem(code);
        setCurrentIndex(Entries + 1);
    }
}

void TUECountry::keyPressEvent(QKeyEvent* event) {
    // Typing into the closed list drops it down; the list then finds the item whose code
    // begins with what is typed.
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() && !view()->isVisible()) {
        showPopup();
        view()->keyboardSearch(text);
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TUECountry::paintEvent(QPaintEvent*) {
    // The closed list shows the selected item as the list draws it: the blank item empty.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const int i = currentIndex();
    if (i > Entries)
        painter.drawText(field.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, itemText(i));
    else
        DrawCountry(painter, field, itemText(i), i < 1);
}
