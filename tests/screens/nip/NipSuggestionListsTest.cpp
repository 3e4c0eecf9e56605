// The suggestion lists of the declaration headers as the NIP screens meet them: each screen
// opened reads them afresh at its first completing keystroke, so it offers what this and
// other copies of the program have saved meanwhile.

#include "NipScreenTesting.h"
#include "screens/nip/NipScreens.h"
#include "support/DirectSql.h"

#include <QPushButton>

namespace {

class NipSuggestionListsTest : public NipPersonScreenTest<TNip3_4Frm> {};

TEST_F(NipSuggestionListsTest, AScreenOpenedOffersWhatWasSavedMeanwhile) {
    TNip3_4Frm& screen = Open();
    Type(screen, QStringLiteral("FUrzad"), QStringLiteral("U"));
    ASSERT_TRUE(DM->Urzedy.Active());
    // Saved by another copy of the program while this screen is open.
    Exec(QStringLiteral("insert into PITY (PITID, SYMBOL, WERSJA, PODATID, FIRMA, DATA_WPR, URZAD) "
                        "values (9001, 'N3', '4', 8, 'N', '2006-01-02', 'US Obcy')"));
    Enter(screen, QStringLiteral("FUrzad"), QStringLiteral("Urząd Skarbowy Zakopane"));
    screen.PostBtn()->click();
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    CloseScreen();

    // The next screen reads the list again at its first keystroke: both offices are offered.
    TNip1_4Frm& next = Opened(std::make_unique<TNip1_4Frm>(), 0, client_);
    EXPECT_FALSE(DM->Urzedy.Active());
    Type(next, QStringLiteral("FUrzad"), QStringLiteral("U"));
    ASSERT_TRUE(DM->Urzedy.Active());
    EXPECT_TRUE(DM->Urzedy.Locate(QStringLiteral("Urzad"), QStringLiteral("Urząd Skarbowy Zakopane")));
    EXPECT_TRUE(DM->Urzedy.Locate(QStringLiteral("Urzad"), QStringLiteral("US Obcy")));
}

} // namespace
