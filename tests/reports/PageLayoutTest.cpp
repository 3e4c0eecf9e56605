// Every report page reads like the official form: every part on the band, no box drawn
// over another (the footer included), no head or note over a box, and every caption and
// one-line text as wide as its place allows. Checked on the page descriptions of every
// page that is built, with the widths of the texts measured in the fonts the page prints
// them in.

#include "PageTesting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QRegularExpression>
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

// The height of the text broken into lines at blanks within widthMm.
double WrappedHeightMm(const QString& text, int points, bool bold, double widthMm) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    const QFontMetricsF metrics(font);
    const double dpi = metrics.fontDpi();
    const QRectF room(0, 0, widthMm / 25.4 * dpi, 1e6);
    return metrics.boundingRect(room, Qt::TextWordWrap, text).height() / dpi * 25.4;
}

class PageLayoutTest : public ::testing::TestWithParam<PageCase> {
protected:
    void SetUp() override { page_ = GetParam().Make(); }
    const PageDescription& Description() const { return page_->Description(); }

private:
    std::unique_ptr<TReportPage> page_;
};

TEST_P(PageLayoutTest, EveryPartOnTheBandAndNoBoxOverAnother) {
    const PageDescription& d = Description();
    const QRectF band(0, 0, d.BandWidth, d.BandHeight);
    std::vector<PageComponent> parts = d.Components;
    if (d.Footer) {
        PageComponent footer;
        footer.Kind = PartKind::Cell;
        footer.Name = QStringLiteral("Footer");
        footer.Place = d.Footer->Place;
        parts.push_back(footer);
    }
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

TEST_P(PageLayoutTest, EveryCaptionAndTextFitsItsPlace) {
    const PageDescription& d = Description();
    for (const PageComponent& c : d.Components) {
        if (c.Caption.isEmpty())
            continue;
        const int size = c.FontSize > 0 ? c.FontSize : 8;
        if (c.Kind == PartKind::TextBox || c.Kind == PartKind::CurrBox || c.Kind == PartKind::IntBox) {
            // The caption begins the width of an 'M' in from the frame.
            const int captionSize = c.CaptionSize > 0 ? c.CaptionSize : 7;
            EXPECT_LE(WidthMm(QStringLiteral("M") + c.Caption, captionSize, c.CaptionBold), c.Place.Width)
                << Describe(c) << ": \"" << c.Caption.toStdString() << '"';
        } else if (c.Kind == PartKind::Memo || (c.Kind == PartKind::Label && c.WordWrap)) {
            // A memo and a wrapped label break their lines at the place's width.
            EXPECT_LE(WrappedHeightMm(c.Caption, size, c.Bold, c.Place.Width), c.Place.Height + Slack)
                << Describe(c) << ": \"" << c.Caption.toStdString() << '"';
        } else if (c.Kind == PartKind::Label || c.Kind == PartKind::Cell) {
            // A one-line label, and a cell's caption, which is drawn on one line.
            EXPECT_LE(WidthMm(c.Caption, size, c.Bold), c.Place.Width)
                << Describe(c) << ": \"" << c.Caption.toStdString() << '"';
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageLayoutTest, ::testing::ValuesIn(AllPageCases()),
                         [](const ::testing::TestParamInfo<PageCase>& param) {
                             QString name = QString::fromLatin1(param.param.Name);
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
                             return name.toStdString();
                         });

} // namespace
