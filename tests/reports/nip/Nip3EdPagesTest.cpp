// The report pages of the NIP forms of edition 3: the pages that carry the footer; which boxes
// write their member as stored and which upper-case it; the print font on the main forms
// and the design fonts on the attachments; the attachment counts blank at 0; the full name
// of the accounting office made smaller to fit its box, and cut there on one line at 6 pt;
// the twin rows of foreign numbers captioned alike.

#include "../PageTesting.h"
#include "../RecordingCanvas.h"
#include "../ReportPdf.h"
#include "records/CurrentNip.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip1.h"
#include "records/nip/TNip1A.h"
#include "records/nip/TNip2.h"
#include "records/nip/TNip2A.h"
#include "records/nip/TNip3.h"
#include "records/nip/TNipB.h"
#include "records/nip/TNipC.h"
#include "records/nip/TNipD.h"
#include "reports/nip/NipEdition3Pages.h"
#include "sheets/nip/FNip1ACaptions.h"
#include "sheets/nip/FNip1Captions.h"
#include "sheets/nip/FNip2ACaptions.h"
#include "sheets/nip/FNip2Captions.h"
#include "sheets/nip/FNip3Captions.h"
#include "sheets/nip/FNipBCaptions.h"
#include "sheets/nip/FNipCCaptions.h"
#include "sheets/nip/FNipDCaptions.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

// Page N of each form, drawn from its sheet.
template <int N> using Nip1Page = Nip1_3Pages::Edition<&CurrentNip1, Nip1Sheet>::Page<N>;
template <int N> using Nip2Page = Nip2_3Pages::Edition<&CurrentNip2, Nip2Sheet>::Page<N>;
template <int N> using Nip3Page = Nip3_3Pages::Edition<&CurrentNip3, Nip3Sheet>::Page<N>;
template <int N> using Nip1APage = Nip1A_3Pages::Edition<&CurrentNip1A, Nip1ASheet>::Page<N>;
template <int N> using Nip2APage = Nip2A_3Pages::Edition<&CurrentNip2A, Nip2ASheet>::Page<N>;
template <int N> using NipBPage = NipB_3Pages::Edition<&CurrentNipB, NipBSheet>::Page<N>;
template <int N> using NipCPage = NipC_3Pages::Edition<&CurrentNipC, NipCSheet>::Page<N>;
template <int N> using NipDPage = NipD_3Pages::Edition<&CurrentNipD, NipDSheet>::Page<N>;

class Nip3EdPagesTest : public ::testing::Test {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

// What a data component shows.
QString Shown(const TReportPage& page, const QString& name) {
    const TQuickRep& r = page.Report;
    if (const auto* box = r.Find<TQRTextBox>(name))
        return box->Text;
    if (const auto* memo = r.Find<TQRMemo>(name))
        return memo->Lines;
    if (const auto* label = r.Find<TQRLabel>(name))
        return label->Caption;
    if (const auto* nip = r.Find<TQRNIP>(name))
        return nip->NIP;
    if (const auto* cells = r.Find<TQRPlotek>(name))
        return cells->Text;
    if (const auto* cell = r.Find<TQRCell>(name))
        return cell->Caption;
    if (const auto* month = r.Find<TQRMonth>(name))
        return month->Text();
    ADD_FAILURE() << "no component " << name.toStdString();
    return {};
}

// A page filled with one member's value, and what one of its components then shows.
struct Written {
    const char* Case;
    std::function<QString()> Show;
    QString Expected;
};

template <class Page>
Written Writes(const char* name, const char* member, RecordValue value, const char* component,
               const char* expected) {
    return {name,
            [member, value, component] {
                Page page;
                page_testing::SetMember(*page.CurrentRecord(), QString::fromLatin1(member), value);
                page.ReportBeforePrint();
                return Shown(page, QString::fromLatin1(component));
            },
            QString::fromUtf8(expected)};
}

const QString Mixed = QStringLiteral("ab-12 ł");

template <class Page> std::unique_ptr<TReportPage> Make() {
    return std::make_unique<Page>();
}

// The two pages that carry the footer component, as their designs have it.
TEST_F(Nip3EdPagesTest, TwoPagesCarryTheFooterComponent) {
    const ReportPages nip1 = Nip1_3Pages::Preview<&CurrentNip1, Nip1Sheet>();
    const ReportPages nip3 = Nip3_3Pages::Preview<&CurrentNip3, Nip3Sheet>();
    EXPECT_EQ(nip1[0]->Description().Footer->PageNo, 1);
    EXPECT_EQ(nip1[0]->Description().Footer->Version, QStringLiteral("3"));
    EXPECT_EQ(nip3[1]->Description().Footer->Formularz, TFormularz::fmNip3);
    EXPECT_FALSE(nip1[1]->Description().Footer.has_value());
}

// Numbers, codes, telephones and the name lists are written as stored; the rest of the
// texts upper-cased, each form's exceptions included.
TEST_F(Nip3EdPagesTest, EachBoxWritesItsMemberAsStoredOrInCapitals) {
    const QStringList lines = {QStringLiteral("handel hurtowy"), QStringLiteral("usługi")};
    const char* const linesShown = "handel hurtowy\nusługi";
    const std::vector<Written> cases = {
        Writes<Nip1Page<1>>("NIP-1 NIP", "P1", QStringLiteral("526-000-12-46"), "FNIP", "526-000-12-46"),
        Writes<Nip1Page<1>>("NIP-1 surname", "P9", Mixed, "FNazwisko", "AB-12 Ł"),
        Writes<Nip1Page<1>>("NIP-1 PESEL", "P8", Mixed, "F8", "ab-12 ł"),
        Writes<Nip1Page<1>>("NIP-1 identity document", "P19", Mixed, "F19", "ab-12 ł"),
        Writes<Nip1Page<1>>("NIP-1 foreign number", "P23", Mixed, "F23", "ab-12 ł"),
        Writes<Nip1Page<2>>("NIP-1 postal code", "P35", Mixed, "F35", "ab-12 ł"),
        Writes<Nip1Page<2>>("NIP-1 fax", "P51", Mixed, "F51", "ab-12 ł"),
        Writes<Nip1Page<2>>("NIP-1 account number", "P53", Mixed, "F53", "AB-12 Ł"),
        Writes<Nip1Page<2>>("NIP-1 activity lines", "P59", lines, "F59", linesShown),
        Writes<Nip1Page<3>>("NIP-1 register number", "P100", Mixed, "F100", "ab-12 ł"),
        Writes<Nip1Page<3>>("NIP-1 accounting office", "P84", Mixed, "F84", "AB-12 Ł"),
        Writes<Nip1Page<4>>("NIP-1 place's town", "P124", Mixed, "F124", "AB-12 Ł"),
        Writes<Nip2Page<2>>("NIP-2 special legal form", "P31", Mixed, "F31", "AB-12 Ł"),
        Writes<Nip2Page<2>>("NIP-2 status code", "P34_3", QStringLiteral("+"), "F34_3", "+"),
        Writes<Nip2Page<2>>("NIP-2 foreign number", "P40", Mixed, "F40", "AB-12 Ł"),
        Writes<Nip2Page<2>>("NIP-2 activity lines", "P41", lines, "F41", linesShown),
        Writes<Nip2Page<3>>("NIP-2 place's postal code", "P83", Mixed, "F83", "AB-12 Ł"),
        Writes<Nip2Page<4>>("NIP-2 parent's REGON", "P116", Mixed, "F116", "AB-12 Ł"),
        Writes<Nip2Page<4>>("NIP-2 parent's postal code", "P129", Mixed, "F129", "ab-12 ł"),
        Writes<Nip3Page<1>>("NIP-3 identity document", "P19", Mixed, "F19", "AB-12 Ł"),
        Writes<Nip3Page<1>>("NIP-3 changed positions", "P21", Mixed, "F21", "ab-12 ł"),
        Writes<Nip3Page<2>>("NIP-3 account number", "P59", Mixed, "F59", "ab-12 ł"),
        Writes<Nip3Page<2>>("NIP-3 forwarding body", "P69", lines, "F69", linesShown),
        Writes<Nip3Page<2>>("NIP-3 forwarding NIP", "P68", QStringLiteral("526-000-12-46"), "F68",
                            "526-000-12-46"),
        Writes<Nip2APage<1>>("NIP-2/A unit's REGON", "P9", Mixed, "F9", "ab-12 ł"),
        Writes<Nip2APage<1>>("NIP-2/A unit's town", "P34", Mixed, "F34", "AB-12 Ł"),
        Writes<Nip1APage<1>>("NIP-1/A second organ", "P14", Mixed, "F14", "AB-12 Ł"),
        Writes<Nip1APage<1>>("NIP-1/A PESEL", "P5", Mixed, "FPesel", "ab-12 ł"),
        Writes<NipBPage<1>>("NIP-B name lines", "P3", lines, "F3", linesShown),
        Writes<NipBPage<1>>("NIP-B REGON or PESEL", "P4", Mixed, "F4", "ab-12 ł"),
        Writes<NipBPage<1>>("NIP-B account number", "P6", Mixed, "F6", "AB-12 Ł"),
        Writes<NipCPage<2>>("NIP-C postal code", "P66", Mixed, "F66", "ab-12 ł"),
        Writes<NipDPage<1>>("NIP-D first partner's town", "P19", Mixed, "F19", "AB-12 Ł"),
        Writes<NipDPage<2>>("NIP-D second partner's town", "P38", Mixed, "F38", "AB-12 Ł"),
        Writes<NipDPage<2>>("NIP-D third partner's town", "P57", Mixed, "F57", "ab-12 ł"),
    };
    for (const Written& c : cases)
        EXPECT_EQ(c.Show(), c.Expected) << c.Case;
}

// The main forms print their data in the user's print font, the check squares and the
// status cells in their own; the ten attachment pages keep their design fonts.
TEST_F(Nip3EdPagesTest, MainFormsTakeThePrintFontAttachmentsKeepTheirDesignFonts) {
    PrintFontName = QStringLiteral("Courier");
    PrintFontSize = 9;
    struct Font {
        const char* Case;
        std::unique_ptr<TReportPage> (*Make)();
        const char* Component;
        const char* Name;
        int Size;
    };
    const std::vector<Font> cases = {
        {"NIP-1 office", Make<Nip1Page<1>>, "FUrzad", "Courier", 9},
        {"NIP-1 activity lines", Make<Nip1Page<2>>, "F59", "Courier", 9},
        {"NIP-2 parent's post office", Make<Nip2Page<4>>, "F130", "Courier", 9},
        {"NIP-2 status cell", Make<Nip2Page<2>>, "F34_1", "Arial", 6},
        {"NIP-2 special legal form", Make<Nip2Page<2>>, "F31", "Courier", 9},
        {"NIP-3 post office", Make<Nip3Page<2>>, "F40", "Courier", 9},
        {"NIP-2/A unit's name", Make<Nip2APage<1>>, "F6", "Arial", 11},
        {"NIP-1/A surname", Make<Nip1APage<1>>, "FNazwisko", "Arial", 11},
        {"NIP-B name lines", Make<NipBPage<1>>, "F3", "Arial", 10},
        {"NIP-B REGON or PESEL", Make<NipBPage<1>>, "F4", "Arial", 12},
        {"NIP-C commune", Make<NipCPage<2>>, "F61", "Arial", 11},
        {"NIP-D partner's REGON", Make<NipDPage<1>>, "F11", "Arial", 12},
    };
    for (const Font& c : cases) {
        const auto page = c.Make();
        page->ReportBeforePrint();
        const QString name = QString::fromLatin1(c.Component);
        ReportFont font;
        if (const auto* pit = page->Report.Find<TQRCustomPit>(name))
            font = pit->Font;
        else if (const auto* text = page->Report.Find<TQRTextPart>(name))
            font = text->Font;
        else
            ADD_FAILURE() << "no component " << c.Component;
        EXPECT_EQ(font.Name, QString::fromLatin1(c.Name)) << c.Case;
        EXPECT_EQ(font.Size, c.Size) << c.Case;
    }
    // The caption of a partner's REGON or PESEL is the smaller one of its design.
    NipDPage<1> d;
    EXPECT_EQ(d.Report.Find<TQRTextBox>(QStringLiteral("F30"))->CaptionFont.Size, 6);
}

// The two rows of numbers given in other countries read alike: where the second row has too
// little room for captions of 7 pt, the first sets them at the second's size.
TEST_F(Nip3EdPagesTest, TheTwoRowsOfForeignNumbersSetTheirCaptionsInOneSize) {
    struct Twins {
        const char* Case;
        const PageDescription& (*Page)();
        std::vector<const char*> Boxes; // country and number of each row
    };
    const std::vector<Twins> cases = {
        {"NIP-1 page 1", SheetPage<&Nip1_3Page, Nip1Sheet, 1>, {"F21", "F23", "F24", "F26"}},
        {"NIP-2 page 2", SheetPage<&Nip2_3Page, Nip2Sheet, 2>, {"F35", "F37", "F38", "F40"}},
        {"NIP-3 page 1", SheetPage<&Nip3_3Page, Nip3Sheet, 1>, {"F25", "F27", "F28", "F30"}},
    };
    for (const Twins& c : cases) {
        std::set<int> sizes;
        for (const char* name : c.Boxes) {
            const PageComponent* box = c.Page().Find(QString::fromLatin1(name));
            ASSERT_NE(box, nullptr) << c.Case << ": " << name;
            sizes.insert(box->CaptionSize > 0 ? box->CaptionSize : 7);
        }
        EXPECT_EQ(sizes.size(), 1u) << c.Case;
        EXPECT_GE(*sizes.begin(), 6) << c.Case;
    }
}

TEST_F(Nip3EdPagesTest, AttachmentCountsShowTwoDigitsAndNothingForNone) {
    Nip1Page<4> nip1;
    CurrentNip1->P142 = 0;
    CurrentNip1->P143 = 3;
    CurrentNip1->P144 = 12;
    nip1.ReportBeforePrint();
    EXPECT_EQ(Shown(nip1, QStringLiteral("F142")).trimmed(), QString());
    EXPECT_EQ(Shown(nip1, QStringLiteral("F143")), QStringLiteral("03"));
    EXPECT_EQ(Shown(nip1, QStringLiteral("F144")), QStringLiteral("12"));
    Nip2Page<4> nip2;
    CurrentNip2->P136 = 1;
    nip2.ReportBeforePrint();
    EXPECT_EQ(Shown(nip2, QStringLiteral("F133")).trimmed(), QString());
    EXPECT_EQ(Shown(nip2, QStringLiteral("F136")), QStringLiteral("01"));
}

// The accounting office's full name is written a point smaller at a time until it fits its
// box; a name too long even at 6 pt stays on its one line at 6 pt, cut at the box.
TEST_F(Nip3EdPagesTest, TheAccountingOfficesNameShrinksToSixPointsThenIsCutOnOneLine) {
    Nip1Page<3> page;
    auto* box = page.Report.Find<TQRTextBox>(QStringLiteral("F84"));
    ASSERT_NE(box, nullptr);
    const auto drawn = [&](int length) {
        CurrentNip1->P84 = QString(length, QLatin1Char('a'));
        page.ReportBeforePrint();
        RecordingCanvas canvas;
        box->Print(canvas, 10, 5);
        std::vector<DrawnText> values;
        for (const DrawnText& t : canvas.Texts)
            if (t.Text.startsWith(QLatin1Char('A')))
                values.push_back(t);
        return values;
    };
    const std::vector<DrawnText> shortName = drawn(20);
    ASSERT_EQ(shortName.size(), 1u);
    EXPECT_EQ(shortName[0].Font.Size, 11);
    EXPECT_EQ(shortName[0].Text.size(), 20);

    const std::vector<DrawnText> longer = drawn(130);
    ASSERT_EQ(longer.size(), 1u);
    EXPECT_LT(longer[0].Font.Size, 11);
    EXPECT_GE(longer[0].Font.Size, 6);
    EXPECT_EQ(longer[0].Text.size(), 130);

    const std::vector<DrawnText> tooLong = drawn(400);
    ASSERT_EQ(tooLong.size(), 1u) << "one line, not two";
    EXPECT_EQ(tooLong[0].Font.Size, 6);
    EXPECT_LT(tooLong[0].Text.size(), 400);
    EXPECT_GT(tooLong[0].Text.size(), 100);
    // Each run starts again from the print font size.
    EXPECT_EQ(drawn(20)[0].Font.Size, 11);
}

// Printed, a name far too long for the box stays on one line inside it.
TEST_F(Nip3EdPagesTest, TheAccountingOfficesLongNamePrintsOnOneLineInsideItsBox) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CurrentNip1->P84 =
        QStringLiteral("Biuro Rachunkowe Spółka z ograniczoną odpowiedzialnością ").repeated(5);
    Nip1Page<3> page;
    page.ReportBeforePrint();
    const QString pdf = dir.filePath(QStringLiteral("nip1.pdf"));
    pdf_reading::PrintToPdf(page.Report, QStringLiteral("NIP-1"), pdf);
    const PageComponent* f84 = page.Description().Find(QStringLiteral("F84"));
    ASSERT_NE(f84, nullptr);
    const PageMargins& m = page.Report.Margins;
    const double left = m.Left + f84->Place.Left, right = left + f84->Place.Width;
    const double top = m.Top + f84->Place.Top, bottom = top + f84->Place.Height;
    // The value's words: below the caption line of the box.
    std::vector<pdf_reading::Word> value;
    for (const pdf_reading::Word& w : pdf_reading::WordsOf(pdf)) {
        const double middle = (w.Top + w.Bottom) / 2;
        if (middle > top + 3.5 && middle < bottom && w.Right > left && w.Left < right + 5)
            value.push_back(w);
    }
    ASSERT_GT(value.size(), 5u);
    for (const pdf_reading::Word& w : value) {
        EXPECT_GE(w.Left, left) << w.Text.toStdString();
        EXPECT_LE(w.Right, right + 0.1) << w.Text.toStdString();
        EXPECT_NEAR(w.Top, value.front().Top, 0.3) << w.Text.toStdString() << " on another line";
    }
    // At 6 pt: a line of capitals about 2 mm high, not the 4 mm of 11 pt.
    EXPECT_LT(value.front().Bottom - value.front().Top, 3.0);
}

} // namespace
