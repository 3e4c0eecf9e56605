// The texts a declaration took from its client's register and holds cut, as an entry screen
// keeps them (what its field holds): each named with its position, the characters held and
// the register's, for the clerk to be told before printing. A text the clerk has changed
// otherwise, one taken whole and one of a client the register no longer has are not.

#include "records/RegisterCuts.h"

#include "nip/NipTesting.h"
#include "records/nip/TNip2_4.h"
#include "records/vat/TVatZ_4.h"

namespace {

class RegisterCutsTest : public RecordTest {};

const QString Name92 = QStringLiteral("Przedsiębiorstwo Produkcyjno-Handlowo-Usługowe Alfa-Beta-Gamma "
                                      "Spółka z ograniczoną odpowie.");
const QString Court = QStringLiteral("Sąd Rejonowy Gdańsk-Północ w Gdańsku");

TEST_F(RegisterCutsTest, TheRegistersTextsHeldCutAreNamedWithTheirPositions) {
    ASSERT_EQ(Name92.size(), 92);
    const int firm = AddRegisterRow(
        true, {{"NAZWA", Name92}, {"NAZWAORGREJ", Court}, {"POSESJA", "147/151"}, {"MIASTO", "Gdańsk"}});

    struct Case {
        const char* Name;
        std::function<void(TNip2_4&)> Keep; // what the screen (or the clerk) left
        std::vector<CutValue> Told;
    };
    const Case cases[] = {
        {"each field's width kept",
         [](TNip2_4& r) {
             r.P8 = r.P8.left(80);
             r.P13 = r.P13.left(25);
             r.P24 = r.P24.left(6);
         },
         {{8, 80, 92}, {13, 25, 36}, {24, 6, 7}}},
        // A shorter beginning the clerk kept is the register's text cut all the same.
        {"changed by the clerk, emptied, or shortened",
         [](TNip2_4& r) {
             r.P8 = QStringLiteral("Alfa-Beta-Gamma Sp. z o.o.");
             r.P13.clear();
             r.P24 = QStringLiteral("147");
         },
         {{24, 3, 7}}},
        {"taken whole", [](TNip2_4&) {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TNip2_4 r;
        r.Load(0, firm);
        ASSERT_EQ(r.P24, QStringLiteral("147/151"));
        c.Keep(r);
        EXPECT_EQ(record::RegisterCuts(r), c.Told);
    }
}

TEST_F(RegisterCutsTest, TheNameInAHeaderColumnAndAClientGoneFromTheRegister) {
    const int firm = AddCompany(Name92);
    TVatZ_4 r;
    r.Load(0, firm);
    r.P6 = r.P6.left(80);
    r.P19 = QStringLiteral("Urząd"); // a text of the declaration's own
    EXPECT_EQ(record::RegisterCuts(r), (std::vector<CutValue>{{6, 80, 92}}));
    r.PodatId = firm + 1000;
    EXPECT_TRUE(record::RegisterCuts(r).empty());
    EXPECT_TRUE(Shown().Messages().empty()) << "no warning for a client not found";
}

} // namespace
