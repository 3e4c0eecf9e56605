#pragma once

// A report page as data: the sheet (title, margins, band), the footer, and every component
// of the page in drawing order: the static drawing of the official form (labels, memos,
// frames, grey bars, caption cells, empty numbered boxes) and the data components with
// the record member or position each shows. A later edition's page is a copy of the
// earlier page's description changed where the form differs (Find, Add).
//
// Places are millimetres on the band. The builders at the bottom make one component each;
// their modifiers (Named, Shade, Font, ...) return the component for chaining.

#include "QRPit.h"
#include "Report.h"

#include <QString>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

enum class PartKind : std::uint8_t {
    Label,
    Memo,
    Shape, // a frame, or a grey bar when shaded
    TextBox,
    CurrBox,
    IntBox,
    Cell,
    MemoBox,
    CheckBox,
    Month,
    Year,
    Date,
    Nip,
    Plotek,
};

// Where a data component's value comes from.
enum class Source : std::uint8_t {
    None,    // static: never filled
    Member,  // the record member named Member (text, text lines, box, date, month, year)
    Amount,  // GetValue(Pole) and PrintCheck(Pole)
    Percent, // GetValue(Pole) as "%.2n % ", empty for 0; a rate as typed (PageComponent::Rate)
    Count,   // the count of position Pole as decimal text when PrintCheck(Pole), else empty
};

// What a static text is among the kinds a form sets in one size throughout a page (a box's
// caption is the third: the box's CaptionSize).
enum class TextKind : std::uint8_t {
    Other,
    Heading,     // the grey head of a part
    SquareLabel, // the words of a check square, beside it
};

// How a member's text is written.
enum class Conversion : std::uint8_t {
    Default,  // upper-cased, except a NIP in cells, which is written as stored
    Upper,    // upper-cased
    AsStored, // as stored
    NoDashes, // as stored with every '-' taken out (a NIP in ten cells)
};

struct PageComponent {
    PartKind Kind = PartKind::Label;
    QString Name;
    ReportSize Place;
    QString Caption; // caption, label text, memo lines (with '\n'), cell caption
    TAlignment Align = TAlignment::taLeftJustify;
    THAlignment HAlign = THAlignment::haCenter;
    TVAlignment VAlign = TVAlignment::vaCenter;
    int FontSize = 0; // 0: the class's own (label and memo 8, boxes 12, cells 11)
    bool Bold = false;
    int CaptionSize = 0; // 0: 7
    bool CaptionBold = false;
    double CaptionWidth = 0; // mm from the box's left edge the caption's lines end within; 0: one line
    double CaptionLift = 0;  // mm the caption stands above its usual place in the box
    bool Shaded = false;     // grey when the print settings ask for shading
    bool WordWrap = false;
    bool OneLine = false; // a text box's value kept on one line, cut at the box when it fits no size
    TextKind Is = TextKind::Other;

    Source From = Source::None;
    QString Member;
    int Pole = 0;
    Conversion Conv = Conversion::Default;
    bool KeepsFont = false; // keeps its design font instead of the print font
    bool IntValue = true;
    bool PrintZL = false;
    bool PrintZero = true;
    int Cells = 0;        // cells of a Plotek
    double FirstLine = 0; // a list's first line below its place's top, when all its lines fit from there
    QString ZeroText;     // a percent of 0 shows this (empty: nothing)
    QString Unit = QStringLiteral(" % "); // what follows a percent's number
    bool Rate = false; // a rate: as typed, up to two decimals ("0,5", "19"), 0 too where its position prints

    bool IsData() const { return From != Source::None; }

    // The component with its member m set to v, for chaining.
    template <class M> PageComponent& With(M PageComponent::*m, std::type_identity_t<M> v) {
        this->*m = std::move(v);
        return *this;
    }
    PageComponent& Named(const QString& name) { return With(&PageComponent::Name, name); }
    PageComponent& Shade(bool shaded = true) { return With(&PageComponent::Shaded, shaded); }
    PageComponent& Font(int size, bool bold = false) {
        return With(&PageComponent::FontSize, size).With(&PageComponent::Bold, bold);
    }
    PageComponent& CaptionFont(int size, bool bold = false) {
        return With(&PageComponent::CaptionSize, size).With(&PageComponent::CaptionBold, bold);
    }
    // A box's caption broken at its blanks onto lines that end within `width` mm of the
    // box's left edge: beside what stands to its right rather than over it.
    PageComponent& CaptionWithin(double width) { return With(&PageComponent::CaptionWidth, width); }
    // A box's caption `mm` higher than its usual place: in a low box, clear of what stands
    // under it.
    PageComponent& CaptionRaised(double mm) { return With(&PageComponent::CaptionLift, mm); }
    PageComponent& Aligned(TAlignment align) { return With(&PageComponent::Align, align); }
    PageComponent& CellAligned(THAlignment h, TVAlignment v) {
        return With(&PageComponent::HAlign, h).With(&PageComponent::VAlign, v);
    }
    PageComponent& As(TextKind kind) { return With(&PageComponent::Is, kind); }
    PageComponent& Wrapped(bool wrap = true) { return With(&PageComponent::WordWrap, wrap); }
    PageComponent& Converted(Conversion conv) { return With(&PageComponent::Conv, conv); }
    PageComponent& KeepFont(bool keep = true) { return With(&PageComponent::KeepsFont, keep); }
    PageComponent& Decimals() { return With(&PageComponent::IntValue, false); }
    PageComponent& WithZL() { return With(&PageComponent::PrintZL, true); }
    PageComponent& NoZero() { return With(&PageComponent::PrintZero, false); }
    // A rate, written as typed with up to two decimals and followed by `unit`, printed where
    // its position prints, 0 included.
    PageComponent& AsRate(const QString& unit = {}) {
        return With(&PageComponent::Rate, true).With(&PageComponent::Unit, unit);
    }
    PageComponent& ZeroShows(const QString& text) { return With(&PageComponent::ZeroText, text); }
    // A list whose place reaches `top` above its first line: lines that do not fit from their
    // line may begin higher, up to there.
    PageComponent& RisesTo(double top) {
        if (top < Place.Top) {
            FirstLine += Place.Top - top;
            Place.Height += Place.Top - top;
            Place.Top = top;
        }
        return *this;
    }
    PageComponent& At(double left, double top, double width, double height) {
        Place = {left, top, width, height};
        return *this;
    }
};

struct FooterDescription {
    TFormularz Formularz = TFormularz::fmVat7;
    int PageNo = 1;
    QString Version;
    ReportSize Place{0, 0, 38.1, 6.1};
};

// How the amount boxes take their values.
enum class AmountFill : std::uint8_t {
    ValueThenCheck, // Value := GetValue(n), PrintZero := PrintCheck(n): a non-zero amount always prints
    CheckFirst,     // PrintZero := PrintCheck(n), Value := GetValue(n) only when printed, else 0
};

struct PageDescription {
    QString Title;
    PageMargins Margins;
    double BandWidth = 190;
    double BandHeight = 287;
    bool Duplex = false;
    std::optional<FooterDescription> Footer;
    AmountFill Amounts = AmountFill::ValueThenCheck;
    std::vector<PageComponent> Components;

    PageComponent& Add(PageComponent c) {
        Components.push_back(std::move(c));
        return Components.back();
    }
    // The component of that name; null when the page has none.
    PageComponent* Find(const QString& name);
    const PageComponent* Find(const QString& name) const;
};

// One component each, static ones first.
namespace page {

PageComponent Label(double x, double y, double w, double h, const QString& text);
PageComponent Memo(double x, double y, double w, double h, const QString& lines);
PageComponent Frame(double x, double y, double w, double h);
PageComponent Bar(double x, double y, double w, double h);                         // a shaded frame
PageComponent Box(double x, double y, double w, double h, const QString& caption); // a numbered box, empty
PageComponent Cell(double x, double y, double w, double h, const QString& caption);
PageComponent MemoBox(double x, double y, double w, double h, const QString& lines);
// A grey section head in bold over the place from y down h; its text keeps a little below
// the top, clear of the frame line of a box that ends there.
PageComponent Head(double x, double y, double w, double h, const QString& text, int size);

// Data components, named after their member or position unless renamed.
PageComponent Text(const QString& name, const QString& member, double x, double y, double w, double h,
                   const QString& caption);
PageComponent Amount(int pole, double x, double y, double w, double h, const QString& caption);
PageComponent IntAmount(int pole, double x, double y, double w, double h, const QString& caption);
PageComponent Percent(const QString& name, int pole, double x, double y, double w, double h,
                      const QString& caption);
PageComponent Count(const QString& name, int pole, double x, double y, double w, double h,
                    const QString& caption);
PageComponent Check(const QString& member, double x, double y); // named "F" + the member's position
PageComponent MonthCells(const QString& name, const QString& member, double x, double y, double w, double h);
PageComponent DateCells(const QString& name, const QString& member, double x, double y, double w, double h);
PageComponent NipCells(const QString& name, const QString& member, double x, double y, double w, double h);
PageComponent Plotek(const QString& name, const QString& member, int cells, double x, double y, double w,
                     double h);
PageComponent DataMemo(const QString& name, const QString& member, double x, double y, double w, double h);
PageComponent DataLabel(const QString& name, const QString& member, double x, double y, double w, double h);

} // namespace page
