#include "core/Findings.h"

#include "platform/Prompt.h"
#include "support/DmFixture.h"

namespace {

using FindingsTest = DmFixture;

TEST_F(FindingsTest, RowsKeepTheirOrderAndTheSummaryCountsThem) {
    ClearBledy();
    EXPECT_EQ(BledySummary(), QStringLiteral(" W formularzu nie znaleziono błędów"));
    AddBlad({0, 12, QStringLiteral("NIP nie podany")});
    AddBlad({0, 3, QString(120, u'x')});
    AddBlad({0, 0, QStringLiteral("bez pozycji")});
    EXPECT_EQ(BledySummary(), QStringLiteral(" Liczba błędów i ostrzeżeń: 3"));
    MemTable& t = DM->BledyTbl;
    EXPECT_EQ(t.CurrentIndex(), 0);
    EXPECT_EQ(t.FieldByName(u"NrPola").AsInteger(), 12);
    EXPECT_EQ(t.ValueAt(1, 1).AsString(), QString(100, u'x')); // messages are cut to 100 characters
    EXPECT_EQ(t.ValueAt(2, 0).AsInteger(), 0);
    ClearBledy();
    EXPECT_TRUE(t.Active());
    EXPECT_EQ(t.RecordCount(), 0);
}

TEST_F(FindingsTest, MessageBoxesGoThroughTheReplaceablePrompt) {
    RecordingPrompt prompt;
    ScopedPrompt installed(prompt);
    prompt.QueueAnswer(true);
    DM->ShowWarning(QStringLiteral("Uwaga na to"));
    EXPECT_TRUE(DM->Confirm(QStringLiteral("Usunąć?")));
    EXPECT_FALSE(DM->Confirm(QStringLiteral("Na pewno?")));
    ASSERT_EQ(prompt.Messages().size(), 3u);
    EXPECT_EQ(prompt.Messages()[0].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(prompt.Messages()[0].text, QStringLiteral("Uwaga na to"));
    EXPECT_EQ(prompt.Messages()[1].caption, QStringLiteral("Potwierdzenie"));
    EXPECT_EQ(prompt.Messages()[1].kind, RecordingPrompt::Shown::Kind::Confirm);
}

} // namespace
