#include "Pit5Plan.h"

// Pages 3 and 4 on the grid of the official form. Every place is in millimetres on the band,
// which begins 10 mm from the sheet's left edge and 5 mm from its top. A row of the form is
// 8.5 mm high and its value is written about 4 mm under the row's top; the boxes below are
// placed so that each value lands where the form expects it, captioned from the edition's
// sheet.

namespace pit5plan {

namespace {

constexpr double Form = Row; // a row of the form
// A NIP's or REGON's first cell before the form's first digit, its top above the form's line.
constexpr sheet::Offset CellLead{2, 0.5};

// Part K (page 3): a business a row.
constexpr BusinessColumns KColumns{No, 99, CellLead};

// Parts L and M (page 4) share the form's columns.
constexpr double LNo = 6;     // the business and row number column
constexpr double LSplit = 96; // where the REGON, the place and the second amount begin
constexpr double LBusiness = 7 * Form;
constexpr double Permit = 60, StartAt = 123; // the frames of the two dates of the permit row
constexpr double DateLead = 1;               // a date's first cell before the form's first digit
constexpr double SquareLead = 1;             // a square before its point
constexpr double SquareDown = 3.3;           // a square's top under its row's, clear of the row's caption

// A business of part L: kind; NIP, REGON; name, place; permit number and the dates of the
// permit and of the start; the rules of the activity; share and amounts; the exempt income
// and the amount raising the base.
void LBusinessRows(BoundSheet& s, const Plan& plan, int p, int part) {
    s.Grey(0, s.Bottom(p) - Form, LNo, LBusiness, QStringLiteral("L.%1.").arg(part))
        .Aligned(TAlignment::taCenter);
    RowBox(s, p, LNo, BandW - LNo);
    CellRow(s, p + 1, s.Bottom(p + 1) - Form, LNo, LSplit - LNo, 13, CellLead);
    CellRow(s, p + 2, s.Bottom(p + 2) - Form, LSplit, BandW - LSplit, 14, CellLead);
    RowBox(s, p + 3, LNo, LSplit - LNo);
    RowBox(s, p + 4, LSplit, BandW - LSplit);
    RowBox(s, p + 5, LNo, Permit - LNo);
    const double y = s.Bottom(p + 5) - Form;
    s.Box(Permit, y, StartAt - Permit, Form, s.Words(p + 6));
    s.Value(PartKind::Date, Field(p + 6), Member(p + 6), s.XOf(p + 6) - DateLead, y + 3.5, 48, 4.5);
    s.Box(StartAt, y, BandW - StartAt, Form, s.Words(p + 7));
    s.Value(PartKind::Date, Field(p + 7), Member(p + 7), s.XOf(p + 7) - DateLead, y + 3.5, 48, 4.5);
    // The frame of the squares is named after the edition-13 position of the rules.
    s.Box(LNo, y + Form, BandW - LNo, Form, s.Words(p + 8)).Named(Field(p - plan.LFirst + 92));
    for (int k = 1; k <= 3; ++k) {
        const double x = s.XOf(p + 8, k) - SquareLead,
                     next = k < 3 ? s.XOf(p + 8, k + 1) - SquareLead : BandW;
        const double top = y + Form + SquareDown;
        s.CheckSquare(QStringLiteral("P%1_%2").arg(p + 8).arg(k), x, top);
        s.Label(x + 4.5, top - 0.1, next - x - 5, 4, s.Words.Words(p + 8, k), 8).As(TextKind::SquareLabel);
    }
    ShareAndAmounts(s, LNo, p + 9);
    const double last = s.Bottom(p + 14) - Form;
    s.Amount(p + 14, LNo, last, LSplit - LNo, Form, s.Words(p + 14), false);
    s.Amount(p + 15, LSplit, last, BandW - LSplit, Form, s.Words(p + 15), false);
}

// A row of part M: source and place; share and amounts.
void MRow(BoundSheet& s, int p, int row) {
    s.Grey(0, s.Bottom(p) - Form, LNo, 2 * Form, QStringLiteral("%1.").arg(row))
        .Aligned(TAlignment::taCenter);
    RowBox(s, p, LNo, LSplit - LNo);
    RowBox(s, p + 1, LSplit, BandW - LSplit);
    ShareAndAmounts(s, LNo, p + 2);
}

// Parts J.3 to J.5 and the head of part K, the same rows in every edition at the edition's
// places: the advance from the tax after deductions (position First) on, its limitation by
// decisions of the tax authority, and the amount due, each in its edition's format.
struct AdvanceRows {
    int First;
    double J3, J4, J5, K;     // the tops of the parts' heads
    double DecisionsH, NoteH; // the heights of the decisions and of part K's note
};

// The lines given, then the rows of parts J.3 to J.5 and the head of part K.
std::vector<Place> WithAdvance(std::vector<Place> lines, const AdvanceRows& a) {
    const int k = a.First;
    // The amounts of positions first to last, a row each.
    const auto amounts = [&lines](int first, int last) {
        for (int p = first; p <= last; ++p)
            lines.push_back({Line::Amount, OnPoint, Row, p, FromSheet});
    };
    lines.push_back({Line::Heading, a.J3, Row, 0, "J.3."});
    amounts(k, k + 3);
    lines.push_back({Line::Heading, a.J4, Row, 0, "J.4."});
    lines.push_back({Line::Decisions, a.J4 + 5, a.DecisionsH, k + 4});
    amounts(k + 6, k + 8);
    lines.push_back({Line::Heading, a.J5, Row, 0, "J.5."});
    amounts(k + 9, k + 12);
    lines.push_back({Line::Heading, a.K, Row, 0, "K."});
    lines.push_back({Line::Note, a.K + 5, a.NoteH, 0, "cumulative"});
    return lines;
}

} // namespace

// The layout of edition 15, which every edition from 14 on keeps, and that of edition 13.
const Plan Plan15{
    // Editions 14 and 15: parts E to J.2 (positions 34 to 50).
    .Page2 =
        {
            {Line::List, 41.5, 17, 36, FromSheet, "", 53.5},
            {Line::Headed, OnPoint, Row, 37, FromSheet, "E.2."},
            {Line::List, 67, 17, 38, FromSheet, "", 79},
            {Line::Headed, OnPoint, Row, 39, FromSheet, "E.3."},
            {Line::Heading, 94, 5, 0, "F."},
            {Line::Amount, OnPoint, 9.5, 40, FromSheet},
            {Line::Heading, 111, 5, 0, "G."},
            {Line::Amount, OnPoint, 18, 41, FromSheet},
            {Line::Heading, 136.5, 5, 0, "H."},
            {Line::Amount, OnPoint, 9.5, 42, FromSheet},
            {Line::Heading, 153.5, 5, 0, "I."},
            {Line::Amount, OnPoint, 17.5, 43, FromSheet},
            {Line::Amount, OnPoint, 17, 44, FromSheet},
            {Line::Heading, 195.5, 5, 0, "J."},
            {Line::Heading, 201, 5, 0, "J.1."},
            {Line::Amount, OnPoint, 12, 45, FromSheet},
            {Line::Heading, 220.5, 5, 0, "J.2."},
            {Line::Amount, OnPoint, 10.5, 46, FromSheet},
            {Line::Amount, OnPoint, Row, 47, FromSheet},
            {Line::Amount, OnPoint, Row, 48, FromSheet},
            // The other deductions from the tax: their kinds beside their amount.
            {Line::Text, 254, 3.5, 50, FromSheet},
            {Line::List, 257.5, 8.5, 49, FromSheet, "", 257.5, AmountX},
            {Line::Box, OnPoint, 12, 50},
        },
    .Page3 =
        WithAdvance({}, {.First = 51, .J3 = 10, .J4 = 51, .J5 = 103, .K = 142, .DecisionsH = 18, .NoteH = 3}),
    .KFirst = 64,
    .KRows = 4,
    .LFirst = 100,
    .MFirst = 132,
    .Counts = {146, 147, 148, 149},
    .Footer1Top = 273.84,
    .Footer2Top = 274.11,
    .Footer2Height = 5.82,
    .Footer3Left = 151.87,
    .Footer3Top = 269.35,
    .Footer4Top = 273.05,
    .SignName = "F150",
};

const Plan Plan13{
    // Edition 13: parts E to J.1 (positions 34 to 47).
    .Page2 =
        {
            {Line::Heading, 43, 5, 0, "E.2."},
            {Line::Amount, OnPoint, 18, 36, FromSheet},
            {Line::List, 67, 8, 37, FromSheet, "", 70},
            {Line::Amount, OnPoint, Row, 38, FromSheet},
            {Line::List, 83.5, 17, 39, FromSheet, "", 95.5},
            {Line::Headed, OnPoint, Row, 40, FromSheet, "E.3."},
            {Line::Heading, 110.5, 5, 0, "F."},
            {Line::Amount, OnPoint, 9.5, 41, FromSheet},
            {Line::Amount, OnPoint, Row, 42, FromSheet},
            {Line::Heading, 136, 5, 0, "G."},
            {Line::Amount, OnPoint, 18, 43, FromSheet},
            {Line::Heading, 161.5, 5, 0, "H."},
            {Line::Amount, OnPoint, 9.5, 44, FromSheet},
            {Line::Heading, 178.5, 5, 0, "I."},
            {Line::Amount, OnPoint, 17.5, 45, FromSheet},
            {Line::Amount, OnPoint, 17, 46, FromSheet},
            {Line::Heading, 220.5, 5, 0, "J."},
            {Line::Heading, 226, 5, 0, "J.1."},
            {Line::Amount, OnPoint, 13, 47, FromSheet},
        },
    .Page3 = WithAdvance(
        {
            {Line::Heading, 10, Row, 0, "J.2."},
            {Line::Amount, OnPoint, Row, 48, FromSheet},
            {Line::Amount, OnPoint, Row, 49, FromSheet},
            {Line::Amount, OnPoint, Row, 50, FromSheet},
            {Line::Kinds, 40.5, Row, 51, FromSheet},
            {Line::Amount, OnPoint, Row, 52, FromSheet},
        },
        {.First = 53, .J3 = 61, .J4 = 105, .J5 = 154, .K = 193, .DecisionsH = 15, .NoteH = 4}),
    .KFirst = 66,
    .KRows = 2,
    .LFirst = 84,
    .MFirst = 116,
    .Counts = {130, 131, 132},
    // Page 4 keeps edition 15's rows, half a millimetre above edition 13's points.
    .Page4Off = {0, -0.5},
    .Footer1Top = 278.08,
    .Footer2Top = 275.96,
    .Footer2Height = 6.09,
    .Footer3Left = 151.87,
    .Footer3Top = 278.08,
    .Footer4Top = 274.64,
    .SignName = "QRTextBox26",
};

const Plan& PlanOf(const Pit5Sheet& form) {
    return form.Form2004 ? Plan13 : Plan15;
}

PageDescription Page3(const Plan& plan, const Pit5Sheet& form) {
    const FormSheet& f = form.Form;
    PageDescription p = NewPage(f.Texts, 3, form.Version, 287.07, plan.Footer3Left, plan.Footer3Top);
    PitSheet s{p, {.Points = f.Points, .Captions = f.Captions, .Headings = f.Headings, .Texts = f.Texts}};
    Draw(s, plan.Page3);
    for (int r = 0; r < plan.KRows; ++r)
        BusinessRow(s, KColumns, s.Bottom(plan.KFirst + 9 * r) - Form, plan.KFirst + 9 * r, r + 1);
    return p;
}

PageDescription Page4(const Plan& plan, const Pit5Sheet& form) {
    const FormSheet& f = form.Form;
    PageDescription p = NewPage(f.Texts, 4, form.Version, 292.89, 0, plan.Footer4Top);
    // The boxes of the rules of each business of part L.
    const BoxRecords boxes[] = {{plan.LFirst + 8, form.Boxes}, {plan.LFirst + 24, form.Boxes + 3}};
    PitSheet s{p, {f.Points, f.Captions, f.Headings, boxes, 4, f.Texts}, plan.Page4Off};
    const auto heading = [&](const char* part) { return QString::fromStdString(f.Headings.Printed(part)); };
    s.Heading(6, heading("L."));
    s.Note(0, 11, BandW, 4, s.Words.Fixed("L.zone") + QLatin1Char(' ') + s.Words.Fixed("cumulative"));
    LBusinessRows(s, plan, plan.LFirst, 1);
    LBusinessRows(s, plan, plan.LFirst + 16, 2);

    constexpr double m = 142.5;
    s.GreyMemo(0, m, BandW, 5, heading("M."), 9, true);
    s.Note(0, m + 5, BandW, 4, s.Words.Fixed("cumulative"));
    MRow(s, plan.MFirst, 1);
    MRow(s, plan.MFirst + 7, 2);

    constexpr double n = 188.5;
    s.Heading(n, heading("N."));
    s.Grey(0, s.Bottom(plan.Counts.front()) - Form, LNo, Form, QString());
    const double w = (BandW - LNo) / static_cast<double>(plan.Counts.size());
    for (std::size_t i = 0; i < plan.Counts.size(); ++i) {
        const int pole = plan.Counts[i];
        s.Count(pole, LNo + static_cast<double>(i) * w, s.Bottom(pole) - Form, w, Form, s.Words(pole));
    }

    const int sign = plan.Counts.back() + 1;
    Declaration(s, 204, heading("O."), 12, s.Words(sign)).Named(Utf8(plan.SignName));
    // The form heads the office's part without its mark.
    Office(s, 231, heading("P.").section(QLatin1Char(' '), 1), sign + 1);
    return p;
}

void CellRow(BoundSheet& s, int pole, double top, double x, double w, int count, sheet::Offset lead) {
    const double h = s.Bottom(pole) - top;
    // A frame lower than the others keeps its caption a point smaller, clear of the cells.
    s.Box(x, top, w, h, s.Words(pole)).CaptionFont(h < 8 ? 6 : 7);
    s.Cells(Field(pole), Member(pole), count, s.XOf(pole) - lead.Dx, s.YOf(pole) - lead.Dy, count * 5.3, 4.5);
}

void ShareAndAmounts(BoundSheet& s, double left, int share, double bottom) {
    const double w = (BandW - left) / 5, y = s.Bottom(share) - Row,
                 h = (bottom > 0 ? bottom : s.Bottom(share)) - y;
    s.Percent(share, left, y, w, h, s.Words(share));
    for (int i = 0; i < 4; ++i)
        s.Amount(share + 1 + i, left + (i + 1) * w, y, w, h, s.Words(share + 1 + i), false);
}

void RowBox(BoundSheet& s, int k, double x, double w) {
    s.Text(k, x, s.Bottom(k) - Row, w, Row, s.Words.Words(k));
}

void BusinessRow(BoundSheet& s, const BusinessColumns& c, double top, int first, int row, double bottom) {
    const double end = bottom > 0 ? bottom : s.Bottom(first) + 2 * Row;
    s.Grey(0, top, c.No, end - top, QStringLiteral("%1.").arg(row)).Aligned(TAlignment::taCenter);
    CellRow(s, first, top, c.No, c.Split - c.No, 13, c.CellLead);
    CellRow(s, first + 1, top, c.Split, BandW - c.Split, 14, c.CellLead);
    RowBox(s, first + 2, c.No, c.Split - c.No);
    RowBox(s, first + 3, c.Split, BandW - c.Split);
    ShareAndAmounts(s, c.No, first + 4, bottom);
}

PageComponent& Declaration(BoundSheet& s, double y, const QString& head, double signH, const QString& sign) {
    s.Heading(y, head);
    s.GreyMemo(0, y + 5, BandW, 8, s.Words.Fixed("statement"), 7);
    return s.Box(0, y + 13, BandW, signH, sign);
}

void Office(BoundSheet& s, double y, const QString& head, int first) {
    s.Heading(y, head);
    s.GreyBox(0, y + 5, BandW, 18, s.Words(first));
    s.GreyBox(0, y + 23, BandW / 2, 12, s.Words(first + 1));
    s.GreyBox(BandW / 2, y + 23, BandW / 2, 12, s.Words(first + 2));
}

} // namespace pit5plan
