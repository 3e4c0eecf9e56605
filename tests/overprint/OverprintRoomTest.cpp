// Every form edition of the forms table filled at its largest and printed page by page
// through the real printer into PDF files, read back with pdftotext, at two unprintable
// margins: every text at the length its column keeps, in the widest capitals, every list
// of three lines of 80 such characters, every amount of fifteen digits, every NIP that
// edition 4 of the NIP forms prints as stored entered with its dashes (and, for those forms,
// as a foreign identifier of thirteen characters). Every value stays in its own room:
// no printed word runs over another value's word or point on its line, no two values run
// together into one word, and none leaves the printable area on either side. The values
// cut are known before the page prints: reckoned on the printer, they are those the page
// cuts when it prints. At the largest print font every cross stays inside its square. The
// lists the form boxes keep to the box their report page knows, at every print font.

#include "PdfForms.h"
#include "RecordingCanvas.h"
#include "overprint/cit/CitPrintouts.h"
#include "overprint/vat/VatPrintouts.h"
#include "records/CurrentRecords.h"
#include "records/RecordEngine.h"
#include "reports/ReportPage.h"
#include "screens/TextLimits.h"
#include "sheets/cit/FCit2Wsp.h"
#include "shell/EditionRows.h"
#include "support/EveryField.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

namespace {

using pdf_reading::Word;

// A text of n characters: its field's number between two marks, so that its words are
// known as its own, then capital Ws, the widest letter.
QString Widest(int field, int n) {
    QString text = QStringLiteral("Ź%1Ź").arg(field);
    while (text.size() < n)
        text += u'W';
    return text.left(std::max<qsizetype>(n, 3));
}

// Whether a text is printed in boxes: the sample gave it digits (a NIP, a PESEL, a REGON,
// a code), whose boxes keep their places whatever its length.
bool InBoxes(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9 -]*[0-9][0-9 -]*$"));
    return digits.match(text).hasMatch();
}

// Every text, list and amount of the record at its largest; boxes, dates, numbers and texts
// in boxes as the row filled them.
template <class R> void FillLargest(R& r) {
    every_field::Fill(r, [&r](const FieldEntry<R>& f, std::size_t held, int i) -> std::optional<RecordValue> {
        switch (held) {
        case 2: {
            if (InBoxes(record::Ref<QString>(r, f)))
                return std::nullopt;
            const int header = f.Column ? text_limits::HeaderColumn(f.Column) : 0;
            if (f.Kind == ValueKind::Naglowek && header == 0)
                return std::nullopt;
            return Widest(i, f.Kind == ValueKind::Naglowek ? header : text_limits::Tekst);
        }
        case 3:
            return QStringList{Widest(i, 80), Widest(i + 1000, 80), Widest(i + 2000, 80)};
        case 0:
        case 4:
        case 5:
            return std::nullopt;
        default:
            // Fifteen digits, the field's number in the last ones.
            return Currency::FromRaw((900'000'000'000'000LL + 1001LL * i) * Currency::Scale +
                                     99 * Currency::Scale / 100);
        }
    });
}

// The NIPs that edition 4 of the NIP forms prints as stored, character by character in a
// row of thirteen boxes whose last ones the next position's box (or the sheet's edge) takes.
template <class R> void StoredNips(R& r, const QString& nip, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const FieldEntry<R>* f = record::FieldByName<R>(QString::fromLatin1(name));
        ASSERT_NE(f, nullptr) << name;
        record::Ref<QString>(r, *f) = nip;
    }
}

void FillEveryRecordLargest(const QString& nip) {
    declaration_forms::EveryCurrent([](auto& record) { FillLargest(record); });
    StoredNips(*CurrentNip1_4, nip, {"P80", "P127"});
    StoredNips(*CurrentNip2_4, nip, {"P57", "P94", "P116", "P120"});
    StoredNips(*CurrentNip3_4, nip, {"P63", "P67"});
    StoredNips(*CurrentNipD_4, nip, {"P10", "P27", "P44"});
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
        const std::vector<CutValue> reckoned = ReckonCuts(page.Print);
        const CutValues cut;
        const std::vector<Word> words = PrintToPdf(page.Print, QStringLiteral("page%1.pdf").arg(n));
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
                             static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9]"));
                             return QString::fromStdString(row.param.Name).remove(other).toStdString();
                         });

// A page whose lists keep to their boxes, as the table of editions names its edition.
struct ListPage {
    const char* Name;
    std::uint8_t Kind;
    const char* Edition;
    int Page;
};

inline void PrintTo(const ListPage& p, std::ostream* os) {
    *os << p.Name;
}

// Calls f with the row of the table of editions of the page.
template <class F> void WithRow(const ListPage& page, F&& f) {
    declaration_forms::EveryRow([&](const auto& row) {
        if (row.Kind == page.Kind && std::string_view(row.Edition) == page.Edition)
            f(row);
    });
}

// Filled at its largest and printed at every print font the font dialog offers, on a canvas
// whose characters and lines grow with the font (a character 2.2 mm wide at 11 points, a
// line 4.4 mm high): no value's text stands on another's, each list's lines are of one size
// and within the height of its box, and a list not printed whole is told.
class ListsInTheirBoxesTest : public CanvasFixture, public testing::WithParamInterface<std::tuple<ListPage, int>> {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
        PrintFontName = QStringLiteral("Arial");
    }
    void TearDown() override {
        records_.reset();
        PrintFontSize = 11;
        CanvasFixture::TearDown();
    }

private:
    std::unique_ptr<CurrentRecords> records_;
};

TEST_P(ListsInTheirBoxesTest, ListsApartFromTheAmountsAndInsideTheirBoxes) {
    const auto& [page, size] = GetParam();
    FillEveryRecordLargest(QString::fromUtf16(DashedNip.Text));
    PrintFontSize = size;
    SizedCanvas sized;
    sized.WidthPerPoint = 2;
    const ScopedCanvas scoped(sized);
    int lists = 0;
    WithRow(page, [&](const auto& row) {
        using R = std::remove_cvref_t<decltype(**row.Current)>;
        const R& r = **row.Current;
        const CutValues cut;
        row.Overprint.Pages[static_cast<std::size_t>(page.Page - 1)]();
        const auto box = [&](std::size_t i) {
            const Drawn& d = sized.Texts[i];
            const int at = sized.DrawnAt[i];
            return QRect(d.X, d.Y, 2 * at * static_cast<int>(d.Text.size()), 4 * at);
        };
        for (std::size_t i = 0; i < sized.Texts.size(); ++i)
            for (std::size_t j = i + 1; j < sized.Texts.size(); ++j)
                if (box(i).intersects(box(j)))
                    ADD_FAILURE() << "over each other: " << testing::PrintToString(sized.Texts[i]) << " and "
                                  << testing::PrintToString(sized.Texts[j]);
        const WspTable table = row.Sheet.Points;
        for (const PrintItem<R>& item : row.PrintItems()[static_cast<std::size_t>(page.Page - 1)]) {
            if (item.Op != PrintOp::Lines || !item.Box.Given())
                continue;
            ++lists;
            const int x = static_cast<int>(std::lround((table[item.K].X + item.Dx) * 10));
            const float y = item.KY ? table[item.KY].Y + item.Dy : table[item.K].Y;
            const int top = static_cast<int>(std::lround((y - item.Box.Above) * 10));
            const int bottom = static_cast<int>(std::lround((y + item.Box.Below) * 10));
            int shown = 0, total = 0;
            std::set<int> sizes;
            for (const QString& line : overprint::Read<QStringList>(r, item.Source)) {
                total += static_cast<int>(line.size());
                for (std::size_t i = 0; i < sized.Texts.size(); ++i) {
                    const Drawn& d = sized.Texts[i];
                    if (d.X != x || d.Text.isEmpty() || !TPrn::UpperCased(line).startsWith(d.Text))
                        continue;
                    shown += static_cast<int>(d.Text.size());
                    sizes.insert(sized.DrawnAt[i]);
                    EXPECT_GE(d.Y, top) << "list " << item.K << ": " << testing::PrintToString(d);
                    EXPECT_LE(d.Y + 4 * sized.DrawnAt[i], bottom)
                        << "list " << item.K << ": " << testing::PrintToString(d);
                }
            }
            EXPECT_GT(shown, 0) << "list " << item.K;
            EXPECT_EQ(sizes.size(), 1u) << "list " << item.K;
            const bool told = std::ranges::any_of(cut.Values(), [&](const CutValue& v) {
                return v.Position == overprint::PositionOf(item) && !v.Outside();
            });
            EXPECT_EQ(told, shown < total) << "list " << item.K;
        }
    });
    EXPECT_GT(lists, 0);
}

constexpr ListPage ListPages[] = {
    {"Pit5Edition14Page2", Kind::Pit5, "14", 2},
    {"Pit5Edition15Page2", Kind::Pit5, "15", 2},
    {"Pcc1Page2", Kind::Pcc1, "", 2},
};

INSTANTIATE_TEST_SUITE_P(Pages, ListsInTheirBoxesTest,
                         testing::Combine(testing::ValuesIn(ListPages), testing::Range(6, 16)),
                         [](const testing::TestParamInfo<std::tuple<ListPage, int>>& row) {
                             return std::string(std::get<0>(row.param).Name) + "At" +
                                    std::to_string(std::get<1>(row.param));
                         });

// A list's box is the one its report page knows: its lines' place from the line where the
// first stands, the height they may rise above it and the width right of its point.
TEST(ListBoxTest, EveryListBoxIsTheBoxOfItsReportPage) {
    const CurrentRecords records;
    int boxes = 0;
    declaration_forms::EveryRow([&](const auto& row) {
        using R = std::remove_cvref_t<decltype(**row.Current)>;
        if (!row.ReportPages)
            return;
        const R probe;
        const ReportPages pages = row.ReportPages();
        const auto items = row.PrintItems();
        for (std::size_t p = 0; p < items.size() && p < pages.size(); ++p)
            for (const PrintItem<R>& item : items[p]) {
                if (item.Op != PrintOp::Lines || !item.Box.Given())
                    continue;
                ++boxes;
                const auto member = std::get_if<QStringList R::*>(&item.Source);
                ASSERT_NE(member, nullptr) << row.Title().toStdString() << " list " << item.K;
                const PageDescription& d = pages[p]->Description();
                const auto part = std::ranges::find_if(d.Components, [&](const PageComponent& c) {
                    const FieldEntry<R>* f = c.Kind == PartKind::Memo ? record::FieldByName<R>(c.Member) : nullptr;
                    return f && record::HeldType(*f) == 3 && &record::Ref<QStringList>(probe, *f) == &(probe.**member);
                });
                ASSERT_NE(part, d.Components.end()) << row.Title().toStdString() << " list " << item.K;
                const double x = row.Sheet.Points[item.K].X + item.Dx;
                const std::string at = row.Title().toStdString() + " list " + std::to_string(item.K);
                EXPECT_NEAR(item.Box.Above, part->FirstLine, 0.01) << at;
                EXPECT_NEAR(item.Box.Below, part->Place.Height - part->FirstLine, 0.01) << at;
                EXPECT_NEAR(item.Box.Width, d.Margins.Left + part->Place.Left + part->Place.Width - x, 0.01) << at;
            }
    });
    EXPECT_GT(boxes, 0);
}

std::string RoomCaseName(const testing::TestParamInfo<RoomCase>& row) {
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9]"));
    return QString::fromStdString(std::get<0>(row.param).Name).remove(other).toStdString() +
           std::get<2>(row.param).Name + (std::get<1>(row.param) == 0 ? "" : "FurtherIn");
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
