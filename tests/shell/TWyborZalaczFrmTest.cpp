/*
 * Checks which attachments the chooser offers for a main kind and edition, and which kind it
 * reports once a row is taken. FillRows builds the radio buttons and selects the first; Execute
 * takes the same two arguments and runs the dialog, and Zalacznik holds the chosen kind after it
 * is accepted. The tests take a row by the default button, by mouse and by arrow key.
 */
#include "shell/TWyborZalaczFrm.h"

#include "RunModal.h"
#include "shell/RadioGroup.h"

#include <QPushButton>
#include <QRadioButton>

TEST(TWyborZalaczFrmTest, RowsOfEachMainKind) {
    struct Case {
        std::uint8_t kind;
        int edition;
        QStringList rows;
    };
    // For Nip1 the edition matters: 4 and 5 drop "NIP-1/A", while 3 and 0 keep it. VatUE gives the
    // same rows for 0 and 4, and Pit5 and VatR have no attachments.
    const Case cases[] = {
        {Kind::Nip1, 4, {"NIP-B", "NIP-C"}},
        {Kind::Nip1, 5, {"NIP-B", "NIP-C"}},
        {Kind::Nip1, 3, {"NIP-1/A", "NIP-B", "NIP-C"}},
        {Kind::Nip1, 0, {"NIP-1/A", "NIP-B", "NIP-C"}},
        {Kind::Nip2, 4, {"NIP-2/A", "NIP-B", "NIP-C", "NIP-D"}},
        {Kind::VatUE, 0, {"VAT-UE/A", "VAT-UE/B"}},
        {Kind::VatUE, 4, {"VAT-UE/A", "VAT-UE/B"}},
        {Kind::Pit5, 0, {}},
        {Kind::VatR, 0, {}},
    };
    // One dialog serves all the cases, so FillRows must replace the rows of the case before.
    TWyborZalaczFrm dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nowy załącznik"));
    for (const Case& c : cases) {
        dialog.FillRows(c.kind, c.edition);
        EXPECT_EQ(dialog.Rows(), c.rows) << int(c.kind) << "/" << c.edition;
        const auto buttons = dialog.ZalaczBox->findChildren<QRadioButton*>();
        // Buttons of the previous case must be gone at once: findChildren would still return those
        // merely waiting for a deferred deletion. The assertion also guards the indexing below.
        ASSERT_EQ(buttons.size(), c.rows.size());
        for (int i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(buttons.at(i)->text(), c.rows.at(i));
        EXPECT_EQ(dialog.ZalaczBox->ItemIndex(), c.rows.isEmpty() ? -1 : 0);
    }
}

TEST(TWyborZalaczFrmTest, OkTakesTheSelectedRowAsTheKind) {
    // With no row to choose, OK keeps the dialog open until it is cancelled.
    TWyborZalaczFrm empty;
    empty.FillRows(Kind::Pit5, 0);
    // Shown without a modal loop, so the handler can be called directly and visibility tested
    // right after it.
    empty.show();
    empty.OkBtnClick();
    EXPECT_TRUE(empty.isVisible());

    TWyborZalaczFrm dialog;
    EXPECT_EQ(RunModalWith(
                  dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Return); }, // OK is the default button
                  [&] { dialog.Execute(Kind::Nip1, 4); }),
              QDialog::Accepted);
    // Edition 4 has no "NIP-1/A", so the preselected first row is NIP-B.
    EXPECT_EQ(dialog.Zalacznik, Kind::NipB);

    TWyborZalaczFrm nip2;
    EXPECT_EQ(RunModalWith(
                  nip2,
                  [&] {
                      // Index 3 is the last of the four rows, NIP-D.
                      nip2.ZalaczBox->findChildren<QRadioButton*>().at(3)->click();
                      nip2.OkBtn->click();
                  },
                  [&] { nip2.Execute(Kind::Nip2, 3); }),
              QDialog::Accepted);
    EXPECT_EQ(nip2.Zalacznik, Kind::NipD);

    TWyborZalaczFrm cancelled;
    EXPECT_EQ(
        RunModalWith(
            cancelled, [&] { cancelled.CancelBtn->click(); }, [&] { cancelled.Execute(Kind::VatUE, 0); }),
        QDialog::Rejected);
}

// From the keyboard alone: the chooser opens on its selected row, an arrow moves to the
// next row and Enter takes it (the keyboard is not on "OK", where an arrow would move to
// "Anuluj" for Enter to cancel).
TEST(TWyborZalaczFrmTest, AnArrowMovesToTheNextRowAndEnterTakesIt) {
    struct Case {
        std::uint8_t kind;
        int downs;
        std::uint8_t chosen;
    };
    // Counted from the first row of edition 4: one step from NIP-B is NIP-C, and three from
    // NIP-2/A is NIP-D.
    const Case cases[] = {
        {Kind::Nip1, 1, Kind::NipC},
        {Kind::Nip2, 3, Kind::NipD},
        {Kind::VatUE, 1, Kind::VatUEB},
    };
    for (const Case& c : cases) {
        TWyborZalaczFrm dialog;
        EXPECT_EQ(RunModalWith(
                      dialog, [&] { DownsAndEnter(c.downs); }, [&] { dialog.Execute(c.kind, 4); }),
                  QDialog::Accepted)
            << int(c.kind);
        EXPECT_EQ(dialog.Zalacznik, c.chosen) << int(c.kind);
    }
}
