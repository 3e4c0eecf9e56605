// Pages 3 and 4 of PIT-5 read like the official form whatever the edition: every part on
// the band, no box drawn over another, no head or note over a box, and every caption and
// one-line text as wide as its place allows. Checked on the page descriptions, with the
// widths of the texts measured in the fonts the page prints them in.

#include "reports/pit/Pit5Sheets.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <gtest/gtest.h>
#include <sstream>

namespace {

constexpr double Slack = 0.01; // mm: two places that merely touch do not overlap

QRectF Rect(const PageComponent& c) {
    return {c.Place.Left, c.Place.Top, c.Place.Width, c.Place.Height};
}

bool IsBox(PartKind k) {
    return k == PartKind::TextBox || k == PartKind::CurrBox || k == PartKind::IntBox || k == PartKind::Cell ||
           k == PartKind::MemoBox;
}
// What may hold other parts inside it: the boxes and the frames.
bool Holds(PartKind k) {
    return IsBox(k) || k == PartKind::Shape;
}

std::string Describe(const PageComponent& c) {
    std::ostringstream os;
    os << (c.Name.isEmpty() ? c.Caption.left(30).toStdString() : c.Name.toStdString()) << " (" << c.Place.Left
       << ", " << c.Place.Top << ", " << c.Place.Width << " x " << c.Place.Height << ")";
    return os.str();
}

double WidthMm(const QString& text, int points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(text) / metrics.fontDpi() * 25.4;
}

struct Page {
    const char* Name;
    const PageDescription& (*Description)();
};

class Pit5BackLayoutTest : public ::testing::TestWithParam<Page> {};

TEST_P(Pit5BackLayoutTest, EveryPartOnTheBandAndNoBoxOverAnother) {
    const PageDescription& d = GetParam().Description();
    const QRectF band(0, 0, d.BandWidth, d.BandHeight);
    const auto& parts = d.Components;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const QRectF a = Rect(parts[i]);
        EXPECT_TRUE(band.adjusted(-Slack, -Slack, Slack, Slack).contains(a))
            << Describe(parts[i]) << " off the band";
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const QRectF b = Rect(parts[j]);
            const QRectF common = a.intersected(b);
            if (common.width() <= Slack || common.height() <= Slack)
                continue;
            // A part may lie whole inside a box or frame that holds it; boxes never nest.
            const auto inside = [&](std::size_t outer, const QRectF& o, std::size_t inner, const QRectF& in) {
                return Holds(parts[outer].Kind) && !IsBox(parts[inner].Kind) &&
                       o.adjusted(-Slack, -Slack, Slack, Slack).contains(in);
            };
            EXPECT_TRUE(inside(i, a, j, b) || inside(j, b, i, a))
                << Describe(parts[i]) << " and " << Describe(parts[j]) << " overlap";
        }
    }
}

TEST_P(Pit5BackLayoutTest, EveryCaptionAndOneLineTextFitsItsPlace) {
    const PageDescription& d = GetParam().Description();
    for (const PageComponent& c : d.Components) {
        if (c.Caption.isEmpty())
            continue;
        double needed = 0;
        if (c.Kind == PartKind::TextBox || c.Kind == PartKind::CurrBox || c.Kind == PartKind::IntBox) {
            // The caption begins the width of an 'M' in from the frame.
            const int size = c.CaptionSize > 0 ? c.CaptionSize : 7;
            needed = WidthMm(QStringLiteral("M") + c.Caption, size, c.CaptionBold);
        } else if ((c.Kind == PartKind::Label || c.Kind == PartKind::Memo) && !c.WordWrap) {
            for (const QString& line : c.Caption.split(QLatin1Char('\n')))
                needed = std::max(needed, WidthMm(line, c.FontSize > 0 ? c.FontSize : 8, c.Bold));
        }
        EXPECT_LE(needed, c.Place.Width) << Describe(c) << ": \"" << c.Caption.toStdString() << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, Pit5BackLayoutTest,
                         ::testing::Values(Page{"Pit5_15_3", Pit5_15Page3}, Page{"Pit5_15_4", Pit5_15Page4},
                                           Page{"Pit5_14_3", Pit5_14Page3}, Page{"Pit5_14_4", Pit5_14Page4},
                                           Page{"Pit5_13_3", Pit5_13Page3}, Page{"Pit5_13_4", Pit5_13Page4}),
                         [](const ::testing::TestParamInfo<Page>& param) {
                             return std::string(param.param.Name);
                         });

} // namespace
