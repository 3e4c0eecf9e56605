#include "BoundSheet.h"

#include <stdexcept>
#include <string>

namespace sheet {

namespace {

QString NameOr(const char* name, int k) {
    return *name ? QString::fromLatin1(name) : Field(k);
}

} // namespace

BoundSheet::BoundSheet(PageDescription& page, const SheetBinding& sheet, Offset offset)
    : Writer(page, page.BandWidth), Words(sheet.Captions, sheet.Headings, sheet.Texts), points_(sheet.Points),
      boxes_(sheet.Boxes), lead_(sheet.Lead), offset_(offset) {}

const TWspPoint& BoundSheet::Point(int k, int box) const {
    int record = k;
    if (box > 0) {
        record = 0;
        for (const BoxRecords& b : boxes_)
            if (b.Pole == k && b.From <= box)
                record = b.First + box - b.From;
    }
    if (record == 0 || (points_[record].X == 0 && points_[record].Y == 0))
        throw std::logic_error("no point on the sheet for position " + std::to_string(k) + " box " +
                               std::to_string(box));
    return points_[record];
}

double BoundSheet::XOf(int k, int box) const {
    return Point(k, box).X + offset_.Dx - Page.Margins.Left;
}

double BoundSheet::YOf(int k, int box) const {
    return Point(k, box).Y + offset_.Dy - Page.Margins.Top;
}

PageComponent& BoundSheet::Part(const char* part, double top, double h, int size, double x, double w) {
    return Heading(top, Words.Heading(part), h, size, x, w);
}

PageComponent& BoundSheet::Text(int k, double top, double left, double right, const char* name) {
    return Add(page::Text(NameOr(name, k), Member(k), left, top, right - left, Bottom(k) - top, Words(k)));
}

void BoundSheet::Row(std::span<const Slot> boxes) {
    const auto left = [&](std::size_t i) {
        const Slot& s = boxes[i];
        return s.Left >= 0 ? s.Left : i == 0 ? 0 : XOf(s.K) - lead_;
    };
    const double top = Y, bottom = Bottom(boxes.front().K);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const double right = i + 1 < boxes.size() ? left(i + 1) : BandW;
        Text(boxes[i].K, top, left(i), right, boxes[i].Name)
            .Aligned(boxes[i].Centred ? TAlignment::taCenter : TAlignment::taLeftJustify);
    }
    Y = bottom;
}

void BoundSheet::Address(int first, std::span<const Slot> kept) {
    static constexpr const char* roles[] = {"FKraj",    "FWojew", "FPowiat", "FGmina",    "FUlica",
                                            "FPosesja", "FLokal", "FMiasto", "FKodPoczt", "FPoczta"};
    const auto slot = [&](int part) {
        Slot s{first + part, roles[part], part == 5 || part == 6 || part == 8};
        for (const Slot& k : kept)
            if (k.K == s.K)
                s.Left = k.Left;
        return s;
    };
    Row({slot(0), slot(1), slot(2)});
    Row({slot(3), slot(4), slot(5), slot(6)});
    Row({slot(7), slot(8), slot(9)});
}

PageComponent& BoundSheet::Frame(int k, double top, double bottom, double left, double right, bool grey) {
    return grey ? GreyBox(left, top, right - left, bottom - top, Words(k))
                : Box(left, top, right - left, bottom - top, Words(k));
}

PageComponent& BoundSheet::Memo(int k, double bottom, double right, const char* name) {
    const double x = XOf(k), y = YOf(k);
    return Add(page::DataMemo(NameOr(name, k), Member(k), x, y, right - x, bottom - y));
}

PageComponent& BoundSheet::Date(int k, double boxBottom, const char* name) {
    constexpr double h = 5;
    const double top = std::min(YOf(k) - 0.5, boxBottom - CombClear - h);
    return Add(page::DateCells(NameOr(name, k), Member(k), XOf(k) - CombLead, top, 42, h));
}

PageComponent& BoundSheet::Nip(int k, double w, double boxBottom, const char* name) {
    constexpr double h = 4.5;
    const double top = std::min(YOf(k) - 0.5, boxBottom - CombClear - h);
    return Add(page::NipCells(NameOr(name, k), Member(k), XOf(k) - CombLead, top, w, h));
}

void BoundSheet::Squares(int k, int count, double end, int size) {
    for (int box = 1; box <= count; ++box) {
        const double next = box < count ? XOf(k, box + 1) - 0.5 : end;
        const double x = XOf(k, box);
        Check(QStringLiteral("P%1_%2").arg(k).arg(box), x, YOf(k, box), Words.Words(k, box),
              next - (x - 0.5 + Square + 1) - 0.5, size);
    }
}

PageComponent& BoundSheet::Amount(int k, double top, double left, double right, bool whole) {
    return Amount(k, left, top, right - left, Bottom(k) - top, Numbered(k), whole);
}

PageComponent& BoundSheet::IntAmount(int k, double top, double left, double right) {
    return Add(page::IntAmount(k, left, top, right - left, Bottom(k) - top, Numbered(k)));
}

void BoundSheet::AmountRow(int k, double amountX, bool whole, int labelChars) {
    const double top = Y;
    AmountRow(top, Down(Bottom(k)), Words.Words(k), k, amountX, whole, labelChars);
}

PageComponent& BoundSheet::Percent(int k, double top, double left, double right) {
    return Add(page::Percent(Field(k), k, left, top, right - left, Bottom(k) - top, Numbered(k)));
}

PageComponent& BoundSheet::Count(int k, double top, double left, double right) {
    return Add(page::Count(Field(k), k, left, top, right - left, Bottom(k) - top, Words(k)));
}

} // namespace sheet
