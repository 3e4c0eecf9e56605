// The report pages lie on the official form's grid. Our record of the form's layout is the
// overprint coordinate table of the same edition: where each position's text begins on the
// paper form (amounts: where they end). For every position that a report page and the
// edition's overprint both show, that point must lie inside the position's data component
// on the sheet (page margins included), on the same page, and the value's text must begin
// within 3 mm of it vertically. Every edition that has both report pages and overprint
// routines is held to it: a form family added to the declarations list without its case
// here fails the completeness test.

#include "core/Kinds.h"
#include "overprint/cit/FCit2Druk.h"
#include "overprint/ift/FIft1Druk.h"
#include "overprint/nip/FNip1ADruk.h"
#include "overprint/nip/FNip1Druk.h"
#include "overprint/nip/FNip1_4Druk.h"
#include "overprint/nip/FNip2ADruk.h"
#include "overprint/nip/FNip2A_4Druk.h"
#include "overprint/nip/FNip2Druk.h"
#include "overprint/nip/FNip2_4Druk.h"
#include "overprint/nip/FNip3Druk.h"
#include "overprint/nip/FNip3_4Druk.h"
#include "overprint/nip/FNipBDruk.h"
#include "overprint/nip/FNipB_4Druk.h"
#include "overprint/nip/FNipCDruk.h"
#include "overprint/nip/FNipC_4Druk.h"
#include "overprint/nip/FNipDDruk.h"
#include "overprint/nip/FNipD_4Druk.h"
#include "overprint/pcc/FPcc1Druk.h"
#include "overprint/pcc/FPcc2Druk.h"
#include "overprint/pit/FPit11_12Druk.h"
#include "overprint/pit/FPit13Druk.h"
#include "overprint/pit/FPit4_15Druk.h"
#include "overprint/pit/FPit4_16Druk.h"
#include "overprint/pit/FPit4_17Druk.h"
#include "overprint/pit/FPit5Druk.h"
#include "overprint/pit/FPit5LDruk.h"
#include "overprint/pit/FPit5L_2Druk.h"
#include "overprint/pit/FPit5L_3Druk.h"
#include "overprint/pit/FPit5_14Druk.h"
#include "overprint/pit/FPit5_15Druk.h"
#include "overprint/pit/FPit8ADruk.h"
#include "overprint/vat/FVat7Druk.h"
#include "overprint/vat/FVat7_9Druk.h"
#include "overprint/vat/FVatRDruk.h"
#include "overprint/vat/FVatRUEDruk.h"
#include "overprint/vat/FVatUEADruk.h"
#include "overprint/vat/FVatUEDruk.h"
#include "overprint/vat/FVatZ_4Druk.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5.h"
#include "records/pit/TPit5L.h"
#include "records/pit/TPit5L_2.h"
#include "records/pit/TPit5L_3.h"
#include "records/pit/TPit5_14.h"
#include "records/pit/TPit5_15.h"
#include "records/vat/Vat7.h"
#include "records/vat/Vat7_9.h"
#include "reports/PageTesting.h"
#include "reports/cit/Cit2Pages.h"
#include "reports/ift/Ift1Pages.h"
#include "reports/nip/NipEdition3Pages.h"
#include "reports/nip/NipEdition4Pages.h"
#include "reports/pcc/PccPages.h"
#include "reports/pit/Pit4Pages.h"
#include "reports/pit/Pit5LPages.h"
#include "reports/pit/Pit5Pages.h"
#include "reports/pit/Pit8APages.h"
#include "reports/vat/Vat7Pages.h"
#include "reports/vat/VatRPages.h"
#include "reports/vat/VatUEPages.h"
#include "sheets/cit/FCit2Wsp.h"
#include "sheets/ift/FIft1Wsp.h"
#include "sheets/nip/FNip1AWsp.h"
#include "sheets/nip/FNip1Wsp.h"
#include "sheets/nip/FNip1_4Wsp.h"
#include "sheets/nip/FNip2AWsp.h"
#include "sheets/nip/FNip2A_4Wsp.h"
#include "sheets/nip/FNip2Wsp.h"
#include "sheets/nip/FNip2_4Wsp.h"
#include "sheets/nip/FNip3Wsp.h"
#include "sheets/nip/FNip3_4Wsp.h"
#include "sheets/nip/FNipBWsp.h"
#include "sheets/nip/FNipB_4Wsp.h"
#include "sheets/nip/FNipCWsp.h"
#include "sheets/nip/FNipC_4Wsp.h"
#include "sheets/nip/FNipDWsp.h"
#include "sheets/nip/FNipD_4Wsp.h"
#include "sheets/pcc/FPcc1Wsp.h"
#include "sheets/pcc/FPcc2Wsp.h"
#include "sheets/pit/FPit11Wsp.h"
#include "sheets/pit/FPit4Wsp.h"
#include "sheets/pit/FPit4_16Wsp.h"
#include "sheets/pit/FPit4_17Wsp.h"
#include "sheets/pit/FPit5LWsp.h"
#include "sheets/pit/FPit5L_2Wsp.h"
#include "sheets/pit/FPit5L_3Wsp.h"
#include "sheets/pit/FPit5Wsp.h"
#include "sheets/pit/FPit5_14Wsp.h"
#include "sheets/pit/FPit5_15Wsp.h"
#include "sheets/pit/FPit8AWsp.h"
#include "sheets/vat/FVat7Wsp.h"
#include "sheets/vat/FVat7_9Wsp.h"
#include "sheets/vat/FVatRUEWsp.h"
#include "sheets/vat/FVatRWsp.h"
#include "sheets/vat/FVatUEAWsp.h"
#include "sheets/vat/FVatUEBWsp.h"
#include "sheets/vat/FVatUEWsp.h"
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

template <class R>
GridCase Case(const char* name, std::uint8_t kind, const char* edition, WspTable table,
              std::vector<std::span<const PrintItem<R>>> items, ReportPages (*makePages)()) {
    return {name, kind, edition, [=] { return Grid<R>(table, items, makePages); }};
}

template <class R>
std::vector<std::span<const PrintItem<R>>> Pages(std::span<const PrintItem<R>> (*items)(int), int count) {
    std::vector<std::span<const PrintItem<R>>> pages;
    for (int p = 1; p <= count; ++p)
        pages.push_back(items(p));
    return pages;
}

// Every edition that has report pages and an overprint.
const std::vector<GridCase>& GridCases() {
    static const std::vector<GridCase> cases = {
        Case<TVat7_9>("VAT-7 (9)", Kind::Vat7, "9", Vat7_9Wsp, {Vat7_9Page1Items(), Vat7_9Page2Items()},
                      Vat7_9Pages),
        Case<TVat7>("VAT-7 (8)", Kind::Vat7, "8", Vat7Wsp, {Vat7Page1Items(), Vat7Page2Items()}, Vat7_8Pages),
        Case<TVatR>("VAT-R", Kind::VatR, "", VatRWsp, {VatRPage1Items(), VatRPage2Items()}, VatRPages),
        Case<TVatRUE>("VAT-R/UE", Kind::VatRUE, "", VatRUEWsp, {VatRUEPage1Items()}, VatRUEPages),
        Case<TVatZ_4>("VAT-Z", Kind::VatZ, "", VatZ_4Wsp, {VatZ_4Page1Items()}, VatZPages),
        Case<TVatUE>("VAT-UE", Kind::VatUE, "", VatUEWsp, {VatUEPage1Items(), VatUEPage2Items()}, VatUEPages),
        Case<TVatUEA>("VAT-UE/A", Kind::VatUEA, "", VatUEAWsp, {VatUEAPage1Items(), VatUEAPage2Items()},
                      VatUEAPages),
        Case<TVatUEA>("VAT-UE/B", Kind::VatUEB, "", VatUEBWsp, {VatUEAPage1Items(), VatUEAPage2Items()},
                      VatUEBPages),
        Case<TCit2>("CIT-2", Kind::Cit2, "", Cit2Wsp, {Cit2Page1Items(), Cit2Page2Items()}, Cit2_16Pages),
        Case<TIft1>("IFT-1", Kind::Ift1, "", Ift1Wsp, {Ift1Page1Items(), Ift1Page2Items()}, Ift1Pages),
        Case<TPcc1>("PCC-1", Kind::Pcc1, "", Pcc1Wsp, Pages<TPcc1>(Pcc1PageItems, 4), Pcc1Pages),
        // The paper PCC-2 takes its NIP 6 mm from the sheet's left edge and 3.5 mm from its top,
        // outside the report page's band (10 mm and 5 mm in): the NIP alone is left out.
        {"PCC-2", Kind::Pcc2, "",
         [] {
             std::vector<GridRow> rows = Grid<TPCC2>(Pcc2Wsp, {Pcc2Page1Items()}, Pcc2Pages);
             std::erase_if(rows,
                           [](const GridRow& r) { return r.Position.startsWith(QStringLiteral("P1 ")); });
             return rows;
         }},
        Case<TPit5_15>("PIT-5 (15)", Kind::Pit5, "15", Pit5_15Wsp, Pages<TPit5_15>(Pit5_15PageItems, 4),
                       Pit5_15Pages),
        Case<TPit5_14>("PIT-5 (14)", Kind::Pit5, "14", Pit5_14Wsp, Pages<TPit5_14>(Pit5_14PageItems, 4),
                       Pit5_14Pages),
        Case<TPit5>("PIT-5 (13)", Kind::Pit5, "13", Pit5Wsp, Pages<TPit5>(Pit5PageItems, 4), Pit5_13Pages),
        Case<TPit8A>("PIT-8A", Kind::Pit8A, "", Pit8AWsp, Pages<TPit8A>(Pit8APageItems, 2), Pit8APages),
        Case<TPit11>("PIT-11/8B", Kind::Pit11, "", Pit11Wsp, Pages<TPit11>(Pit11PageItems, 2), Pit11Pages),
        Case<TPit13>("PIT-13", Kind::Pit13, "", Pit13OnSheet, Pages<TPit13>(Pit13PageItems, 2), Pit13Pages),
        Case<TPit4_17>("PIT-4 (17)", Kind::Pit4, "17", Pit4_17Wsp, Pages<TPit4_17>(Pit4_17PageItems, 2),
                       Pit4_17Pages),
        Case<TPit4_16>("PIT-4 (16)", Kind::Pit4, "16", Pit4_16Wsp, Pages<TPit4_16>(Pit4_16PageItems, 2),
                       Pit4_16Pages),
        Case<TPit4>("PIT-4 (15)", Kind::Pit4, "15", Pit4Wsp, Pages<TPit4>(Pit4_15PageItems, 2), Pit4_15Pages),
        Case<TPit5L_3>("PIT-5L (3)", Kind::Pit5L, "3", Pit5L_3Wsp, Pages<TPit5L_3>(Pit5L_3PageItems, 3),
                       Pit5L_3Pages),
        Case<TPit5L_2>("PIT-5L (2)", Kind::Pit5L, "2", Pit5L_2Wsp, Pages<TPit5L_2>(Pit5L_2PageItems, 3),
                       Pit5L_2Pages),
        Case<TPit5L>("PIT-5L (1)", Kind::Pit5L, "1", Pit5LWsp, Pages<TPit5L>(Pit5LPageItems, 3),
                     Pit5L_1Pages),
        Case<TNip1>("NIP-1 (3)", Kind::Nip1, "3", Nip1Wsp,
                    {Nip1Page1Items(), Nip1Page2Items(), Nip1Page3Items(), Nip1Page4Items()}, Nip1Pages),
        Case<TNip2>("NIP-2 (3)", Kind::Nip2, "3", Nip2Wsp,
                    {Nip2Page1Items(), Nip2Page2Items(), Nip2Page3Items(), Nip2Page4Items()}, Nip2Pages),
        Case<TNip3>("NIP-3 (3)", Kind::Nip3, "3", Nip3Wsp, {Nip3Page1Items(), Nip3Page2Items()}, Nip3Pages),
        Case<TNip1A>("NIP-1/A", Kind::Nip1A, "", Nip1AWsp, {Nip1APage1Items(), Nip1APage2Items()},
                     Nip1APages),
        Case<TNip2A>("NIP-2/A (3)", Kind::Nip2A, "3", Nip2AWsp, {Nip2APage1Items(), Nip2APage2Items()},
                     Nip2APages),
        Case<TNipB>("NIP-B (3)", Kind::NipB, "3", NipBWsp, {NipBPage1Items(), NipBPage2Items()}, NipBPages),
        Case<TNipC>("NIP-C (3)", Kind::NipC, "3", NipCWsp, {NipCPage1Items(), NipCPage2Items()}, NipCPages),
        Case<TNipD>("NIP-D (3)", Kind::NipD, "3", NipDWsp, {NipDPage1Items(), NipDPage2Items()}, NipDPages),
        Case<TNip1_4>("NIP-1 (4)", Kind::Nip1, "4", Nip1_4Wsp,
                      {Nip1_4Page1Items(), Nip1_4Page2Items(), Nip1_4Page3Items(), Nip1_4Page4Items()},
                      Nip1_4Pages),
        Case<TNip2_4>("NIP-2 (4)", Kind::Nip2, "4", Nip2_4Wsp,
                      {Nip2_4Page1Items(), Nip2_4Page2Items(), Nip2_4Page3Items(), Nip2_4Page4Items()},
                      Nip2_4Pages),
        Case<TNip3_4>("NIP-3 (4)", Kind::Nip3, "4", Nip3_4Wsp, {Nip3_4Page1Items(), Nip3_4Page2Items()},
                      Nip3_4Pages),
        Case<TNip2A_4>("NIP-2/A (4)", Kind::Nip2A, "4", Nip2A_4Wsp,
                       {Nip2A_4Page1Items(), Nip2A_4Page2Items()}, Nip2A_4Pages),
        Case<TNipB_4>("NIP-B (4)", Kind::NipB, "4", NipB_4Wsp, {NipB_4Page1Items(), NipB_4Page2Items()},
                      NipB_4Pages),
        Case<TNipC_4>("NIP-C (4)", Kind::NipC, "4", NipC_4Wsp, {NipC_4Page1Items(), NipC_4Page2Items()},
                      NipC_4Pages),
        Case<TNipD_4>("NIP-D (4)", Kind::NipD, "4", NipD_4Wsp, {NipD_4Page1Items(), NipD_4Page2Items()},
                      NipD_4Pages),
    };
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
