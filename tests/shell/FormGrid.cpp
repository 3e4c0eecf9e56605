/*
 * Prints report pages into a paint device that records text instead of painting it, and turns the
 * recorded pixels into mm on the sheet. Rows pairs page components with overprint points by
 * position number or member address, taking text tops from TextTops, which fills the components
 * with markers while printing. OwnValueFaults prints through DrawnTexts without markers, so the
 * caller must have put the values in the record first. A component's index in the page's
 * description must equal its index in the built report, since TextTops and Rows use one index for
 * both.
 */
#include "FormGrid.h"

#include "reports/QRPit.h"
#include "reports/ReportCanvas.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QRegularExpression>
#include <QTextItem>
#include <algorithm>
#include <climits>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace form_sides {

// A row whose text was not found on the page prints its text top as nan.
std::ostream& operator<<(std::ostream& os, const GridRow& r) {
    os << "position " << r.Position.toStdString() << ": overprint page " << r.OverprintPage << " point ("
       << r.Point.x() << ", " << r.Point.y() << "), report page " << r.ReportPage << " box (" << r.Box.left()
       << ", " << r.Box.top() << ") - (" << r.Box.right() << ", " << r.Box.bottom() << "), text top "
       << r.TextTop;
    return os;
}

namespace grid {

namespace {

// The device's metrics and PxToMm must share this resolution, or every measured place would be
// scaled wrongly.
constexpr int Dpi = 600;

// At 600 dots to the inch, 300 px give 12.7 mm.
double PxToMm(double px) {
    return px * 25.4 / Dpi;
}

// A page-sized paint device that keeps every text drawn on it with the top of its line.
class TextTrap : public QPaintDevice {
public:
    struct Text {
        double Top; // device pixels
        QString Value;
        double Left = 0; // device pixels
    };
    std::vector<Text> Texts;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            // Multiplying first keeps the integer division close: 1260000 / 254 gives 4960 px,
            // while 210 * 10 / 254 on its own would already be cut to 8 inches, or 4800 px.
            return Dpi * 210 * 10 / 254;
        case PdmHeight:
            return Dpi * 297 * 10 / 254;
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return Dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming all features keeps QPainter from emulating missing ones, so text reaches
        // drawTextItem as text.
        explicit Engine(TextTrap& trap) : QPaintEngine(QPaintEngine::AllFeatures), trap_(trap) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Painter state is dropped, so a clip or transform set on the painter is not applied to
        // the recorded points.
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            // The point lies on the baseline, so the ascent is taken off to get the top of the
            // line: a baseline at 1000 px with an ascent of 80 px gives 920.
            trap_.Texts.push_back({p.y() - item.ascent(), item.text(), p.x()});
        }
        Type type() const override { return QPaintEngine::User; }

    private:
        TextTrap& trap_;
    };
    // Mutable because paintEngine is const yet must hand out a pointer through which QPainter
    // changes the engine.
    mutable Engine engine_{*this};
};

// A marker value per data component, so each text drawn names its component.
QString Marker(std::size_t i) {
    // Index 7 gives "Q007W". The letters close the number off on both sides, so one marker is
    // never found inside another.
    return QStringLiteral("Q%1W").arg(i, 3, 10, QLatin1Char('0'));
}
Currency AmountMarker(std::size_t i) {
    // Index 7 gives 900007 zloty. Below 100000 components each marker has six digits, so none is
    // the beginning of another.
    return Currency::FromZloty(static_cast<std::int64_t>(900000 + i));
}

// An amount with grosze that whole zloty would round up.
constexpr Currency SampleAmount = Currency::FromRaw(12345678900);

// The sample amount as the page's amount box writes it; none for a box of another kind.
std::optional<QString> DrawnAmount(TQRPrintable& c) {
    if (auto* curr = dynamic_cast<TQRCurrBox*>(&c)) {
        // The sample stays in the box afterwards, so a caller that needs the earlier value has to
        // read or print it first.
        curr->Value = SampleAmount;
        return curr->ValueText();
    }
    if (auto* box = dynamic_cast<TQRIntBox*>(&c)) {
        box->Value = SampleAmount;
        return box->ValueText();
    }
    return std::nullopt;
}

} // namespace

bool IsComb(PartKind kind) {
    return kind == PartKind::Month || kind == PartKind::Year || kind == PartKind::Date ||
           kind == PartKind::Nip || kind == PartKind::Plotek || kind == PartKind::CheckBox ||
           kind == PartKind::Cell; // a cell of one character, written within its frame
}

// Draws the page with a marker in every text and amount component; gives the top of the
// text each drew, in mm on the sheet.
std::map<std::size_t, double> TextTops(TReportPage& page) {
    const PageDescription& d = page.Description();
    const auto& built = page.Report.Components();
    // A copy, not a reference: the replacement below calls it, and through a reference it would
    // call itself without end.
    const std::function<void()> fill = page.Report.BeforePrint;
    page.Report.BeforePrint = [&] {
        // The page's own filling runs first, so that the markers overwrite the record's values and
        // not the other way round.
        if (fill)
            fill();
        for (std::size_t i = 0; i < d.Components.size(); ++i) {
            if (!d.Components[i].IsData())
                continue;
            TQRPrintable* c = built[i].get();
            if (auto* text = dynamic_cast<TQRTextBox*>(c))
                text->Text = Marker(i);
            else if (auto* curr = dynamic_cast<TQRCurrBox*>(c))
                curr->Value = AmountMarker(i);
            else if (auto* box = dynamic_cast<TQRIntBox*>(c))
                box->Value = AmountMarker(i);
            else if (auto* memo = dynamic_cast<TQRMemo*>(c))
                memo->Lines = Marker(i);
            else if (auto* label = dynamic_cast<TQRLabel*>(c))
                label->Caption = Marker(i);
            else if (auto* cell = dynamic_cast<TQRCell*>(c))
                cell->Caption = Marker(i);
        }
    };
    TextTrap trap;
    {
        QPainter painter(&trap);
        PainterCanvas canvas(painter);
        page.Report.PrintPage(canvas);
    }
    // The replacement refers to locals of this call, so the page must get its own handler back
    // before they go out of scope.
    page.Report.BeforePrint = fill;

    std::map<std::size_t, double> tops;
    // Without the Unicode option \s does not match the no-break space, so it is listed by itself.
    // Removing both lets an amount drawn as "900 007,00" begin with "900007".
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00A0}]"));
    for (const TextTrap::Text& t : trap.Texts) {
        QString value = t.Value;
        value.remove(blanks);
        for (std::size_t i = 0; i < d.Components.size(); ++i) {
            // The first text that carries a marker wins, so a component drawn in several pieces
            // keeps the top of the piece drawn first.
            if (!d.Components[i].IsData() || tops.contains(i))
                continue;
            const QString amount = QString::number(900000 + i);
            if (value.contains(Marker(i)) || value.startsWith(amount))
                tops.emplace(i, PxToMm(t.Top));
        }
    }
    // A component whose marker was not recognised in any text has no entry here.
    return tops;
}

std::vector<DrawnText> DrawnTexts(TReportPage& page) {
    TextTrap trap;
    {
        QPainter painter(&trap);
        PainterCanvas canvas(painter);
        page.Report.PrintPage(canvas);
    }
    std::vector<DrawnText> texts;
    for (const TextTrap::Text& t : trap.Texts)
        texts.push_back({QPointF(PxToMm(t.Left), PxToMm(t.Top)), t.Value});
    return texts;
}

std::vector<std::string> OwnValueFaults(TReportPage& page, const OwnValueOf& ownValue) {
    const PageDescription& d = page.Description();
    const std::vector<DrawnText> texts = DrawnTexts(page);
    std::vector<std::string> faults;
    std::map<QString, int> shown; // how often each own value is drawn on the page
    for (const DrawnText& t : texts) {
        // The closing W keeps 6 apart from 60. Texts and values are both put in capitals before
        // comparing, so "ż6w" also matches where the page draws it in capitals.
        static const QRegularExpression own(QStringLiteral("Ż\\d+W"));
        for (auto m = own.globalMatch(t.Value.toUpper()); m.hasNext();)
            ++shown[m.next().captured()];
    }
    for (const PageComponent& c : d.Components) {
        // Combs are left out because their characters are written cell by cell, so no single text
        // need hold the whole value.
        if (c.From != Source::Member || IsComb(c.Kind))
            continue;
        const QString value = ownValue(c.Member).toUpper();
        // Every text contains the empty string, so a member without a value of its own has to be
        // left out before the search.
        if (value.isEmpty())
            continue;
        const QRectF box(d.Margins.Left + c.Place.Left, d.Margins.Top + c.Place.Top, c.Place.Width,
                         c.Place.Height);
        // Only the text's top left corner is tested, with 1 mm to spare on each side: a box from
        // 20 to 60 mm accepts a left edge from 19 to 61.
        const QRectF around = box.adjusted(-1, -1, 1, 1);
        const bool inBox = std::ranges::any_of(texts, [&](const DrawnText& t) {
            return t.Value.toUpper().contains(value) && around.contains(t.At);
        });
        const std::string at = (c.Name + QStringLiteral(" (") + c.Member + QStringLiteral(")")).toStdString();
        if (!inBox)
            faults.push_back(at + ": its own value " + value.toStdString() + " not drawn in its box");
        // Two components showing one member on a page are each reported here. A value that was not
        // drawn counts as 0 and is reported only above.
        if (shown[value] > 1)
            faults.push_back(at + ": its own value " + value.toStdString() + " drawn " +
                             std::to_string(shown[value]) + " times on the page");
    }
    return faults;
}

std::vector<GridRow> Rows(ReportPages (*makePages)(), const std::map<int, OverprintPoint>& amounts,
                          const std::map<const void*, OverprintPoint>& members, const MemberKey& memberAt) {
    std::vector<GridRow> rows;
    const ReportPages pages = makePages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        TReportPage& page = *pages[p];
        const PageDescription& d = page.Description();
        // Has to run before DrawnAmount below, which overwrites values in the page's boxes.
        const std::map<std::size_t, double> tops = TextTops(page);
        for (std::size_t i = 0; i < d.Components.size(); ++i) {
            const PageComponent& c = d.Components[i];
            const OverprintPoint* point = nullptr;
            QString position;
            if (c.From == Source::Amount || c.From == Source::Percent || c.From == Source::Count) {
                if (const auto it = amounts.find(c.Pole); it != amounts.end())
                    point = &it->second;
                position = QString::number(c.Pole);
            } else if (c.From == Source::Member) {
                // An unknown name gives a null address, which finds nothing, because
                // OverprintPoints stores no null keys.
                if (const auto it = members.find(memberAt(c.Member)); it != members.end())
                    point = &it->second;
                position = c.Member;
            }
            // Components without a counterpart on the overprint give no row.
            if (!point)
                continue;
            const QRectF box(d.Margins.Left + c.Place.Left, d.Margins.Top + c.Place.Top, c.Place.Width,
                             c.Place.Height);
            // Stays NaN when the text was not found. Every ordered comparison with NaN is false,
            // so a check on the top has to allow for that.
            double top = std::numeric_limits<double>::quiet_NaN();
            if (IsComb(c.Kind))
                top = box.top(); // the cells are written from the comb's top edge
            else if (const auto it = tops.find(i); it != tops.end())
                top = it->second;
            GridRow row{position + QStringLiteral(" (") + c.Name + QLatin1Char(')'),
                        point->Page,
                        static_cast<int>(p) + 1,
                        point->Point,
                        box,
                        top,
                        {},
                        {}};
            // Counts and percents are left out, as is an amount without a format; their rows keep
            // both sample texts empty.
            if (c.From == Source::Amount && point->Format)
                if (const std::optional<QString> drawn = DrawnAmount(*page.Report.Components()[i])) {
                    row.Overprinted = point->Format(SampleAmount);
                    row.Drawn = *drawn;
                }
            rows.push_back(row);
        }
    }
    return rows;
}

} // namespace grid

} // namespace form_sides
