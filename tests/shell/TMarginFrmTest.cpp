/*
 * Runs the margins dialog modally against the fixture's database and checks which rows the MARGIN
 * table holds afterwards. A test passes RunModalWith a callback that acts on the open dialog and a
 * call of Execute for one kind. Once the dialog has closed, CommitMargins has to come before
 * MarginRows, because what the dialog wrote is not yet committed. Rows are compared as (left, top)
 * pairs under a symbol and a page.
 */
#include "shell/TMarginFrm.h"

#include "RunModal.h"
#include "controls/SpinEditW.h"
#include "core/Margins.h"
#include "support/DmFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <map>

namespace {
using TMarginFrmTest = DmFixture;

// The MARGIN rows as (symbol, page) -> (left, top).
std::map<std::pair<QString, int>, std::pair<int, int>> MarginRows() {
    DM->trq.StartTransaction();
    DM->q.SetSQL({QStringLiteral("select SYMBOL, STRONA, LEWO, GORA from MARGIN")});
    DM->q.Open();
    std::map<std::pair<QString, int>, std::pair<int, int>> rows;
    // The symbol is trimmed so that a padded column value still matches a key such as {"V7", 1}.
    for (int r = 0; r < DM->q.RecordCount(); ++r)
        rows[{DM->q.ValueAt(r, 0).AsString().trimmed(), DM->q.ValueAt(r, 1).AsInteger()}] = {
            DM->q.ValueAt(r, 2).AsInteger(), DM->q.ValueAt(r, 3).AsInteger()};
    DM->trq.Commit();
    return rows;
}

// Commits what the dialog wrote: the margins store commits on its next open.
void CommitMargins() {
    // "--" is no symbol the tests store or look up, so the open serves for its commit alone.
    OpenMargin(QStringLiteral("--"));
}
} // namespace

TEST_F(TMarginFrmTest, ShowsTheKindsPagesWithTheirStoredMarginsAndSavesThem) {
    // Page 1 gets no row, so the dialog has to show it as 0.
    SetMargin(QStringLiteral("V7"), 2, 4, 6);
    SetMargin(QStringLiteral("V7"), 3, 9, 9); // no third page on the form: neither shown nor written
    TMarginFrm dialog;
    const int result = RunModalWith(
        dialog,
        [&] {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Marginesy - VAT-7"));
            EXPECT_TRUE(dialog.PageRowShown(1));
            EXPECT_TRUE(dialog.PageRowShown(2));
            EXPECT_FALSE(dialog.PageRowShown(3));
            EXPECT_FALSE(dialog.PageRowShown(4));
            EXPECT_EQ(dialog.M_1_L->Value(), 0);
            EXPECT_EQ(dialog.M_2_L->Value(), 4);
            EXPECT_EQ(dialog.M_2_G->Value(), 6);
            dialog.M_1_G->SetValue(-12);
            // A value typed, then "&Zapisz" reached from the keyboard.
            dialog.M_2_L->setFocus();
            auto* typed = dialog.M_2_L->findChild<QLineEdit*>();
            // Selecting the stored 4 first makes the typed digits replace it instead of joining
            // it.
            typed->selectAll();
            QTest::keyClicks(typed, "15");
            QTest::keyClick(&dialog, Qt::Key_Z, Qt::AltModifier); // the button clicks itself a moment later
            // Keeps the callback going until the save has closed the dialog, for one second at
            // most.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 1000));
        },
        [&] { dialog.Execute(Kind::Vat7); });
    EXPECT_EQ(result, QDialog::Rejected); // the print dialog reads no result
    CommitMargins();
    const auto rows = MarginRows();
    // Page 1 is new with (0, -12), page 2 goes from (4, 6) to (15, 6), and page 3 keeps its (9,
    // 9).
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.at({"V7", 1}), std::make_pair(0, -12));
    EXPECT_EQ(rows.at({"V7", 2}), std::make_pair(15, 6));
    EXPECT_EQ(rows.at({"V7", 3}), std::make_pair(9, 9));
}

TEST_F(TMarginFrmTest, OnePageKindSavesZerosForItsPageOnly) {
    TMarginFrm dialog;
    RunModalWith(
        dialog,
        [&] {
            EXPECT_TRUE(dialog.PageRowShown(1));
            EXPECT_FALSE(dialog.PageRowShown(2));
            dialog.PostBtn->click();
        },
        [&] { dialog.Execute(Kind::Pcc2); });
    CommitMargins();
    const auto rows = MarginRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.at({"PCC2", 1}), std::make_pair(0, 0));
}

TEST_F(TMarginFrmTest, CancelStoresNothing) {
    TMarginFrm dialog;
    RunModalWith(
        dialog,
        [&] {
            dialog.M_1_L->SetValue(7);
            dialog.CancelBtn->click();
        },
        [&] { dialog.Execute(Kind::Nip1); });
    // Asked after the dialog has closed, so the answer must not depend on the row being on screen.
    EXPECT_TRUE(dialog.PageRowShown(4));
    CommitMargins();
    EXPECT_TRUE(MarginRows().empty());
}
