#pragma once

// Whether an entry screen shows everything whole at its window's size: every page inside
// the window's width, every tab of the page control in view, and on every page each
// frame's caption, label, box, group title, column title and edited text in full in its
// place, and no box's caption going on below its frame, outside it. CutOnScreen lists
// what is not, one line each, as the user would name it; ShowLargestValues first fills
// every value control with the widest value it takes. Places and Moved hold the layout
// still while values change: every widget of every page where it was.

#include "controls/FormBox.h"
#include "controls/GSkEditCalc.h"
#include "controls/Krata.h"
#include "controls/TextInput.h"
#include "screens/EntryScreenBase.h"
#include "screens/PageTabs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <map>

namespace screen_fit {

// The widget by the nearest name over it and its text.
inline QString Where(const QWidget* w, const QString& text) {
    const QWidget* named = w;
    while (named != nullptr && named->objectName().isEmpty())
        named = named->parentWidget();
    return (named ? named->objectName() : QStringLiteral("?")) + QStringLiteral(" \"") + text +
           QStringLiteral("\"");
}

// What one widget of a page cuts of its text.
inline void CheckWidget(QWidget* w, QStringList& cut) {
    const auto expect = [&](bool whole, const QString& text, int need, int has) {
        if (!whole)
            cut << Where(w, text) + QStringLiteral(": %1 px needed, %2 px given").arg(need).arg(has);
    };
    if (auto* frame = qobject_cast<TKrata*>(w)) {
        if (frame->Caption().isEmpty())
            return;
        expect(frame->CaptionWordWidth() <= frame->width(), frame->Caption(), frame->CaptionWordWidth(),
               frame->width());
        // Nothing inside the frame lies over its caption's lines.
        const int caption = frame->CaptionHeight(frame->width());
        int top = frame->height();
        for (const QObject* o : frame->children())
            if (auto* c = qobject_cast<const QWidget*>(o); c != nullptr && c->isVisibleTo(frame))
                top = std::min(top, c->y());
        expect(caption <= top + 1, frame->Caption(), caption, top);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || label->pixmap().isNull() == false)
            return;
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            expect(need <= label->height(), label->text(), need, label->height());
        } else {
            const QSize need = label->sizeHint();
            expect(need.width() <= label->width(), label->text(), need.width(), label->width());
            expect(need.height() <= label->height() + 2, label->text(), need.height(), label->height());
        }
    } else if (auto* box = qobject_cast<TFormBox*>(w)) {
        // A box's caption wraps at the box's width.
        const int need = box->heightForWidth(box->width());
        expect(need <= box->height(), box->text(), need, box->height());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (!button->text().isEmpty())
            expect(button->sizeHint().width() <= button->width(), button->text(), button->sizeHint().width(),
                   button->width());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        expect(group->minimumSizeHint().width() <= group->width(), group->title(),
               group->minimumSizeHint().width(), group->width());
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        const QString text = edit->displayText();
        if (!text.isEmpty())
            expect(WidthToShow(edit, text) <= edit->width(), text, WidthToShow(edit, text), edit->width());
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        expect(list->sizeHint().width() <= list->width(), list->currentText(), list->sizeHint().width(),
               list->width());
    } else if (auto* grid = qobject_cast<QTableView*>(w)) {
        // Every column title whole and in view.
        const QHeaderView* head = grid->horizontalHeader();
        for (int i = 0; i < head->count(); ++i) {
            if (head->isSectionHidden(i))
                continue;
            const QString title = grid->model()->headerData(i, Qt::Horizontal).toString();
            expect(!title.isEmpty(), QStringLiteral("column %1 untitled").arg(i), 0, 0);
            expect(head->sectionSizeHint(i) <= head->sectionSize(i), title, head->sectionSizeHint(i),
                   head->sectionSize(i));
            const int right = head->sectionViewportPosition(i) + head->sectionSize(i);
            expect(right <= head->viewport()->width(), title, right, head->viewport()->width());
        }
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        // Every tab in view, in one row or in several.
        const QTabBar* bar = tabs->tabBar();
        const auto* rows = qobject_cast<const TPageTabs*>(bar);
        for (int i = 0; i < bar->count(); ++i) {
            const QRect place = rows != nullptr ? rows->TabPlace(i) : bar->tabRect(i);
            expect(bar->rect().contains(place), bar->tabText(i), place.right() + 1, bar->width());
        }
    }
}

// A label going on with a sentence (its text begins with a small letter) right below a frame
// of boxes and outside it: the end of a box's caption drawn outside the box's frame.
inline void CheckBoxCaptionsInFrames(QWidget* page, QStringList& cut) {
    for (TKrata* frame : page->findChildren<TKrata*>()) {
        if (!frame->isVisibleTo(page) || frame->findChildren<TFormBox*>().isEmpty())
            continue;
        const QRect boxes(frame->mapTo(page, QPoint(0, 0)), frame->size());
        const int line = frame->fontMetrics().height();
        for (QLabel* label : page->findChildren<QLabel*>()) {
            const QString text = label->text().trimmed();
            if (text.isEmpty() || !text.front().isLower() || !label->isVisibleTo(page) ||
                frame->isAncestorOf(label) || label->findChild<QWidget*>() != nullptr)
                continue;
            const QRect at(label->mapTo(page, QPoint(0, 0)), label->size());
            if (at.top() > boxes.bottom() && at.top() <= boxes.bottom() + 2 * line &&
                at.left() < boxes.right() && at.right() > boxes.left())
                cut << Where(label, text) + QStringLiteral(": below the frame of boxes ") +
                           frame->objectName() + QStringLiteral(", outside it");
        }
    }
}

// Every text of the widget and of the widgets it holds, as shown now.
inline void CheckAll(QWidget* top, QStringList& cut) {
    CheckWidget(top, cut);
    for (QWidget* w : top->findChildren<QWidget*>())
        if (w->isVisibleTo(top) && w->width() > 0)
            CheckWidget(w, cut);
}

// Shows each page of the screen in turn and lists what it does not show whole.
inline QStringList CutOnScreen(TEntryScreen& screen) {
    QStringList cut;
    QTabWidget* pages = screen.PageControl();
    QApplication::processEvents();
    CheckWidget(pages, cut);
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        const QString page = pages->tabText(i) + QStringLiteral(": ");
        QStringList found;
        if (auto* scroll = qobject_cast<QScrollArea*>(pages->widget(i)); scroll != nullptr) {
            if (scroll->horizontalScrollBar()->maximum() > 0)
                found << QStringLiteral("the page is %1 px wide in %2 px")
                             .arg(scroll->widget()->width())
                             .arg(scroll->viewport()->width());
        }
        CheckAll(pages->widget(i), found);
        CheckBoxCaptionsInFrames(pages->widget(i), found);
        for (const QString& f : found)
            cut << page + f;
    }
    pages->setCurrentIndex(0);
    return cut;
}

// Fills every value control of the screen's pages with the widest value it takes, as the
// screen shows it (the values are not stored: nothing is left). An amount edit or a count
// without one is listed.
inline QStringList ShowLargestValues(TEntryScreen& screen) {
    QStringList missing;
    for (QWidget* w : screen.PageControl()->findChildren<QWidget*>()) {
        const QString text = screen.LargestText(w);
        if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            if (text.isEmpty())
                missing << Where(w, QStringLiteral("count"));
            spin->setValue(text.toInt());
        } else if (auto* amount = qobject_cast<TGSkEditCalc*>(w)) {
            if (text.isEmpty())
                missing << Where(w, QStringLiteral("amount"));
            amount->setText(text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit != nullptr && !text.isEmpty()) {
            edit->setText(text);
        } else if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && !text.isEmpty()) {
            label->setText(text);
        }
    }
    return missing;
}

// Fills every field of the screen's pages at its largest: the value controls as
// ShowLargestValues does, each computed value shown (a largest value is printed), every
// other text edit with as many wide letters as it holds (200 at most), every memo with
// three such lines and every box checked. Nothing is stored.
inline void FillEveryField(TEntryScreen& screen) {
    ShowLargestValues(screen);
    for (QLabel* label : screen.PageControl()->findChildren<QLabel*>())
        if (!screen.LargestText(label).isEmpty())
            label->show();
    const QString wide(200, QLatin1Char('W'));
    for (QWidget* w : screen.PageControl()->findChildren<QWidget*>()) {
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit != nullptr && screen.LargestText(w).isEmpty()) {
            // The editor of a count or a list is filled through its control.
            const QWidget* holder = w->parentWidget();
            if (edit->inputMask().isEmpty() && !edit->isReadOnly() &&
                qobject_cast<const QAbstractSpinBox*>(holder) == nullptr &&
                qobject_cast<const QComboBox*>(holder) == nullptr)
                edit->setText(wide.left(edit->maxLength()));
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            memo->setPlainText(wide + QLatin1Char('\n') + wide + QLatin1Char('\n') + wide);
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            box->setChecked(true);
        }
    }
}

// Where every visible widget of each form page lies in the window, page by page as each is
// shown. A widget shown in one state and hidden in the other is not compared; the widgets
// around it are.
using PlaceMap = std::map<const QWidget*, QRect>;
inline PlaceMap Places(TEntryScreen& screen) {
    PlaceMap places;
    QTabWidget* pages = screen.PageControl();
    const int current = pages->currentIndex();
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->widget(i) == screen.TabWeryf())
            continue;
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        // The inner parts of a control (a memo's viewport narrowing beside its scroll bar)
        // are its own.
        for (const QWidget* w : pages->widget(i)->findChildren<QWidget*>())
            if (w->isVisibleTo(&screen) && !w->objectName().startsWith(QLatin1String("qt_")))
                places[w] = QRect(w->mapTo(&screen, QPoint(0, 0)), w->size());
    }
    pages->setCurrentIndex(current);
    QApplication::processEvents();
    return places;
}

// Every widget whose place differs between the two maps, one line each.
inline QStringList Moved(const PlaceMap& before, const PlaceMap& after) {
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList moved;
    for (const auto& [w, was] : before) {
        const auto it = after.find(w);
        if (it == after.end())
            continue;
        const QRect now = it->second;
        if (now != was)
            moved << Where(w, QString::fromLatin1(w->metaObject()->className())) + QStringLiteral(": ") +
                         text(was) + QStringLiteral(" -> ") + text(now);
    }
    return moved;
}

} // namespace screen_fit
