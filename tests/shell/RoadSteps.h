#pragma once

// What a road through the declarations list does in an entry screen, as the user does it
// (typing, ticking, reading what is shown), and the print dialog's steps into a PDF file
// with the check of where a word landed on its sheet.

#include "ModalSteps.h"
#include "shell/TDrukFrm.h"
#include "shell/TEwidarFrm.h"
#include "support/PdfReading.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace road {

// Shows the page of the screen's control and gives it the focus; null when there is none.
inline QWidget* Focus(QWidget* screen, const char* name) {
    auto* w = screen->findChild<QWidget*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    if (!w)
        return nullptr;
    auto* pages = screen->findChild<QTabWidget*>(QStringLiteral("PageControl"));
    for (int i = 0; pages && i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(w))
            pages->setCurrentIndex(i);
    w->setFocus(Qt::TabFocusReason);
    return w;
}

// Types into an edit of the screen as the user does (into the part of it that takes the
// focus), replacing what it shows; left with Tab when asked.
inline void Type(QWidget* screen, const char* name, const char* text, bool leave = true) {
    ASSERT_NE(Focus(screen, name), nullptr) << name;
    QApplication::processEvents();
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << name;
    if (auto* edit = qobject_cast<QLineEdit*>(target))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QSpinBox*>(target))
        spin->selectAll();
    else
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(target, QString::fromUtf8(text));
    if (leave)
        QTest::keyClick(target, Qt::Key_Tab);
}

// Clicks a check box of the screen.
inline void Click(QWidget* screen, const char* name) {
    auto* box = screen->findChild<QCheckBox*>(QLatin1String(name));
    ASSERT_NE(box, nullptr) << name;
    Focus(screen, name);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

// The text a control shows (a label, an edit, a spin edit, a combo or a memo), with
// non-breaking blanks as plain ones.
inline QString Shown(QWidget* screen, const char* name) {
    QWidget* w = screen->findChild<QWidget*>(QLatin1String(name));
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        text = edit->text();
    else if (auto* spin = qobject_cast<QSpinBox*>(w))
        text = QString::number(spin->value());
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        text = combo->currentText();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        text = memo->toPlainText();
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

// The print dialog's steps: the first `pages` pages of the form chosen, printed into the
// PDF file pdf.
inline std::vector<ModalStep> PrintSteps(const QString& pdf, int pages) {
    return {{"DrukFrm",
             [pages](QWidget* w) {
                 auto* dialog = static_cast<TDrukFrm*>(w);
                 dialog->FormActivate();
                 for (int page = 0; page < pages; ++page)
                     dialog->EdStr[static_cast<std::size_t>(page)]->setChecked(true);
                 Later(dialog, [dialog] { dialog->PdfBtn->click(); });
             }},
            {"PdfFileDialog",
             [pdf](QWidget* w) {
                 auto* name = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                 ASSERT_NE(name, nullptr);
                 name->setText(pdf);
                 static_cast<QDialog*>(w)->accept();
             }},
            {"DrukFrm", [](QWidget* w) { static_cast<TDrukFrm*>(w)->PrintBtn->click(); }}};
}

// The list's steps that make a new declaration of the kind ("Dodaj") and fill its screen;
// the filling ends by saving or closing it. A year other than 0 is set in the list first, so
// that the declaration is made in the edition of that year, whichever editions come later.
inline std::vector<ModalStep> NewDeclaration(const QString& kind, const char* screenName,
                                             std::function<void(QWidget*)> fill, int year = 0) {
    return {{"TEwidarFrm",
             [kind, year](QWidget*) {
                 if (year != 0)
                     EwidarFrm->FRok->setValue(year);
                 EwidarFrm->FEwidar->setCurrentText(kind);
                 Later(EwidarFrm, [] { EwidarFrm->InsertBtn->click(); });
             }},
            {screenName, [fill](QWidget* screen) {
                 QApplication::setActiveWindow(screen);
                 fill(screen);
             }}};
}

// The steps from a reopened declaration's screen on: the screen read (and closed without
// saving), the declaration previewed ("Podgląd"), then its first `sheets` pages printed
// into the PDF file ("Nadruk"); the page after them is not offered.
inline std::vector<ModalStep> ReadPreviewPrint(const char* screenName, std::function<void(QWidget*)> read,
                                               const QString& pdf, int sheets) {
    std::vector<ModalStep> steps = {{screenName,
                                     [read](QWidget* screen) {
                                         read(screen);
                                         static_cast<QDialog*>(screen)->reject();
                                     }},
                                    {"TEwidarFrm", [](QWidget*) {
                                         EwidarFrm->PreviewBtn->click();
                                         Later(EwidarFrm, [] { EwidarFrm->PrintBtn->click(); });
                                     }}};
    for (ModalStep& s : PrintSteps(pdf, sheets))
        steps.push_back(std::move(s));
    steps[2].Act = [sheets, first = steps[2].Act](QWidget* w) {
        first(w); // the pages chosen; the print starts once this step has returned
        auto* dialog = static_cast<TDrukFrm*>(w);
        if (sheets < static_cast<int>(dialog->EdStr.size())) {
            EXPECT_FALSE(dialog->EdStr[static_cast<std::size_t>(sheets)]->isVisibleTo(dialog));
        }
    };
    return steps;
}

// The list's steps after a declaration was saved: reopen it ("Popraw"), then as
// ReadPreviewPrint.
inline std::vector<ModalStep> ReopenPreviewPrint(const char* screenName, std::function<void(QWidget*)> read,
                                                 const QString& pdf, int sheets) {
    std::vector<ModalStep> steps = {
        {"TEwidarFrm", [](QWidget*) { Later(EwidarFrm, [] { EwidarFrm->EditBtn->click(); }); }}};
    for (ModalStep& s : ReadPreviewPrint(screenName, std::move(read), pdf, sheets))
        steps.push_back(std::move(s));
    return steps;
}

// Whether the words hold the text with its left edge (right edge when asked) at x and its
// top at y, in millimetres, within half a millimetre.
inline bool Near(const std::vector<pdf_reading::Word>& words, const QString& text, double x, double y,
                 bool right = false) {
    return std::any_of(words.begin(), words.end(), [&](const pdf_reading::Word& w) {
        return w.Text == text && std::abs((right ? w.Right : w.Left) - x) <= 0.5 &&
               std::abs(w.Top - y) <= 0.5;
    });
}

// A word expected on a printed sheet.
struct Printed {
    int Page;
    const char* Text;
    double X, Y;
    bool Right = false;
};

// The PDF file holds `sheets` sheets and every word where it is expected (checked where
// pdftotext is installed).
inline void ExpectPrinted(const QString& pdf, int sheets, std::initializer_list<Printed> words) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return;
    ASSERT_EQ(pdf_reading::PageCount(pdf), sheets);
    for (const Printed& p : words)
        EXPECT_TRUE(Near(pdf_reading::WordsOf(pdf, p.Page), QString::fromUtf8(p.Text), p.X, p.Y, p.Right))
            << p.Text << " on page " << p.Page;
}

} // namespace road
