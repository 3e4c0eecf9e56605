// What a user hands in: a page filled with the longest values a declaration holds (a full
// company name of 80 characters, 13-digit amounts in every amount box) printed to PDF.
// Read back with pdftotext -bbox, every word of every value lies inside its own box; and
// rasterised at two resolutions, every frame line around the data boxes is still there.
// The places are each component's own, read from the page, so the checks hold whatever
// the page's layout.

#include "PageTesting.h"
#include "ReportPdf.h"
#include "records/CurrentPit.h"
#include "records/CurrentRecords.h"
#include "records/CurrentVat.h"
#include "reports/pit/Pit5Pages.h"
#include "reports/vat/Vat7Pages.h"
#include "sheets/pit/FPit5_15Captions.h"

#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

using namespace pdf_reading;

// 80 characters.
const QString LongName =
    QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE DELTA SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ");
const Currency LongAmount = Currency::FromZloty(1234567890123);

// A data box: its place on the paper in mm and the text it must show.
struct FilledBox {
    QString Name;
    double Left, Top, Right, Bottom;
    QString Text;
};

// The page's record filled with a distinct value in every field, then the long name in
// `nameMember` and the long amount in every amount the page shows; the value boxes of the
// page with the texts they must show.
template <class Page> std::vector<FilledBox> FillLong(Page& page, const QString& nameMember) {
    using R = typename Page::Record;
    R& r = *page.CurrentRecord();
    const PageDescription& d = page.Description();
    std::vector<ExpectedText> expected = page_testing::FillDistinct(r, d);
    page_testing::SetMember(r, nameMember, LongName);
    std::vector<FilledBox> boxes;
    const PageMargins& m = page.Report.Margins;
    for (ExpectedText& e : expected) {
        const PageComponent* c = d.Find(e.Component);
        if (!c ||
            (c->Kind != PartKind::TextBox && c->Kind != PartKind::CurrBox && c->Kind != PartKind::IntBox))
            continue;
        if (c->From == Source::Member && c->Member == nameMember)
            e.Text = LongName;
        if (c->From == Source::Amount || c->From == Source::Percent) {
            if (const FieldEntry<R>* f = record::Find<R>(ValueKind::Kwota, c->Pole)) {
                record::Ref<Currency>(r, *f) = LongAmount;
                e.Text =
                    c->From == Source::Percent
                        ? (c->Rate ? FormatRate(LongAmount) : FormatAmount(LongAmount)) + c->Unit.trimmed()
                    : c->Kind == PartKind::CurrBox && !c->IntValue ? FormatAmount(LongAmount)
                                                                   : FormatWholeAmount(LongAmount);
            }
        }
        boxes.push_back({e.Component, m.Left + e.Place.Left, m.Top + e.Place.Top,
                         m.Left + e.Place.Left + e.Place.Width, m.Top + e.Place.Top + e.Place.Height,
                         e.Text});
    }
    return boxes;
}

struct PageUnderTest {
    const char* Name;
    std::function<std::unique_ptr<TReportPage>()> Make;
    std::function<std::vector<FilledBox>(TReportPage&)> Fill;
};

void PrintTo(const PageUnderTest& page, std::ostream* out) {
    *out << page.Name;
}

template <class Page> PageUnderTest Filled(const char* name, const char* nameMember) {
    return {name, [] { return std::make_unique<Page>(); },
            [nameMember](TReportPage& page) {
                return FillLong(static_cast<Page&>(page), QString::fromLatin1(nameMember));
            }};
}

class PrintFidelityTest : public ::testing::TestWithParam<PageUnderTest> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        page_ = GetParam().Make();
        boxes_ = GetParam().Fill(*page_);
        pdf_ = qEnvironmentVariableIsSet("KEEP_PDF")
                   ? QStringLiteral("/tmp/fid-%1.pdf").arg(GetParam().Name[0])
                   : dir_.filePath(QStringLiteral("page.pdf"));
        PrintToPdf(page_->Report, QString::fromLatin1(GetParam().Name), pdf_);
    }

    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
    QTemporaryDir dir_;
    std::unique_ptr<TReportPage> page_;
    std::vector<FilledBox> boxes_;
    QString pdf_;
};

TEST_P(PrintFidelityTest, EveryWordOfEveryValueLiesInsideItsBox) {
    const std::vector<Word> words = WordsOf(pdf_);
    ASSERT_FALSE(words.empty()) << "pdftotext read nothing";
    ASSERT_GT(boxes_.size(), 10u);
    bool longNameSeen = false;
    constexpr double tolerance = 0.1; // mm: the rounding to device pixels
    for (const FilledBox& b : boxes_) {
        longNameSeen = longNameSeen || b.Text == LongName;
        QString inside;
        double lowest = 0;
        for (const Word& w : words) {
            if (w.Left >= b.Left - tolerance && w.Right <= b.Right + tolerance &&
                w.Top >= b.Top - tolerance && w.Bottom <= b.Bottom + tolerance) {
                inside += w.Text;
                lowest = std::max(lowest, w.Bottom);
            }
        }
        EXPECT_TRUE(WithoutBlanks(inside).contains(WithoutBlanks(b.Text)))
            << b.Name.toStdString() << ": \"" << b.Text.toStdString() << "\" not whole inside; inside: \""
            << inside.toStdString() << '"';
        // The value's line, the lowest in its box, ends clear of the bottom frame line.
        EXPECT_LE(lowest, b.Bottom - 0.25) << b.Name.toStdString();
    }
    EXPECT_TRUE(longNameSeen);
}

// Whether a dark pixel lies within one pixel across the line at (x, y).
bool DarkNear(const QImage& image, int x, int y, bool horizontal) {
    for (int d = -1; d <= 1; ++d) {
        const int px = horizontal ? x : x + d, py = horizontal ? y + d : y;
        if (px >= 0 && py >= 0 && px < image.width() && py < image.height() &&
            qGray(image.pixel(px, py)) < 128)
            return true;
    }
    return false;
}

TEST_P(PrintFidelityTest, FramesAroundTheFilledBoxesStayAtEveryResolution) {
    for (int dpi : {72, 150}) {
        const QImage image = Rasterised(pdf_, dpi);
        ASSERT_FALSE(image.isNull()) << "pdftoppm at " << dpi << " dpi";
        const double px = dpi / 25.4;
        // The frame is drawn inside the box: its right and bottom lines one device pixel in.
        const auto at = [&](double mm) { return static_cast<int>(mm * px); };
        for (const FilledBox& b : boxes_) {
            struct Edge {
                const char* Side;
                double From, To, Across;
                bool Horizontal;
            };
            const Edge edges[] = {{"top", b.Left, b.Right, b.Top, true},
                                  {"bottom", b.Left, b.Right, b.Bottom - 0.02, true},
                                  {"left", b.Top, b.Bottom, b.Left, false},
                                  {"right", b.Top, b.Bottom, b.Right - 0.02, false}};
            for (const Edge& e : edges) {
                int points = 0, dark = 0;
                // Every pixel along the edge, half a millimetre in from the corners.
                for (int i = at(e.From + 0.5); i <= at(e.To - 0.5); ++i, ++points)
                    dark += e.Horizontal ? DarkNear(image, i, at(e.Across), true)
                                         : DarkNear(image, at(e.Across), i, false);
                ASSERT_GT(points, 0);
                EXPECT_GE(dark * 10, points * 9)
                    << b.Name.toStdString() << ", " << e.Side << " edge at " << dpi << " dpi: " << dark
                    << " of " << points << " pixels dark";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PrintFidelityTest,
    ::testing::Values(
        Filled<Vat7EditionPages<&CurrentVat7_9, Vat7_9Sheet>::Page<1>>("VAT-7 (9) page 1", "P9"),
        Filled<Pit5Edition<&CurrentPit5_15, Pit5_15Sheet>::Page<3>>("PIT-5 (15) page 3", "P66")),
    [](const ::testing::TestParamInfo<PageUnderTest>& param) {
        return param.index == 0 ? std::string("Vat7_9_1") : std::string("Pit5_15_3");
    });

} // namespace
