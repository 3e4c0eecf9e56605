// Every form edition of the forms table filled at its largest and printed page by page
// through the real printer into PDF files, read back with pdftotext, at two unprintable
// margins: every text at the length its column keeps, in the widest capitals, every list
// of three lines of 80 such characters, every amount of fifteen digits, every NIP that
// edition 4 of the NIP forms prints as stored entered with its dashes (and, for those forms,
// as a foreign identifier of thirteen characters). Every value stays in its own room:
// no printed word runs over another value's word or point on its line, no two values run
// together into one word, and none leaves the printable area on either side. The values
// cut are known before the page prints: reckoned on the printer, they are those the page
// cuts when it prints. At the largest print font every cross stays inside its square.

#include "Largest.h"
#include "PdfForms.h"
#include "overprint/cit/CitPrintouts.h"
#include "overprint/vat/VatPrintouts.h"
#include "records/RecordEngine.h"
#include "sheets/cit/FCit2Wsp.h"
#include "shell/EditionRows.h"
#include "support/CaseName.h"
#include "support/EveryField.h"
#include "support/NipDesign.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <tuple>

namespace {

using pdf_reading::Word;

using largest::FillLargest;

// The NIPs that the NIP forms of edition 4's design print as stored, character by character
// in a row of thirteen boxes whose last ones the next position's box (or the sheet's edge)
// takes, given to every edition of that design.
template <class R> void StoredNips(R& r, const QString& nip, const std::vector<const char*>& names) {
    for (const char* name : names) {
        const FieldEntry<R>* f = record::FieldByName<R>(QString::fromLatin1(name));
        ASSERT_NE(f, nullptr) << name;
        record::Ref<QString>(r, *f) = nip;
    }
}

void FillEveryRecordLargest(const QString& nip) {
    declaration_forms::EveryCurrent([](auto& record) { FillLargest(record); });
    const std::map<std::uint8_t, std::vector<const char*>> stored = {
        {Kind::Nip1, {"P80", "P127"}},
        {Kind::Nip2, {"P57", "P94", "P116", "P120"}},
        {Kind::Nip3, {"P63", "P67"}},
        {Kind::NipD, {"P10", "P27", "P44"}}};
    declaration_forms::NipRows([&](const auto& row) {
        if (const auto names = stored.find(row.Kind);
            names != stored.end() && nip_design::OfEdition4Design(row))
            StoredNips(**row.Current, nip, names->second);
    });
}

// What one value prints as one word: a text of the sample (whole or cut at its end), a
// group of an amount's digits, one box's character, or a word of the row's own fill. Two
// values run together make a word of none of these.
bool OneValue(const QString& word) {
    static const QRegularExpression one(QStringLiteral(
        "^(Ź[0-9]*(ŹW*)?"                                  // a text at its largest, or its beginning
        "|-?[0-9]{1,3}([ \\x{00A0}][0-9]{3})*(,[0-9]{2})?" // an amount, or a group of its digits
        "|W+"                                              // a row of boxes
        "|[0-9]{2}-[0-9]{3}"                               // a postal code
        "|.)$"));                                          // a box's character
    static const QRegularExpression own(QStringLiteral("^[\\p{Ll}0-9]+$|^Ż[0-9]+W$"));
    return one.match(word).hasMatch() || own.match(word).hasMatch();
}

// The band of a word's letters: its box less the room the font keeps above the capitals
// and below the descenders, so that two lines set close do not count as touching.
struct Band {
    double Top, Bottom;
};
Band InkOf(const Word& w) {
    const double h = w.Bottom - w.Top;
    return {w.Top + 0.2 * h, w.Bottom - 0.15 * h};
}

bool Overlap(const Word& a, const Word& b) {
    constexpr double Slack = 0.05;
    const Band p = InkOf(a), q = InkOf(b);
    return a.Left < b.Right - Slack && b.Left < a.Right - Slack && p.Top < q.Bottom && q.Top < p.Bottom;
}

std::string Describe(const Word& w) {
    std::ostringstream s;
    s << '"' << w.Text.toStdString() << "\" " << w.Left << '-' << w.Right << '/' << w.Top;
    return s.str();
}

// The faults of one printed page, one line each.
std::vector<std::string> Faults(const std::vector<Word>& words,
                                const std::vector<pdf_places::Expected>& places, const QMarginsF& margins) {
    constexpr double Tolerance = 0.1;
    constexpr double SheetWidth = 210;
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& w = words[i];
        if (!OneValue(w.Text))
            faults.push_back("two values in one word: " + Describe(w));
        // A character in its box keeps the box's place on the form, wherever the printer begins.
        const bool inBox = w.Text.size() == 1;
        if (w.Right > SheetWidth - margins.right() + Tolerance ||
            (w.Left < margins.left() - Tolerance && !inBox))
            faults.push_back("past the printable area: " + Describe(w));
        for (std::size_t j = i + 1; j < words.size(); ++j)
            if (Overlap(w, words[j]))
                faults.push_back("over each other: " + Describe(w) + " and " + Describe(words[j]));
        // A word passing over a point on its line runs into the value printed from there.
        for (const pdf_places::Expected& e : places)
            if (std::abs(e.Y - w.Top) <= 1.0 && w.Left < e.X - Tolerance && w.Right > e.X + Tolerance)
                faults.push_back("over the point of record " + std::to_string(e.Record) + ": " + Describe(w));
    }
    return faults;
}

// The printer margins every row is printed at: its own and one further in.
QMarginsF MarginsOf(const PdfForm& form, int which) {
    return which == 0 ? form.Margins : form.Margins + QMarginsF(1.5, 2, 1.5, 1.5);
}

// What those NIP rows hold: a Polish NIP entered with its dashes, whose thirteen characters
// pass their room while its ten digits fit, and a foreign identifier of thirteen characters,
// which only boxes set closer keep whole.
struct StoredNip {
    const char* Name;
    const char16_t* Text;
};
constexpr StoredNip DashedNip{"", u"526-104-08-28"};
constexpr StoredNip ForeignIdentifier{"Foreign", u"FR12345678901"};

inline void PrintTo(const StoredNip& nip, std::ostream* os) {
    *os << QString::fromUtf16(nip.Text).toStdString();
}

using RoomCase = std::tuple<PdfForm, int, StoredNip>;

class OverprintRoomTest : public PdfFixture, public testing::WithParamInterface<RoomCase> {
protected:
    QMarginsF Margins() const override { return MarginsOf(std::get<0>(GetParam()), std::get<1>(GetParam())); }
};

TEST_P(OverprintRoomTest, EveryValueAtItsLargestStaysInItsRoom) {
    const PdfForm& form = std::get<0>(GetParam());
    form.Fill();
    FillEveryRecordLargest(QString::fromUtf16(std::get<2>(GetParam()).Text));
    int n = 0;
    for (const PdfFormPage& page : form.Pages) {
        SCOPED_TRACE(testing::Message() << "page " << ++n);
        // Reckoned for the file the page prints into, as the print dialog reckons for the
        // target chosen: a file's margins cut nothing.
        const QString pdf = QStringLiteral("page%1.pdf").arg(n);
        CurrentPrinter().setOutputFileName(PdfPath(pdf));
        const std::vector<CutValue> reckoned = ReckonCuts(page.Print);
        const CutValues cut;
        const std::vector<Word> words = PrintToPdf(page.Print, pdf);
        EXPECT_FALSE(words.empty());
        for (const std::string& fault : Faults(words, page.Expected(), Margins()))
            ADD_FAILURE() << fault;
        std::vector<CutValue> printed = cut.Values();
        std::ranges::stable_sort(printed, {}, &CutValue::Position);
        EXPECT_EQ(printed, reckoned);
    }
}

// Two values at their largest, on a printer whose printable area begins 6 mm from the
// sheet's left edge: VAT-Z's e-mail address (position 19, the last text on its line) of 82
// characters is cut, known to be cut before it prints, and the paper shows as many of its
// characters as reckoned; CIT-2's first amount of its line (position 19), of fifteen digits,
// is made smaller to stay inside the printable area, and is not cut.
class CutBeforePrintingTest : public PdfFixture {
protected:
    // Fills every edition of the form named: its only one ("CIT-2") or each numbered one
    // ("CIT-2 edition 16"), so the test holds whichever editions the table gains.
    static void Fill(const std::string& name) {
        int filled = 0;
        for (const PdfForm& form : AllPdfForms())
            if (form.Name == name || form.Name.starts_with(name + " edition ")) {
                form.Fill();
                ++filled;
            }
        EXPECT_GT(filled, 0) << name;
    }
};

TEST_F(CutBeforePrintingTest, AnEmailIsCutAndNamedAnAmountMadeSmallerInsideThePrintableArea) {
    const QString email = QStringLiteral("biuro.rachunkowe.kowalskiego.i.wspolnicy@"
                                         "przedsiebiorstwo-handlowo-uslugowe.com.pl");
    ASSERT_EQ(email.size(), 82);
    Fill("VAT-Z");
    Fill("CIT-2");
    FillEveryRecordLargest(QString::fromUtf16(DashedNip.Text));
    CurrentVatZ_4->P19 = email;

    const std::vector<CutValue> vatZ = ReckonCuts(VatZ_4Printout.Pages[0]);
    const auto cut = std::ranges::find(vatZ, 19, &CutValue::Position);
    ASSERT_NE(cut, vatZ.end());
    EXPECT_EQ(cut->Total, 82);
    EXPECT_GT(cut->Shown, 0);
    EXPECT_LT(cut->Shown, 82);
    const std::vector<Word> words = PrintToPdf(VatZ_4Printout.Pages[0], QStringLiteral("vatz.pdf"));
    const QString shown = TPrn::UpperCased(email.left(cut->Shown));
    EXPECT_TRUE(std::ranges::any_of(words, [&](const Word& w) { return w.Text == shown; }))
        << shown.toStdString();

    const std::vector<CutValue> cit2 = ReckonCuts(Cit2Printout.Pages[0]);
    EXPECT_EQ(std::ranges::count(cit2, 19, &CutValue::Position), 0);
    const QString amount = FormatAmount(CurrentCit2->GetValue(19));
    ASSERT_EQ(TPrn::DigitsOnly(amount).size(), 17u); // fifteen digits and the grosze
    // The page's values not made smaller show the print font's height.
    double position19 = 100, printFont = 0;
    for (const Word& w : PrintToPdf(Cit2Printout.Pages[0], QStringLiteral("cit2.pdf"))) {
        printFont = std::max(printFont, w.Bottom - w.Top);
        if (std::abs(w.Top - Cit2Wsp[19].Point.Y) > 3 || w.Right > Cit2Wsp[19].Point.X + 0.2)
            continue;
        EXPECT_GE(w.Left, Margins().left() - 0.1) << Describe(w);
        position19 = std::min(position19, w.Bottom - w.Top);
    }
    EXPECT_LT(position19, printFont - 0.1);
}

// At the largest print font the dialog offers, every cross lies inside its square: its
// character's box no wider nor taller than the square from its point.
class CrossesAtTheLargestFontTest : public PdfFixture, public testing::WithParamInterface<PdfForm> {
protected:
    QMarginsF Margins() const override { return GetParam().Margins; }
};

TEST_P(CrossesAtTheLargestFontTest, EveryCrossStaysInsideItsSquare) {
    constexpr double Tolerance = 0.1;
    const PdfForm& form = GetParam();
    form.Fill();
    PrintFontSize = 15;
    int n = 0;
    for (const PdfFormPage& page : form.Pages) {
        SCOPED_TRACE(testing::Message() << "page " << ++n);
        const std::vector<Word> words = PrintToPdf(page.Print, QStringLiteral("page%1.pdf").arg(n));
        for (const pdf_places::Expected& e : page.Expected()) {
            if (e.Text != u"X" || e.EndsAtX)
                continue;
            const auto at = std::ranges::find_if(words, [&e](const Word& w) {
                return w.Text.startsWith(u'X') && std::abs(w.Left - e.X) <= Tolerance &&
                       std::abs(w.Top - e.Y) <= 1.5;
            });
            if (at == words.end()) {
                std::string near;
                for (const Word& w : words)
                    if (std::abs(w.Top - e.Y) <= 3 && std::abs(w.Left - e.X) <= 5)
                        near.append(1, ' ').append(Describe(w));
                ADD_FAILURE() << "no cross at record " << e.Record << " (" << e.X << ", " << e.Y
                              << "):" << near;
                continue;
            }
            // A value beside the square may join the cross into one word of the PDF's text
            // (VAT-UE's country code), whose box then is not the cross's own.
            if (at->Text == u"X") {
                EXPECT_LE(at->Right, e.X + TPrn::CrossSquareMm + Tolerance) << Describe(*at);
                EXPECT_LE(at->Bottom, e.Y + TPrn::CrossSquareMm + Tolerance) << Describe(*at);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, CrossesAtTheLargestFontTest, testing::ValuesIn(AllPdfForms()),
                         [](const testing::TestParamInfo<PdfForm>& row) {
                             return CaseNameOf(row.param.Name);
                         });

std::string RoomCaseName(const testing::TestParamInfo<RoomCase>& row) {
    return CaseNameOf(std::get<0>(row.param).Name) + std::get<2>(row.param).Name +
           (std::get<1>(row.param) == 0 ? "" : "FurtherIn");
}

INSTANTIATE_TEST_SUITE_P(Forms, OverprintRoomTest,
                         testing::Combine(testing::ValuesIn(AllPdfForms()), testing::Values(0, 1),
                                          testing::Values(DashedNip)),
                         RoomCaseName);
// The foreign identifier changes only what the edition-4 NIP forms print.
INSTANTIATE_TEST_SUITE_P(Nip4, OverprintRoomTest,
                         testing::Combine(testing::ValuesIn(Nip4PdfForms()), testing::Values(0, 1),
                                          testing::Values(ForeignIdentifier)),
                         RoomCaseName);

} // namespace
