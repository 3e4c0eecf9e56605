// The report pages lie on the official form's grid. Our record of the form's layout is the
// overprint coordinate table of the same edition: where each position's text begins on the
// paper form (amounts: where they end). For every position that a report page and the
// edition's overprint both show, that point must lie inside the position's data component
// on the sheet (page margins included), on the same page, and the value's text must begin
// within 3 mm of it vertically. Every edition that has both report pages and overprint
// routines is held to it: a form family added to the declarations list without its row in
// the forms table (FormTable.h) fails the completeness test.

#include "FormTable.h"
#include "records/CurrentRecords.h"
#include "reports/PageTesting.h"
#include "shell/DeclarationForms.h"
#include "shell/Pit8AGrid.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QRegularExpression>
#include <QTextItem>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string_view>
#include <type_traits>

namespace {

constexpr double VerticalTolerance = 3.0; // mm
constexpr int Dpi = 600;

double PxToMm(double px) {
    return px * 25.4 / Dpi;
}

// A page-sized paint device that keeps every text drawn on it with the top of its line.
class TextTrap : public QPaintDevice {
public:
    struct Text {
        double Top; // device pixels
        QString Value;
    };
    std::vector<Text> Texts;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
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
        explicit Engine(TextTrap& trap) : QPaintEngine(QPaintEngine::AllFeatures), trap_(trap) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            trap_.Texts.push_back({p.y() - item.ascent(), item.text()});
        }
        Type type() const override { return QPaintEngine::User; }

    private:
        TextTrap& trap_;
    };
    mutable Engine engine_{*this};
};

// A position both printouts show: its overprint point and its component on the report page.
struct GridRow {
    QString Position;
    int OverprintPage = 0, ReportPage = 0;
    QPointF Point;  // mm on the sheet
    QRectF Box;     // mm on the sheet
    double TextTop; // mm on the sheet; NaN when the page drew no text for it
};

std::ostream& operator<<(std::ostream& os, const GridRow& r) {
    os << "position " << r.Position.toStdString() << ": overprint page " << r.OverprintPage << " point ("
       << r.Point.x() << ", " << r.Point.y() << "), report page " << r.ReportPage << " box (" << r.Box.left()
       << ", " << r.Box.top() << ") - (" << r.Box.right() << ", " << r.Box.bottom() << "), text top "
       << r.TextTop;
    return os;
}

// Where a member lives in the record: the key both sides meet on.
template <class R> const void* AddressOf(const R& r, const FieldEntry<R>& f) {
    switch (record::HeldType(f)) {
    case 0:
        return &record::Ref<int>(r, f);
    case 2:
        return &record::Ref<QString>(r, f);
    case 3:
        return &record::Ref<QStringList>(r, f);
    case 4:
        return &record::Ref<QDate>(r, f);
    case 5:
        return &record::Ref<bool>(r, f);
    default:
        return &record::Ref<Currency>(r, f);
    }
}

template <class R> const void* MemberAddress(const R& r, const QString& name) {
    if (name == QLatin1String("Mies"))
        return &r.Mies;
    if (name == QLatin1String("Rok"))
        return &r.Rok;
    if (const FieldEntry<R>* f = record::FieldByName<R>(name))
        return AddressOf(r, *f);
    return nullptr;
}

template <class R> const void* SourceAddress(const R& r, const PrintSource<R>& source) {
    return std::visit(
        [&r](const auto& s) -> const void* {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_member_object_pointer_v<S>)
                return &(r.*s);
            else if constexpr (std::is_pointer_v<S>) {
                if constexpr (std::is_reference_v<std::invoke_result_t<S, const R&>>)
                    return &(*s)(r); // a member the record keeps by position
                else
                    return nullptr; // a value derived by a function
            } else
                return nullptr; // nothing
        },
        source);
}

// The overprint's points: amounts keyed by their position, the rest by the member they print.
struct OverprintPoint {
    int Page;
    QPointF Point;
};

template <class R>
void OverprintPoints(const R& r, WspTable table, const std::vector<std::span<const PrintItem<R>>>& pages,
                     std::map<int, OverprintPoint>& amounts, std::map<const void*, OverprintPoint>& members) {
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const int page = static_cast<int>(p) + 1;
        for (const PrintItem<R>& item : pages[p]) {
            if (item.Op == PrintOp::Amounts || item.Op == PrintOp::Count) {
                const int last = item.Op == PrintOp::Amounts ? item.Last : item.K;
                for (int k = item.K; k <= last; ++k)
                    if (!item.Takes || item.Takes(k))
                        amounts.emplace(k, OverprintPoint{page, QPointF(table[k].X, table[k].Y)});
                continue;
            }
            if (const void* at = SourceAddress(r, item.Source))
                members.emplace(at, OverprintPoint{page, QPointF(table[item.K].X + item.Dx,
                                                                 item.KY ? table[item.KY].Y + item.Dy
                                                                         : table[item.K].Y)});
        }
    }
}

// A marker value per data component, so each text drawn names its component.
QString Marker(std::size_t i) {
    return QStringLiteral("Q%1W").arg(i, 3, 10, QLatin1Char('0'));
}
Currency AmountMarker(std::size_t i) {
    return Currency::FromZloty(static_cast<std::int64_t>(900000 + i));
}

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
    const std::function<void()> fill = page.Report.BeforePrint;
    page.Report.BeforePrint = [&] {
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
    page.Report.BeforePrint = fill;

    std::map<std::size_t, double> tops;
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00A0}]"));
    for (const TextTrap::Text& t : trap.Texts) {
        QString value = t.Value;
        value.remove(blanks);
        for (std::size_t i = 0; i < d.Components.size(); ++i) {
            if (!d.Components[i].IsData() || tops.contains(i))
                continue;
            const QString amount = QString::number(900000 + i);
            if (value.contains(Marker(i)) || value.startsWith(amount))
                tops.emplace(i, PxToMm(t.Top));
        }
    }
    return tops;
}

template <class R>
std::vector<GridRow> Grid(WspTable table, const std::vector<std::span<const PrintItem<R>>>& items,
                          ReportPages (*makePages)()) {
    const R probe;
    std::map<int, OverprintPoint> amounts;
    std::map<const void*, OverprintPoint> members;
    OverprintPoints(probe, table, items, amounts, members);

    std::vector<GridRow> rows;
    const ReportPages pages = makePages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        TReportPage& page = *pages[p];
        const PageDescription& d = page.Description();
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
                if (const auto it = members.find(MemberAddress(probe, c.Member)); it != members.end())
                    point = &it->second;
                position = c.Member;
            }
            if (!point)
                continue;
            const QRectF box(d.Margins.Left + c.Place.Left, d.Margins.Top + c.Place.Top, c.Place.Width,
                             c.Place.Height);
            double top = std::numeric_limits<double>::quiet_NaN();
            if (IsComb(c.Kind))
                top = box.top(); // the cells are written from the comb's top edge
            else if (const auto it = tops.find(i); it != tops.end())
                top = it->second;
            rows.push_back({position + QStringLiteral(" (") + c.Name + QLatin1Char(')'), point->Page,
                            static_cast<int>(p) + 1, point->Point, box, top});
        }
    }
    return rows;
}

struct GridCase {
    const char* Name;
    std::uint8_t Kind;
    const char* Edition;
    std::function<std::vector<GridRow>()> Rows;
};

// Every edition of the forms table, held to its overprint's grid. The PIT-13 overprint's
// points are measured from its form's reference corner, so they are taken on the sheet. The
// paper PCC-2 takes its NIP 6 mm from the sheet's left edge and 3.5 mm from its top, outside
// the report page's band (10 mm and 5 mm in): the NIP alone is left out.
const std::vector<GridCase>& GridCases() {
    static const std::vector<GridCase> cases = [] {
        std::vector<GridCase> all;
        form_sides::EachForm([&all]<class Screen, class R>(const form_sides::Form<Screen, R>& f) {
            const WspTable points = f.Kind == Kind::Pit13 ? WspTable(Pit13OnSheet) : f.Points;
            all.push_back({f.Name, f.Kind, f.Edition, [f, points] {
                               std::vector<GridRow> rows = Grid<R>(points, f.Overprint, f.Pages);
                               if (f.Kind == Kind::Pcc2)
                                   std::erase_if(rows, [](const GridRow& r) {
                                       return r.Position.startsWith(QStringLiteral("P1 "));
                                   });
                               return rows;
                           }});
        });
        return all;
    }();
    return cases;
}

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.Name;
}

// Drawn in the default print font (Arial 11), whatever an earlier test left set.
class ReportGridTest : public ::testing::TestWithParam<GridCase> {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

TEST_P(ReportGridTest, EveryPositionBothShowLiesOnTheFormsGrid) {
    const std::vector<GridRow> rows = GetParam().Rows();
    ASSERT_FALSE(rows.empty()) << "the report pages and the overprint share no position";
    std::ostringstream off;
    int count = 0;
    for (const GridRow& r : rows) {
        const bool inside = r.Box.left() <= r.Point.x() && r.Point.x() <= r.Box.right() &&
                            r.Box.top() <= r.Point.y() && r.Point.y() <= r.Box.bottom();
        const bool level = std::abs(r.TextTop - r.Point.y()) <= VerticalTolerance;
        const bool onGrid = r.OverprintPage == r.ReportPage && inside && level;
        if (!onGrid) {
            off << "  " << r << '\n';
            ++count;
        }
    }
    EXPECT_TRUE(off.str().empty()) << GetParam().Name << ": " << count << " of " << rows.size()
                                   << " positions off the form's grid:\n"
                                   << off.str();
}

INSTANTIATE_TEST_SUITE_P(Editions, ReportGridTest, ::testing::ValuesIn(GridCases()),
                         [](const ::testing::TestParamInfo<GridCase>& param) {
                             QString name = QString::fromLatin1(param.param.Name);
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
                             return name.toStdString();
                         });

TEST(ReportGridCases, EveryEditionWithPagesAndAnOverprintIsHeldToTheGrid) {
    for (const FormEdition& row : FormEditions()) {
        if (row.PrintPages.empty() || row.ReportPagesOf == nullptr)
            continue;
        const bool held = std::any_of(GridCases().begin(), GridCases().end(), [&](const GridCase& c) {
            return c.Kind == row.Kind && QString::fromLatin1(c.Edition) == row.Edition;
        });
        EXPECT_TRUE(held) << row.Title().toStdString()
                          << " has report pages and an overprint but no grid case";
    }
}

} // namespace
