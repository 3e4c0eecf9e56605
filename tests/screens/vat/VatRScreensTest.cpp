// The entry screens of VAT-R, its attachment VAT-R/UE and VAT-Z: their descriptions against
// the records, texts reaching the record when verified or saved (a keyboard save keeping
// the value typed last), the box groups, the periods (a month held within 0 to 12, a year
// before 1900 refused and put back at once), a refused save that keeps the window, and the
// company's attachment writing its NIP and name back into the VAT-R.

#include "../ScreenTesting.h"
#include "core/ValueStore.h"
#include "records/vat/TVatR.h"
#include "records/vat/TVatRUE.h"
#include "records/vat/TVatZ_4.h"
#include "screens/vat/VatScreens.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <type_traits>

namespace {

class VatRScreensTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        client_ = AddCompany();
    }
    TVatR_7Frm& OpenVatR(int pitId = 0) { return Opened(std::make_unique<TVatR_7Frm>(), pitId, client_); }
    TVatZ_4Frm& OpenVatZ(int pitId = 0) { return Opened(std::make_unique<TVatZ_4Frm>(), pitId, client_); }
    static int SpinValue(QWidget& screen, const char* name) {
        auto* spin = Control<QSpinBox>(screen, QString::fromLatin1(name));
        return spin ? spin->value() : -1;
    }
    static QString Findings(TEntryScreen& screen) {
        screen.PageControl()->setCurrentWidget(screen.TabWeryf());
        return screen.EdWeryf()->toPlainText();
    }

    // A month above 12 is held to 12; a year before 1900 is refused when its edit is left and
    // the year the record holds shows again at once; the verification counts with that year.
    template <class R>
    static void ExpectPeriodRules(EntryScreen<R>& screen, const char* month, const char* year,
                                  std::type_identity_t<int R::*> heldMonth,
                                  std::type_identity_t<int R::*> heldYear) {
        const auto spin = [&](const char* name) {
            return Control<QSpinBox>(screen, QString::fromLatin1(name))->value();
        };
        EXPECT_EQ(spin(month), 0);
        EXPECT_EQ(spin(year), 0);
        Enter(screen, QString::fromLatin1(month), QStringLiteral("15"));
        EXPECT_EQ(spin(month), 12);
        EXPECT_EQ(screen.Record().*heldMonth, 12);
        Enter(screen, QString::fromLatin1(year), QStringLiteral("2006"));
        Enter(screen, QString::fromLatin1(year), QStringLiteral("1899"));
        EXPECT_EQ(spin(year), 2006);
        EXPECT_EQ(screen.Record().*heldYear, 2006);
        Enter(screen, QString::fromLatin1(year), QStringLiteral("0"));
        screen.PageControl()->setCurrentWidget(screen.TabWeryf());
        EXPECT_TRUE(screen.EdWeryf()->toPlainText().contains(QStringLiteral("należy wypełnić obydwa pola")));
    }

    int client_ = 0;
};

// Texts wait for StoreRecord; a keyboard save stores the text still being typed, and the
// periods and boxes are saved with it and come back when the notice is reopened.
TEST_F(VatRScreensTest, VatRSavesWhatWasTypedAndReopensWithIt) {
    TVatR_7Frm& screen = OpenVatR();
    EXPECT_EQ(screen.windowTitle(), screen.Record().Caption());
    Enter(screen, QStringLiteral("FUrzad"), QStringLiteral("Urząd Skarbowy Kraków-Krowodrza"));
    EXPECT_NE(screen.Record().P5, QStringLiteral("Urząd Skarbowy Kraków-Krowodrza")); // not yet stored
    Enter(screen, QStringLiteral("F31a"), QStringLiteral("3"));
    Enter(screen, QStringLiteral("F31b"), QStringLiteral("2006"));
    Click(screen, QStringLiteral("F28_2"));
    Click(screen, QStringLiteral("F28_7"));
    Click(screen, QStringLiteral("F36_1"));
    Type(screen, QStringLiteral("F40"), QStringLiteral("Nowak"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const int pitId = screen.Record().PitId;
    ASSERT_GT(pitId, 0);
    CloseScreen();

    OpenTeksty(pitId);
    EXPECT_EQ(GetTekst(pitId, 31), QStringLiteral("3/2006"));
    EXPECT_EQ(GetTekst(pitId, 33), QStringLiteral("0/0"));
    CloseTeksty();
    TVatR_7Frm& again = OpenVatR(pitId);
    EXPECT_EQ(Control<QLineEdit>(again, QStringLiteral("FUrzad"))->text(),
              QStringLiteral("Urząd Skarbowy Kraków-Krowodrza"));
    EXPECT_EQ(Control<QLineEdit>(again, QStringLiteral("F40"))->text(), QStringLiteral("Nowak"));
    EXPECT_EQ(SpinValue(again, "F31a"), 3);
    EXPECT_EQ(SpinValue(again, "F31b"), 2006);
    EXPECT_TRUE(Checked(again, QStringLiteral("F28_2")) && Checked(again, QStringLiteral("F28_7")));
    EXPECT_TRUE(Checked(again, QStringLiteral("F36_1")));
}

TEST_F(VatRScreensTest, PeriodsHoldTheirMonthAndRefuseAnEarlyYear) {
    ExpectPeriodRules(OpenVatR(), "F33a", "f33b", &TVatR::P33a, &TVatR::P33b);
    ExpectPeriodRules(OpenVatZ(), "F23a", "F23b", &TVatZ_4::P23Mies, &TVatZ_4::P23Rok);
}

// Groups of one box at most clear their other boxes; independent boxes are kept together.
TEST_F(VatRScreensTest, BoxGroupsKeepTheirRule) {
    TVatR_7Frm& r = OpenVatR();
    Click(r, QStringLiteral("F9_1"));
    Click(r, QStringLiteral("F9_2"));
    EXPECT_FALSE(Checked(r, QStringLiteral("F9_1")));
    EXPECT_TRUE(r.Record().P9_2 && !r.Record().P9_1);
    for (int box = 1; box <= 10; ++box)
        Click(r, QStringLiteral("F28_%1").arg(box));
    for (int box = 1; box <= 10; ++box)
        EXPECT_TRUE(Checked(r, QStringLiteral("F28_%1").arg(box))) << box;

    TVatZ_4Frm& z = OpenVatZ();
    Click(z, QStringLiteral("F21_1"));
    Click(z, QStringLiteral("F21_3"));
    EXPECT_FALSE(Checked(z, QStringLiteral("F21_1")));
    Click(z, QStringLiteral("F21_3"));
    const TVatZ_4& rec = z.Record();
    EXPECT_FALSE(rec.P21_1 || rec.P21_2 || rec.P21_3 || rec.P21_4);
}

// A save the database refuses keeps the window with what was typed; put right, it saves;
// a notice changed and cancelled keeps what was saved.
TEST_F(VatRScreensTest, FailedSaveKeepsTheWindowAndCancelWritesNothing) {
    TVatZ_4Frm& screen = OpenVatZ();
    Type(screen, QStringLiteral("FNazwa"), QStringLiteral("Firma 漢"));
    screen.PostBtn()->click();
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_FALSE(ShownMessages().Messages().empty());
    Type(screen, QStringLiteral("FNazwa"), QStringLiteral("Firma"));
    Enter(screen, QStringLiteral("F22"), QStringLiteral("US Tarnów"));
    screen.PostBtn()->click();
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const int pitId = screen.Record().PitId;

    TVatZ_4Frm& again = OpenVatZ(pitId);
    EXPECT_EQ(Control<QLineEdit>(again, QStringLiteral("F22"))->text(), QStringLiteral("US Tarnów"));
    Type(again, QStringLiteral("F22"), QStringLiteral("US Kraków"));
    again.CancelBtn()->click();
    TVatZ_4 stored;
    stored.Load(pitId, client_);
    EXPECT_EQ(stored.P22, QStringLiteral("US Tarnów"));
}

// A company's attachment takes the NIP and name of its VAT-R and writes the edited ones back
// into it; a finding leads to its position's control.
TEST_F(VatRScreensTest, CompanyAttachmentWritesItsNipAndNameIntoTheVatR) {
    TVatR main;
    main.Load(0, client_);
    main.P1 = QStringLiteral("526-000-12-46");
    main.P10 = QStringLiteral("Alfa Sp. z o.o.");
    ASSERT_TRUE(main.Save());

    TVatRUE_1Frm& screen = Opened(std::make_unique<TVatRUE_1Frm>(), main.PitId, 0);
    EXPECT_EQ(Control<QLineEdit>(screen, QStringLiteral("FNazwa"))->text(),
              QStringLiteral("Alfa Sp. z o.o."));
    Click(screen, QStringLiteral("F4_1"));
    Click(screen, QStringLiteral("F4_3"));
    EXPECT_TRUE(screen.Record().P4_1 && screen.Record().P4_3);
    EXPECT_TRUE(Findings(screen).contains(QStringLiteral("Pozycja 5 - brak daty")));
    screen.GoToPosition(5);
    EXPECT_EQ(screen.PageControl()->currentIndex(), 0);
    EXPECT_TRUE(screen.findChild<QWidget*>(QStringLiteral("F5"))->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == screen.findChild<QWidget*>(QStringLiteral("F5")));
    Type(screen, QStringLiteral("FNazwa"), QStringLiteral("Alfa Spółka Akcyjna"));
    screen.PostBtn()->click();
    ASSERT_EQ(screen.result(), QDialog::Accepted);

    TVatR back;
    back.Load(main.PitId, client_);
    EXPECT_EQ(back.P10, QStringLiteral("Alfa Spółka Akcyjna"));
}

} // namespace
