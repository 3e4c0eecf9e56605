#pragma once

// Checks shared by the tests of the NIP-2 and NIP-2/A screens: the boxes of the paper form
// (frame, caption, page, colour, the control inside), the table from positions to controls,
// what a control shows, the red of a failed number, and the rows of the findings grid.

#include "../ScreenTesting.h"

#include <QPlainTextEdit>
#include <QTableView>
#include <map>
#include <set>
#include <vector>

namespace nip_checks {

// A box of the form: its frame's name, its caption (null: not checked), the page it lies on
// (0 for the first), whether it is white, the control inside it (null: none) and the
// characters that control holds (0: not checked).
struct Box {
    const char* frame;
    const char* caption;
    int page;
    bool white;
    const char* control;
    int maxLength = 0;
};

inline void ExpectBoxes(TEntryScreen& screen, const std::vector<Box>& boxes) {
    for (const Box& b : boxes) {
        auto* frame = screen.findChild<TKrata*>(QString::fromLatin1(b.frame));
        ASSERT_NE(frame, nullptr) << b.frame;
        if (b.caption != nullptr) {
            EXPECT_EQ(frame->Caption(), QString::fromUtf8(b.caption)) << b.frame;
        }
        EXPECT_TRUE(screen.PageControl()->widget(b.page)->isAncestorOf(frame)) << b.frame;
        EXPECT_EQ(frame->Brush().color() == screen.palette().color(QPalette::Base), b.white) << b.frame;
        if (b.control == nullptr) {
            EXPECT_TRUE(frame->findChildren<QWidget*>().isEmpty()) << b.frame;
            continue;
        }
        auto* control = screen.findChild<QWidget*>(QString::fromLatin1(b.control));
        ASSERT_NE(control, nullptr) << b.control;
        EXPECT_TRUE(frame->isAncestorOf(control)) << b.control;
        if (b.maxLength > 0) {
            auto* edit = qobject_cast<QLineEdit*>(control);
            ASSERT_NE(edit, nullptr) << b.control;
            EXPECT_EQ(edit->maxLength(), b.maxLength) << b.control;
        }
    }
}

// Positions 1 to last: those in `none` lead to no control, every other one to a control, the
// ones named to the control of that name.
inline void ExpectPositionTable(const TEntryScreen& screen, int last, const std::set<int>& none,
                                const std::map<int, QString>& named) {
    for (int n = 1; n <= last; ++n) {
        QWidget* control = screen.PositionControl(n);
        if (none.contains(n)) {
            EXPECT_EQ(control, nullptr) << n;
            continue;
        }
        ASSERT_NE(control, nullptr) << n;
        if (const auto it = named.find(n); it != named.end()) {
            EXPECT_EQ(control->objectName(), it->second) << n;
        }
    }
}

// What a control shows: a text, the lines of a memo, a date as yyyy-MM-dd.
inline QString Shown(QWidget& screen, const QString& name) {
    QWidget* w = screen.findChild<QWidget*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    if (auto* mask = qobject_cast<TMaskEditW*>(w))
        return mask->Text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return memo->toPlainText();
    if (auto* date = qobject_cast<TDateEditN*>(w))
        return date->Date().toString(Qt::ISODate);
    return {};
}

inline bool Red(QWidget& screen, const QString& name) {
    QWidget* w = screen.findChild<QWidget*>(name);
    return w != nullptr && w->palette().color(QPalette::Text) == QColor(Qt::red);
}

// The findings grid's row of position n; -1 when none.
inline int FindingRow(TEntryScreen& screen, int n) {
    const QAbstractItemModel* model = screen.BledyGrid()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toInt() == n)
            return row;
    return -1;
}

inline void DoubleClickFinding(TEntryScreen& screen, int row) {
    QTableView* grid = screen.BledyGrid();
    const QModelIndex index = grid->model()->index(row, 1);
    grid->scrollTo(index);
    QApplication::processEvents();
    const QPoint at = grid->visualRect(index).center();
    // The second click of a double click on the row.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// The focused widget is the control `name` or inside it (the editor of a date).
inline bool FocusIn(QWidget& screen, const QString& name) {
    QWidget* w = screen.findChild<QWidget*>(name);
    QWidget* focus = QApplication::focusWidget();
    return w != nullptr && focus != nullptr && (focus == w || w->isAncestorOf(focus));
}

} // namespace nip_checks
