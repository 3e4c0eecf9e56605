// The NIP screens leave the suggestion lists of the declaration headers as they are: neither
// opening a screen nor saving one reads them again; a save adds the office it names.

#include "NipScreenTesting.h"
#include "screens/nip/TNip1_4Frm.h"
#include "screens/nip/TNip3_4Frm.h"
#include "support/DirectSql.h"

#include <QPushButton>

namespace {

class NipSuggestionListsTest : public NipPersonScreenTest<TNip3_4Frm> {};

TEST_F(NipSuggestionListsTest, ScreensNeitherCloseNorRereadTheListsAndASaveAddsToThem) {
    TNip3_4Frm& screen = Open();
    Type(screen, QStringLiteral("FUrzad"), QStringLiteral("U"));
    ASSERT_TRUE(DM->Urzedy.Active());
    // Written behind the program's back: a list read again would offer it.
    Exec(QStringLiteral("insert into PITY (PITID, SYMBOL, WERSJA, PODATID, FIRMA, DATA_WPR, URZAD) "
                        "values (9001, 'N3', '4', 8, 'N', '2006-01-02', 'US Obcy')"));
    Enter(screen, QStringLiteral("FUrzad"), QStringLiteral("Urząd Skarbowy Zakopane"));
    screen.PostBtn()->click();
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_TRUE(DM->Urzedy.Active());
    CloseScreen();

    // Another NIP screen opens with the lists as they were kept.
    Opened(std::make_unique<TNip1_4Frm>(), 0, client_);
    EXPECT_TRUE(DM->Urzedy.Active());
    EXPECT_TRUE(DM->Urzedy.Locate(QStringLiteral("Urzad"), QStringLiteral("Urząd Skarbowy Zakopane")));
    EXPECT_FALSE(DM->Urzedy.Locate(QStringLiteral("Urzad"), QStringLiteral("US Obcy")));
}

} // namespace
