/*
 * Turns a page description into report components, then refreshes them from the print settings and
 * the current record just before drawing. The constructor builds each component, hands it to the
 * report and keeps design/component pairs for the data and the shaded ones. At print time the
 * report's BeforePrint hook walks those pairs: shading, then fonts, then Fill, which a derived
 * class implements by writing values through SetText and SetAmount. Finished pages are joined into
 * one composite report for preview or printing.
 */
#include "ReportPage.h"

#include "CompositeReport.h"

namespace {

constexpr int StaticTextSize = 8;

// A size of 0 or less in the design means the caller's default. The family stays ReportFont's own
// until SetFonts replaces it on data components.
ReportFont FontOf(const PageComponent& d, int defaultSize) {
    ReportFont font;
    font.Size = d.FontSize > 0 ? d.FontSize : defaultSize;
    font.Bold = d.Bold;
    return font;
}

// The position a data component shows: its own, or the number of its member ("P37").
int PositionOf(const PageComponent& d) {
    // An explicit Pole wins. Otherwise "P37" gives 37, while a member such as "Pesel" fails the
    // number conversion and gives 0.
    if (d.Pole > 0 || d.From != Source::Member || !d.Member.startsWith(QLatin1Char('P')))
        return d.Pole;
    bool number = false;
    const int pole = d.Member.mid(1).toInt(&number);
    return number ? pole : 0;
}

// A box's caption, fonts and position from its design.
void DesignBox(TQRCustomBox& box, const PageComponent& d) {
    box.Caption = d.Caption;
    // A design without a caption size keeps the size the box was constructed with, whereas the
    // bold flag is overwritten in either case.
    box.CaptionFont.Size = d.CaptionSize > 0 ? d.CaptionSize : box.CaptionFont.Size;
    box.CaptionFont.Bold = d.CaptionBold;
    box.CaptionWidth = d.CaptionWidth;
    box.CaptionLift = d.CaptionLift;
    box.Pole = PositionOf(d);
    if (d.FontSize > 0)
        box.Font.Size = d.FontSize;
    box.Font.Bold = d.Bold;
}

// A label's or a memo's font and fill; a value's lines, never the form's own words, are fitted.
void DesignText(TQRTextPart& c, const PageComponent& d) {
    c.Font = FontOf(d, StaticTextSize);
    // Only fixed, unshaded text is transparent; Shade later sets the Color of the shaded ones.
    c.Transparent = !d.Shaded && !d.IsData();
    c.FitsLines = d.IsData();
    c.Pole = PositionOf(d);
}

// The class made for a kind is a contract: SetText and the page's member fill static_cast by the
// same Kind. The constructor uses the result without a null test, so a new PartKind needs its case
// here.
std::unique_ptr<TQRPrintable> Build(const PageComponent& d) {
    switch (d.Kind) {
    case PartKind::Label: {
        auto c = std::make_unique<TQRLabel>();
        c->Caption = d.Caption;
        DesignText(*c, d);
        c->Alignment = d.Align;
        c->WordWrap = d.WordWrap;
        return c;
    }
    case PartKind::Memo: {
        auto c = std::make_unique<TQRMemo>();
        c->Lines = d.Caption;
        DesignText(*c, d);
        c->FirstLine = d.FirstLine;
        return c;
    }
    case PartKind::Shape: {
        auto c = std::make_unique<TQRShape>();
        c->Brush.Clear = !d.Shaded;
        return c;
    }
    case PartKind::TextBox: {
        auto c = std::make_unique<TQRTextBox>();
        DesignBox(*c, d);
        c->TextAlignment = d.Align;
        c->OneLine = d.OneLine;
        return c;
    }
    case PartKind::CurrBox: {
        auto c = std::make_unique<TQRCurrBox>();
        DesignBox(*c, d);
        c->IntValue = d.IntValue;
        c->PrintZL = d.PrintZL;
        c->PrintZero = d.PrintZero;
        return c;
    }
    case PartKind::IntBox: {
        auto c = std::make_unique<TQRIntBox>();
        DesignBox(*c, d);
        c->PrintZL = d.PrintZL;
        c->PrintZero = d.PrintZero;
        return c;
    }
    case PartKind::Cell: {
        auto c = std::make_unique<TQRCell>();
        c->Caption = d.Caption;
        c->Font = FontOf(d, StaticTextSize);
        c->HorAlignment = d.HAlign;
        c->VertAlignment = d.VAlign;
        return c;
    }
    case PartKind::MemoBox: {
        auto c = std::make_unique<TQRMemoBox>();
        // An empty caption still gives one empty line, since split keeps empty parts.
        c->Lines = d.Caption.split(QLatin1Char('\n'));
        c->Font = FontOf(d, StaticTextSize);
        return c;
    }
    case PartKind::CheckBox:
        return std::make_unique<TQRCheckBox>();
    case PartKind::Month: {
        auto c = std::make_unique<TQRMonth>();
        c->PrintZero = d.PrintZero;
        return c;
    }
    case PartKind::Year:
        return std::make_unique<TQRYear>();
    case PartKind::Date:
        return std::make_unique<TQRDate>();
    case PartKind::Nip:
        return std::make_unique<TQRNIP>();
    case PartKind::Plotek: {
        auto c = std::make_unique<TQRPlotek>();
        c->SetIlosc(d.Cells);
        return c;
    }
    }
    return nullptr;
}

} // namespace

QString ReportUpper(const QString& text) {
    // Letter by letter, as the form's code page upper-cases: a letter without a capital
    // of its own (ß) stays as it is, and the text keeps its length.
    QString upper = text;
    for (QChar& c : upper)
        c = c.toUpper();
    return upper;
}

// The page keeps a reference to the description and pointers into its Components, so the
// description must outlive the page and that list must not change meanwhile. The component
// pointers stay valid as the report grows, because its vector moves only the owning unique_ptrs.
TReportPage::TReportPage(const PageDescription& description) : description_(description) {
    Report.ReportTitle = description.Title;
    Report.Margins = description.Margins;
    Report.BandWidth = description.BandWidth;
    Report.BandHeight = description.BandHeight;
    Report.Duplex = description.Duplex;
    for (const PageComponent& d : description.Components) {
        std::unique_ptr<TQRPrintable> built = Build(d);
        built->Name = d.Name;
        built->Size = d.Place;
        TQRPrintable& c = Report.Add(std::move(built));
        if (d.IsData())
            data_.push_back({&d, &c});
        if (d.Shaded)
            shaded_.push_back({&d, &c});
    }
    // Added last, the footer is drawn after the other components; being in neither list, it gets
    // no shading, print font or record value.
    if (description.Footer) {
        auto footer = std::make_unique<TQRPitFooter>();
        footer->SetFormularz(description.Footer->Formularz);
        footer->SetPageNo(description.Footer->PageNo);
        footer->Version = description.Footer->Version;
        footer->Size = description.Footer->Place;
        footer->Name = QStringLiteral("Footer");
        Report.Add(std::move(footer));
    }
    // Capturing this is sound because a page can be neither copied nor moved.
    Report.BeforePrint = [this] { ReportBeforePrint(); };
}

// Runs at every PrintPage, even on a pass that only counts pages, so changed settings or another
// current record show up without rebuilding the page.
void TReportPage::ReportBeforePrint() {
    Shade();
    SetFonts();
    Fill();
}

void TReportPage::Shade() {
    // With shading off the parts are still filled, in white, rather than made clear.
    const QColor colour = PrintShading ? ShadeColor : QColor(Qt::white);
    for (const Bound& b : shaded_) {
        if (auto* text = dynamic_cast<TQRTextPart*>(b.Component))
            text->Color = colour;
        else if (auto* pit = dynamic_cast<TQRCustomPit*>(b.Component))
            pit->Brush = ReportBrush{colour, false};
    }
}

void TReportPage::SetFonts() {
    for (const Bound& b : data_) {
        // These components keep the font from their design. For the others the print settings
        // override the designed family and size, but bold survives.
        if (b.Design->KeepsFont || b.Design->Kind == PartKind::CheckBox)
            continue;
        ReportFont* font = nullptr;
        if (auto* pit = dynamic_cast<TQRCustomPit*>(b.Component))
            font = &pit->Font;
        else if (auto* text = dynamic_cast<TQRTextPart*>(b.Component))
            font = &text->Font;
        if (font) {
            font->Name = PrintFontName;
            font->Size = PrintFontSize;
        }
    }
}

void TReportPage::SetText(const Bound& b, const QString& text) {
    const PageComponent& d = *b.Design;
    // Default conversion means upper case for record members, except in a Nip component: "Łódź"
    // becomes "ŁÓDŹ". Text from a percent or count is not upper-cased even if the design asks for
    // Upper, while NoDashes applies whatever the source.
    const bool upper =
        d.From == Source::Member &&
        (d.Conv == Conversion::Upper || (d.Conv == Conversion::Default && d.Kind != PartKind::Nip));
    const QString shown = upper                            ? ReportUpper(text)
                          : d.Conv == Conversion::NoDashes ? RemoveDashes(text)
                                                           : text;
    switch (d.Kind) {
    case PartKind::TextBox:
        static_cast<TQRTextBox*>(b.Component)->Text = shown;
        break;
    case PartKind::Nip:
        static_cast<TQRNIP*>(b.Component)->NIP = shown;
        break;
    case PartKind::Plotek:
        static_cast<TQRPlotek*>(b.Component)->Text = shown;
        break;
    case PartKind::Label:
        static_cast<TQRLabel*>(b.Component)->Caption = shown;
        break;
    case PartKind::Memo:
        static_cast<TQRMemo*>(b.Component)->Lines = shown;
        break;
    case PartKind::Cell:
        static_cast<TQRCell*>(b.Component)->Caption = shown;
        break;
    // Text sent to a kind not listed above is dropped.
    default:
        break;
    }
}

void TReportPage::SetAmount(const Bound& b, AmountFill fill, Currency value, bool printCheck) {
    // With CheckFirst, a value of 12 whose printCheck is false is replaced by a default Currency;
    // with another fill the 12 stays and only PrintZero is turned off.
    const Currency shown = fill == AmountFill::CheckFirst && !printCheck ? Currency() : value;
    if (auto* box = dynamic_cast<TQRAmountBox*>(b.Component)) {
        box->Value = shown;
        // Replaces the PrintZero that Build took from the design, so the record's check decides at
        // each fill.
        box->PrintZero = printCheck;
    }
}

namespace {

// A TQuickRep cannot be copied, as it owns its components through unique_ptrs, so the composite
// works on the pages' own reports and the pages must live until it is done. Their order in the
// vector is the order they are added.
TQRCompositeReport Composite(const QString& title, const ReportPages& pages) {
    TQRCompositeReport report(title);
    for (const auto& page : pages)
        report.Add(page->Report);
    return report;
}

} // namespace

void PreviewPages(const QString& title, const ReportPages& pages) {
    Composite(title, pages).Preview();
}

void PrintPages(const QString& title, const ReportPages& pages, QPrinter& printer) {
    Composite(title, pages).Print(printer);
}
