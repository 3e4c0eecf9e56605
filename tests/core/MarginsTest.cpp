/*
 * Checks that print margins are kept per kind symbol and page in the table MARGIN, read as 0 where
 * no row exists, and written only when they change. Each test sets margins, reads them back and
 * counts rows or executed updates.
 */
#include "core/Margins.h"

#include "core/Kinds.h"
#include "support/DmFixture.h"

namespace {

using MarginsTest = DmFixture;

// Counts the stored rows in a transaction of its own, which must be started before the query opens
// and is committed once the number has been copied out.
int MarginRows() {
    DM->trq.StartTransaction();
    DM->q.SetSQL({QStringLiteral("select count(*) from MARGIN")});
    DM->q.Open();
    const int n = DM->q.ValueAt(0, 0).AsInteger();
    DM->trq.Commit();
    return n;
}

TEST_F(MarginsTest, ReadsWhatWasSetPerSymbolAndPage) {
    EXPECT_EQ(GetMarginLeft(QStringLiteral("V7"), 1), 0);
    EXPECT_EQ(GetMarginTop(QStringLiteral("V7"), 1), 0);
    EXPECT_EQ(MarginRows(), 0) << "reading creates no row";

    SetMargin(QStringLiteral("V7"), 2, 3, -4);
    SetMargin(QStringLiteral("P5"), 2, 5, 6); // same page, another kind: its own row
    EXPECT_EQ(GetMarginLeft(QStringLiteral("V7"), 2), 3);
    EXPECT_EQ(GetMarginTop(QStringLiteral("V7"), 2), -4);
    EXPECT_EQ(KindMarginLeft(Kind::Pit5, 2), 5);
    EXPECT_EQ(KindMarginTop(Kind::Pit5 | 0x80, 2), 6); // the kind byte's top bit is ignored
    EXPECT_EQ(GetMarginLeft(QStringLiteral("V7"), 1), 0);

    SetMargin(QStringLiteral("V7"), 2, 7, 8); // an existing row is rewritten
    EXPECT_EQ(GetMarginLeft(QStringLiteral("V7"), 2), 7);
    EXPECT_EQ(MarginRows(), 2);
}

TEST_F(MarginsTest, ZerosAreStoredAndTheSameValuesAreNotWrittenAgain) {
    SetMargin(QStringLiteral("N1"), 1, 0, 0);
    EXPECT_EQ(DM->upMargin.Executed(), 1u);
    SetMargin(QStringLiteral("N1"), 1, 0, 0);
    // The count stays at 1: the second call finds equal values and runs no statement.
    EXPECT_EQ(DM->upMargin.Executed(), 1u);
    EXPECT_EQ(MarginRows(), 1);
    EXPECT_EQ(FieldOffsetX(Kind::Nip1, 12), 0);
    EXPECT_EQ(FieldOffsetY(Kind::Nip1, 12), 0);
}

} // namespace
