#include "Pit5Plan.h"
#include "sheets/pit/FPit5Wsp.h"
#include "sheets/pit/FPit5_13Captions.h"
#include "sheets/pit/FPit5_14Wsp.h"

// Pages 3 and 4 on the grid of the official form. Every place is in millimetres on the band,
// which begins 10 mm from the sheet's left edge and 5 mm from its top. A row of the form is
// 8.5 mm high and its value is written about 4 mm under the row's top; the boxes below are
// placed so that each value lands where the form expects it, captioned from the edition's
// sheet.

namespace pit5plan {

namespace {

constexpr double Form = Row; // a row of the form

// A row of cells (NIP 13, REGON 14) in its numbered frame; the cells begin at `cells`, as
// wide as the form's (5.3 mm), under the caption.
void CellRow(Writer& s, const Plan& plan, int pole, double x, double y, double w, double cells, int count) {
    s.Box(x, y, w, Form, Numbered(plan.Captions, pole));
    s.Add(page::Plotek(Field(pole), Member(pole), count, cells, y + 3.5, count * 5.3, 4.5));
}

// Five columns across a row from `left` to the band's edge: the share, then income, costs,
// income less costs and loss.
void ShareAndAmounts(Writer& s, const Plan& plan, double left, double y, int share) {
    const double w = (BandW - left) / 5;
    s.Add(page::Percent(Field(share), share, left, y, w, Form, Numbered(plan.Captions, share)));
    for (int i = 0; i < 4; ++i)
        s.Amount(share + 1 + i, left + (i + 1) * w, y, w, Form, Numbered(plan.Captions, share + 1 + i),
                 false);
}

// The text box of position pole under its caption from the sheet.
void Text(Writer& s, const Plan& plan, int pole, double x, double y, double w) {
    s.Text(pole, x, y, w, Form, Utf8(plan.Captions(pole)));
}

// Part K (page 3): the row number, then three rows of the form: NIP and REGON; full name and
// place; share and amounts.
constexpr double KSplit = 99; // where the REGON and the place begin

void KRow(Writer& s, const Plan& plan, double y, int p, int row) {
    s.Grey(0, y, No, 3 * Form, QStringLiteral("%1.").arg(row)).Aligned(TAlignment::taCenter);
    CellRow(s, plan, p, No, y, KSplit - No, plan.KNipCells, 13);
    CellRow(s, plan, p + 1, KSplit, y, BandW - KSplit, plan.KRegonCells, 14);
    Text(s, plan, p + 2, No, y + Form, KSplit - No);
    Text(s, plan, p + 3, KSplit, y + Form, BandW - KSplit);
    ShareAndAmounts(s, plan, No, y + 2 * Form, p + 4);
}

// Parts L and M (page 4) share the form's columns.
constexpr double LNo = 6;     // the business and row number column
constexpr double LSplit = 96; // where the REGON, the place and the second amount begin
constexpr double LBusiness = 7 * Form;
constexpr double LNipCells = 26, LRegonCells = 112;
constexpr double Permit = 60, StartAt = 123; // the two dates of the permit row
constexpr double PermitCells = 73, StartCells = 141;
constexpr double Squares[] = {9, 85, 136}; // the squares of the rules of the activity

// A business of part L: kind; NIP, REGON; name, place; permit number and the dates of the
// permit and of the start; the rules of the activity; share and amounts; the exempt income
// and the amount raising the base.
void LBusinessRows(Writer& s, const Plan& plan, double y, int p, int part) {
    s.Grey(0, y, LNo, LBusiness, QStringLiteral("L.%1.").arg(part)).Aligned(TAlignment::taCenter);
    Text(s, plan, p, LNo, y, BandW - LNo);
    y += Form;
    CellRow(s, plan, p + 1, LNo, y, LSplit - LNo, LNipCells, 13);
    CellRow(s, plan, p + 2, LSplit, y, BandW - LSplit, LRegonCells, 14);
    y += Form;
    Text(s, plan, p + 3, LNo, y, LSplit - LNo);
    Text(s, plan, p + 4, LSplit, y, BandW - LSplit);
    y += Form;
    Text(s, plan, p + 5, LNo, y, Permit - LNo);
    s.Box(Permit, y, StartAt - Permit, Form, Numbered(plan.Captions, p + 6));
    s.Add(page::DateCells(Field(p + 6), Member(p + 6), PermitCells, y + 3.5, 48, 4.5));
    s.Box(StartAt, y, BandW - StartAt, Form, Numbered(plan.Captions, p + 7));
    s.Add(page::DateCells(Field(p + 7), Member(p + 7), StartCells, y + 3.5, 48, 4.5));
    y += Form;
    // The frame of the squares is named after the edition-13 position of the rules.
    s.Add(page::Box(LNo, y, BandW - LNo, Form, Numbered(plan.Captions, p + 8))
              .Named(Field(p - plan.LFirst + 92)));
    for (int k = 0; k < 3; ++k) {
        const double next = k < 2 ? Squares[k + 1] : BandW;
        s.Add(page::Check(QStringLiteral("P%1_%2").arg(p + 8).arg(k + 1), Squares[k], y + 3.3));
        s.Add(page::Label(Squares[k] + 4.5, y + 3.2, next - Squares[k] - 5, 4,
                          Utf8(plan.Captions(p + 8, k + 1)))
                  .Font(8));
    }
    y += Form;
    ShareAndAmounts(s, plan, LNo, y, p + 9);
    y += Form;
    s.Amount(p + 14, LNo, y, LSplit - LNo, Form, Numbered(plan.Captions, p + 14), false);
    s.Amount(p + 15, LSplit, y, BandW - LSplit, Form, Numbered(plan.Captions, p + 15), false);
}

// A row of part M: source and place; share and amounts.
void MRow(Writer& s, const Plan& plan, double y, int p, int row) {
    s.Grey(0, y, LNo, 2 * Form, QStringLiteral("%1.").arg(row)).Aligned(TAlignment::taCenter);
    Text(s, plan, p, LNo, y, LSplit - LNo);
    Text(s, plan, p + 1, LSplit, y, BandW - LSplit);
    ShareAndAmounts(s, plan, LNo, y + Form, p + 2);
}

// Parts J.3 to J.5 and the head of part K, the same rows in every edition at the edition's
// places: the advance from the tax after deductions (position First) on, its limitation by
// decisions of the tax authority, and the amount due. The first amount has grosze, the
// others are as Kind gives them.
struct AdvanceRows {
    int First;
    Line Kind;
    double J3, J4, J5, K;     // the tops of the parts' heads
    double DecisionsH, NoteH; // the heights of the decisions and of part K's note
};

// The lines given, then the rows of parts J.3 to J.5 and the head of part K.
std::vector<Place> WithAdvance(std::vector<Place> lines, const AdvanceRows& a) {
    const int k = a.First;
    const double limits = a.J4 + 5 + a.DecisionsH;
    lines.insert(lines.end(),
                 {
                     {Line::Heading, a.J3, Row, 0, "J.3."},
                     {Line::Amount, a.J3 + 5, Row, k, FromSheet},
                     {a.Kind, a.J3 + 13.5, Row, k + 1, FromSheet},
                     {a.Kind, a.J3 + 22, Row, k + 2, FromSheet},
                     {a.Kind, a.J3 + 30.5, Row, k + 3, FromSheet},
                     {Line::Heading, a.J4, Row, 0, "J.4."},
                     {Line::Decisions, a.J4 + 5, a.DecisionsH, k + 4},
                     {a.Kind, limits, Row, k + 6, FromSheet},
                     {a.Kind, limits + 8.5, Row, k + 7, FromSheet},
                     {a.Kind, limits + 17, Row, k + 8, FromSheet},
                     {Line::Heading, a.J5, Row, 0, "J.5."},
                     {a.Kind, a.J5 + 5, Row, k + 9, FromSheet},
                     {a.Kind, a.J5 + 13.5, Row, k + 10, FromSheet},
                     {a.Kind, a.J5 + 22, Row, k + 11, FromSheet},
                     {a.Kind, a.J5 + 30.5, Row, k + 12, FromSheet},
                     {Line::Heading, a.K, Row, 0, "K."},
                     {Line::Note, a.K + 5, a.NoteH, 0, "Kwoty należy podawać narastająco od początku roku."},
                 });
    return lines;
}

} // namespace

const Plan Plan15{
    .Version = "15",
    .Captions = Pit5_15Captions,
    .Headings = Pit5_15Headings,
    .Points = Pit5_15Wsp,
    .Page3 = WithAdvance({}, {.First = 51,
                              .Kind = Line::Whole,
                              .J3 = 10,
                              .J4 = 51,
                              .J5 = 103,
                              .K = 142,
                              .DecisionsH = 18,
                              .NoteH = 3}),
    .KFirst = 64,
    .KRows = 4,
    .KTop = 150,
    .KPitch = 3 * Form,
    .KNipCells = 26,
    .KRegonCells = 112,
    .LFirst = 100,
    .MFirst = 132,
    .Counts = {146, 147, 148, 149},
    .Footer3Left = 151.87,
    .Footer3Top = 269.35,
    .Footer4Top = 273.05,
    .SignName = "F150",
};

// Edition 14 at edition 15's places, in its own words.
const Plan Plan14 = [] {
    Plan plan = Plan15;
    plan.Version = "14";
    plan.Captions = Pit5_14Captions;
    plan.Headings = Pit5_14Headings;
    plan.Points = Pit5_14Wsp;
    return plan;
}();

const Plan Plan13{
    .Version = "13",
    .Captions = Pit5_13Captions,
    .Headings = Pit5_13Headings,
    .Points = Pit5Wsp,
    .Page3 = WithAdvance(
        {
            {Line::Heading, 10, Row, 0, "J.2."},
            {Line::Amount, 15, Row, 48, FromSheet},
            {Line::Amount, 23.5, Row, 49, FromSheet},
            {Line::Amount, 32, Row, 50, FromSheet},
            {Line::Kinds, 40.5, Row, 51, FromSheet},
            {Line::Amount, 49, Row, 52, FromSheet},
        },
        {.First = 53,
         .Kind = Line::Amount,
         .J3 = 61,
         .J4 = 105,
         .J5 = 154,
         .K = 193,
         .DecisionsH = 15,
         .NoteH = 4}),
    .KFirst = 66,
    .KRows = 2,
    .KTop = 202,
    .KPitch = 26,
    .KNipCells = 28.5,
    .KRegonCells = 115,
    .LFirst = 84,
    .MFirst = 116,
    .Counts = {130, 131, 132},
    .Footer3Left = 151.87,
    .Footer3Top = 278.08,
    .Footer4Top = 274.64,
    .SignName = "QRTextBox26",
};

PageDescription Page3(const Plan& plan) {
    PageDescription p = NewPage(3, plan.Version, 287.07, plan.Footer3Left, plan.Footer3Top);
    Writer s = PitWriter(p);
    Draw(s, plan.Captions, plan.Page3, plan.Headings);
    for (int r = 0; r < plan.KRows; ++r)
        KRow(s, plan, plan.KTop + r * plan.KPitch, plan.KFirst + 9 * r, r + 1);
    return p;
}

PageDescription Page4(const Plan& plan) {
    PageDescription p = NewPage(4, plan.Version, 292.89, 0, plan.Footer4Top);
    Writer s = PitWriter(p);
    const auto heading = [&](const char* part) {
        return QString::fromStdString(plan.Headings.Printed(part));
    };
    s.Heading(6, heading("L."));
    s.Note(0, 11, BandW, 4,
           QStringLiteral("prowadzona na terenie specjalnej strefy ekonomicznej na podstawie zezwolenia. ") +
               Narastajaco);
    constexpr double l1 = 16;
    LBusinessRows(s, plan, l1, plan.LFirst, 1);
    LBusinessRows(s, plan, l1 + LBusiness, plan.LFirst + 16, 2);

    constexpr double m = 142.5;
    s.GreyMemo(0, m, BandW, 5, heading("M."), 9, true);
    s.Note(0, m + 5, BandW, 4, Narastajaco);
    MRow(s, plan, m + 9, plan.MFirst, 1);
    MRow(s, plan, m + 9 + 2 * Form + 0.5, plan.MFirst + 7, 2);

    constexpr double n = 188.5;
    s.Heading(n, heading("N."));
    s.Grey(0, n + 5, LNo, Form, QString());
    const double w = (BandW - LNo) / static_cast<double>(plan.Counts.size());
    for (std::size_t i = 0; i < plan.Counts.size(); ++i) {
        const int pole = plan.Counts[i];
        s.Add(page::Count(Field(pole), pole, LNo + static_cast<double>(i) * w, n + 5, w, Form,
                          Numbered(plan.Captions, pole)));
    }

    const int sign = plan.Counts.back() + 1;
    Declaration(s, 204, heading("O."), 12, Numbered(plan.Captions, sign)).Named(Utf8(plan.SignName));
    // The form heads the office's part without its mark.
    Office(s, 231, heading("P.").section(QLatin1Char(' '), 1), sign + 1);
    return p;
}

PageComponent& Declaration(Writer& s, double y, const QString& head, double signH, const QString& sign) {
    s.Heading(y, head);
    s.GreyMemo(
        0, y + 5, BandW, 8,
        QStringLiteral("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności "
                       "za podanie danych niezgodnych z rzeczywistością."),
        7);
    return s.Box(0, y + 13, BandW, signH, sign);
}

void Office(Writer& s, double y, const QString& head, int first) {
    s.Heading(y, head);
    s.GreyBox(0, y + 5, BandW, 18, Numbered(first, common::UwagiUrzedu));
    s.GreyBox(0, y + 23, BandW / 2, 12, Numbered(first + 1, common::IdentyfikatorPrzyjmujacego));
    s.GreyBox(BandW / 2, y + 23, BandW / 2, 12, Numbered(first + 2, common::PodpisPrzyjmujacego));
}

} // namespace pit5plan
