// Every report page reads like the official form: every part on the band, no box drawn
// over another (the footer included), no head or note over a box, and every caption and
// one-line text as wide as its place allows. Checked on the page descriptions of every
// page that is built, with the widths of the texts measured in the fonts the page prints
// them in.
//
// Then on the drawing itself: each page filled with a distinct value in every field and
// drawn on a recording canvas that measures in the fonts of the page. Nothing drawn leaves
// the sheet's band; no value's line (a character in a cell: its letter) touches the
// letters of a caption, its own or another's; a numbered box holds its caption and one
// line of its value; every text, check square and comb keeps 0.3 mm clear of every line
// it does not sit on (a comb's letters sit on its own base line and clear of its own ticks),
// every check square as far from every text and every other square, and no numbered
// position's caption is printed smaller than can be read. Every label and memo of the form's
// words is drawn whole; the heads of one level, the captions of one row and the words of the
// squares each keep one size on a page; every text's letters keep 5 mm from the sheet's top
// and bottom edges; the footer keeps clear of every frame; a frame standing on another ends
// at its sides or clear of them.
//
// Last, each page filled with every value at its largest: every value drawn whole inside its
// box and clear of every other text; in Polish capitals, whose accents rise above their line,
// no value's letters touch a caption. And each page drawn in the print fonts above the
// default (12 pt, and 15 pt, the largest the font dialog takes): every value of a box or a
// comb printed whole, none over a caption, every comb's letters between its cell's ticks.

#include "PageTesting.h"
#include "RecordingCanvas.h"
#include "records/CurrentRecords.h"
#include "support/CaseName.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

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
            // A part may lie whole inside a box or frame that holds it; boxes never nest, but
            // a frame may hold boxes (the cells of a position).
            const auto inside = [&](std::size_t outer, const QRectF& o, std::size_t inner, const QRectF& in) {
                return Holds(parts[outer].Kind) &&
                       (!IsBox(parts[inner].Kind) || parts[outer].Kind == PartKind::Shape) &&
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

// ---- The drawing of a filled page ----

// The band every page keeps on its A4 sheet, in mm from the paper's top-left corner: the
// 10 mm side margins of the forms, and 5 mm from the top and bottom edges, inside what
// printers leave unprinted at the edge.
constexpr double SheetLeft = 10;
constexpr double SheetRight = TQuickRep::PaperWidth - 10;
constexpr double SheetTop = 5;
constexpr double SheetBottom = TQuickRep::PaperHeight - 5;

constexpr int PxPerMm = 10; // the recording canvas draws at 254 dpi
constexpr int Touch = 1;    // px: the nearness that counts as touching
constexpr int Clear = 3;    // px: the room a text, square or comb keeps from a line, 0.3 mm

// The faults a drawing check finds.
enum class Fault : std::uint8_t {
    OutsideBand,      // drawn outside the sheet's band
    ValueOverCaption, // a value's letters over a caption's
    RowTooLow,        // a numbered box lower than its caption and one line of its value
    TextOnFrameLine,  // a frame line or rule through or near a text
    SquareOverText,   // a check square over or near a text or another square
    SquareOnLine,     // a frame line or rule through or near a check square
    CombOnLine,       // a frame line or rule through or near a comb's base line or ticks
    LetterOnTick,     // a comb's letter on a tick of its own cells
    SmallCaption,     // a numbered position's caption below the smallest readable size
    MixedSizes,       // texts of one kind (heads, captions, square labels) in two sizes on a page
    FooterOnLine,     // the footer's frame on or near a line of another part
    FrameShort,       // a frame standing on another, its side a little off the other's
    TextCut,          // a label or memo of the form's words drawn without some of them
};

const char* FaultName(Fault f) {
    switch (f) {
    case Fault::OutsideBand:
        return "outside the band";
    case Fault::ValueOverCaption:
        return "value over caption";
    case Fault::RowTooLow:
        return "row too low";
    case Fault::TextOnFrameLine:
        return "text on a frame line";
    case Fault::SquareOverText:
        return "square at a text or square";
    case Fault::SquareOnLine:
        return "square on a frame line";
    case Fault::CombOnLine:
        return "comb on a frame line";
    case Fault::LetterOnTick:
        return "letter on its cell's tick";
    case Fault::SmallCaption:
        return "caption too small";
    case Fault::MixedSizes:
        return "one kind of text in two sizes";
    case Fault::FooterOnLine:
        return "footer on a frame line";
    case Fault::TextCut:
        return "text cut";
    case Fault::FrameShort:
        return "frame short of the frame it stands on";
    }
    return "";
}

// Faults of pages that still wait for their fix: the page, the fault and the part found at
// fault (its name, or the beginning of its text; "*" for every part of the page). A fault listed here that no
// longer occurs fails too: take it off the list with the fix.
struct KnownFault {
    const char* Page;
    Fault Kind;
    const char* Part;
};
const std::vector<KnownFault> KnownLayoutFaults = {};

enum class Role : std::uint8_t { Caption, Value, Footer };

// The kinds of text a form sets in one size throughout a page.
enum class Kind : std::uint8_t { None, Heading, Caption, SquareLabel };

struct PlacedText {
    QRect Ink;
    QRect Line;
    QRect Room; // a value's: its line, or the ink of a character in its cell
    QString Text;
    std::size_t Part;
    Role Is;
    int Size; // pt
    Kind Of = Kind::None;
};
struct PlacedRule {
    QLine Line;
    std::size_t Part;
};
struct PlacedSquare {
    QRect Rect;
    std::size_t Part;
};

struct Drawing {
    std::vector<PlacedText> Texts;
    std::vector<PlacedRule> Rules;
    std::vector<PlacedSquare> Squares;
    std::vector<PlacedSquare> Frames; // every framed rectangle but the squares, the footer's included
    std::vector<std::pair<QRect, std::size_t>> Extents; // everything drawn, fills included
};

bool IsComb(PartKind k) {
    return k == PartKind::Month || k == PartKind::Year || k == PartKind::Date || k == PartKind::Nip ||
           k == PartKind::Plotek;
}

// What the texts of a part are: a box's caption (its lines, the first texts it draws) and
// its value, a static text's caption, a filled label's, memo's or cell's value. `caption` is
// what a box's caption has left to draw: a line drawn from its beginning takes it off.
Role RoleOf(const PageComponent* d, const QString& text, QString& caption) {
    if (!d)
        return Role::Footer;
    if (d->Kind == PartKind::TextBox || d->Kind == PartKind::CurrBox || d->Kind == PartKind::IntBox) {
        if (text.isEmpty() || !caption.startsWith(text)) {
            caption.clear();
            return Role::Value;
        }
        caption = caption.mid(text.size()).trimmed();
        return Role::Caption;
    }
    if (IsComb(d->Kind))
        return Role::Value;
    return d->IsData() ? Role::Value : Role::Caption;
}

// The kind of a part's text: a box's caption, a head, a square's words.
Kind KindOf(const PageComponent* d, Role role) {
    if (!d || role != Role::Caption)
        return Kind::None;
    if (d->Kind == PartKind::TextBox || d->Kind == PartKind::CurrBox || d->Kind == PartKind::IntBox)
        return Kind::Caption;
    if (d->Is == TextKind::Heading)
        return Kind::Heading;
    if (d->Is == TextKind::SquareLabel)
        return Kind::SquareLabel;
    return Kind::None;
}

// The page drawn part by part, as its report draws it, each thing drawn kept with its part;
// `filled` may change the components' values after the page has filled them.
Drawing Draw(TReportPage& page, const std::function<void()>& filled = {}) {
    const PageDescription& d = page.Description();
    const auto& built = page.Report.Components();
    const PageMargins& m = page.Report.Margins;
    page.ReportBeforePrint();
    if (filled)
        filled();
    MeasuringCanvas canvas;
    Drawing out;
    for (std::size_t i = 0; i < built.size(); ++i) {
        const PageComponent* design = i < d.Components.size() ? &d.Components[i] : nullptr; // the footer last
        const std::size_t texts = canvas.Texts.size(), lines = canvas.Lines.size(),
                          rects = canvas.Rects.size();
        built[i]->PrintFill(canvas, m.Left, m.Top);
        built[i]->PrintDrawing(canvas, m.Left, m.Top);
        const bool square = design && design->Kind == PartKind::CheckBox;
        QString caption = design ? design->Caption : QString();
        for (std::size_t k = texts; k < canvas.Texts.size(); ++k) {
            const DrawnText& t = canvas.Texts[k];
            if (t.Text.trimmed().isEmpty())
                continue;
            const QRect line = MeasuringCanvas::LineBox(t);
            const QRect ink = MeasuringCanvas::InkBox(t);
            const bool cell = design && IsComb(design->Kind);
            const Role role = RoleOf(design, t.Text, caption);
            out.Texts.push_back(
                {ink, line, cell ? ink : line, t.Text, i, role, t.Font.Size, KindOf(design, role)});
            out.Extents.emplace_back(line, i);
        }
        for (std::size_t k = lines; k < canvas.Lines.size(); ++k) {
            const DrawnLine& l = canvas.Lines[k];
            const QLine line(l.X1, l.Y1, l.X2, l.Y2);
            if (!square)
                out.Rules.push_back({line, i});
            out.Extents.emplace_back(QRect(QPoint(std::min(l.X1, l.X2), std::min(l.Y1, l.Y2)),
                                           QPoint(std::max(l.X1, l.X2), std::max(l.Y1, l.Y2))),
                                     i);
        }
        for (std::size_t k = rects; k < canvas.Rects.size(); ++k) {
            const DrawnRect& r = canvas.Rects[k];
            const QRect rect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom));
            out.Extents.emplace_back(rect, i);
            if (!r.Framed)
                continue;
            if (square) {
                out.Squares.push_back({rect, i});
                continue;
            }
            out.Frames.push_back({rect, i});
            out.Rules.push_back({QLine(r.Left, r.Top, r.Right, r.Top), i});
            out.Rules.push_back({QLine(r.Left, r.Bottom, r.Right, r.Bottom), i});
            out.Rules.push_back({QLine(r.Left, r.Top, r.Left, r.Bottom), i});
            out.Rules.push_back({QLine(r.Right, r.Top, r.Right, r.Bottom), i});
        }
    }
    return out;
}

// A horizontal or vertical line that runs through the place or passes within `room` of it.
bool Near(const QLine& l, const QRect& place, int room) {
    const QRect around = place.adjusted(-room, -room, room, room);
    const QRect extent(QPoint(std::min(l.x1(), l.x2()), std::min(l.y1(), l.y2())),
                       QPoint(std::max(l.x1(), l.x2()), std::max(l.y1(), l.y2())));
    return around.intersects(extent);
}

// Two places (a text's line or letters, a square) that overlap or touch.
bool Touches(const QRect& a, const QRect& b) {
    return a.adjusted(-Touch, -Touch, Touch, Touch).intersects(b);
}

// The letters of combs that stand on a tick of their own cells, each with the tick's place:
// a comb's letter stands on its base line, between its cell's ticks.
std::vector<std::pair<const PlacedText*, QRect>> LettersOnTicks(const Drawing& d,
                                                                const std::vector<PageComponent>& parts) {
    std::vector<std::pair<const PlacedText*, QRect>> found;
    for (const PlacedText& t : d.Texts) {
        if (t.Part >= parts.size() || !IsComb(parts[t.Part].Kind))
            continue;
        for (const PlacedRule& r : d.Rules) {
            const QRect tick = QRect(r.Line.p1(), r.Line.p2()).normalized();
            if (r.Part == t.Part && r.Line.x1() == r.Line.x2() && Touches(t.Ink, tick)) {
                found.emplace_back(&t, tick);
                break;
            }
        }
    }
    return found;
}

struct Finding {
    Fault Kind;
    std::string Part;
    std::string Detail;
};

// A page filled (with a distinct value in every field, or with every value at its largest)
// and drawn.
template <bool Largest> class FilledPageTest : public ::testing::TestWithParam<PageCase> {
protected:
    void SetUp() override {
        page_ = this->GetParam().Make();
        if constexpr (Largest)
            this->GetParam().FillLargest(*page_);
        else
            this->GetParam().FillDistinct(*page_);
        drawing_ = Draw(*page_);
    }

    const PageDescription& Description() const { return page_->Description(); }
    const Drawing& Drawn() const { return drawing_; }
    const TReportPage& Page() const { return *page_; }

    // A part by the name the page gives it, or the beginning of its text.
    std::string PartName(std::size_t i) const {
        const auto& parts = Description().Components;
        if (i >= parts.size())
            return "Footer";
        const PageComponent& c = parts[i];
        if (!c.Name.isEmpty())
            return c.Name.toStdString();
        return c.Caption.simplified().left(30).toStdString();
    }

private:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
    std::unique_ptr<TReportPage> page_;
    Drawing drawing_;
};

class PageDrawingTest : public FilledPageTest<false> {
protected:
    void Found(Fault kind, std::size_t part, const std::string& detail) {
        const Finding f{kind, PartName(part), detail};
        if (std::none_of(findings_.begin(), findings_.end(), [&](const Finding& g) {
                return std::tie(g.Kind, g.Part, g.Detail) == std::tie(f.Kind, f.Part, f.Detail);
            }))
            findings_.push_back(f);
    }

    // Every finding fails unless the page's known faults list it; a known fault of the
    // kind that was not found fails as well.
    void Judge(Fault kind) {
        const std::string page = GetParam().Name;
        std::set<std::string> known;
        for (const KnownFault& k : KnownLayoutFaults)
            if (page == k.Page && k.Kind == kind)
                known.insert(k.Part);
        const bool any = known.contains("*"); // every part of the page
        std::set<std::string> seen;
        for (const Finding& f : findings_) {
            if (f.Kind != kind)
                continue;
            if (any || known.contains(f.Part)) {
                seen.insert(any ? "*" : f.Part);
                continue;
            }
            ADD_FAILURE() << page << ": " << FaultName(kind) << ": " << f.Part << ": " << f.Detail;
        }
        for (const std::string& k : known)
            EXPECT_TRUE(seen.contains(k)) << page << ": " << FaultName(kind) << ": " << k
                                          << " is listed as a known fault but no longer occurs";
    }

private:
    std::vector<Finding> findings_;
};

std::string Quoted(const QString& text) {
    return '"' + text.left(40).toStdString() + '"';
}

std::string Mm(const QRect& r) {
    std::ostringstream os;
    os << '(' << r.left() / double(PxPerMm) << ", " << r.top() / double(PxPerMm) << ") - ("
       << (r.right() + 1) / double(PxPerMm) << ", " << (r.bottom() + 1) / double(PxPerMm) << ") mm";
    return os.str();
}

TEST_P(PageDrawingTest, EverythingDrawnLiesInsideTheSheetsBand) {
    const PageMargins& m = Page().Report.Margins;
    const PageDescription& d = Description();
    const QRectF bandMm =
        QRectF(m.Left, m.Top, d.BandWidth, d.BandHeight)
            .intersected(QRectF(QPointF(SheetLeft, SheetTop), QPointF(SheetRight, SheetBottom)));
    const QRect band(QPoint(static_cast<int>(bandMm.left() * PxPerMm) - Touch,
                            static_cast<int>(bandMm.top() * PxPerMm) - Touch),
                     QPoint(static_cast<int>(bandMm.right() * PxPerMm) + Touch,
                            static_cast<int>(bandMm.bottom() * PxPerMm) + Touch));
    for (const auto& [extent, part] : Drawn().Extents)
        if (!band.contains(extent))
            Found(Fault::OutsideBand, part, "drawn at " + Mm(extent) + ", the band is " + Mm(band));
    // A text's letters keep the whole 5 mm from the sheet's top and bottom edges, to the last
    // tenth, where printers leave the paper unprinted; at the sides a letter may reach a
    // pixel past the band's edge it is set at.
    const int top = static_cast<int>(SheetTop * PxPerMm), bottom = static_cast<int>(SheetBottom * PxPerMm);
    for (const PlacedText& t : Drawn().Texts)
        if (t.Ink.top() < top || t.Ink.bottom() >= bottom)
            Found(Fault::OutsideBand, t.Part,
                  Quoted(t.Text) + " at " + Mm(t.Ink) + ", less than 5 mm from the sheet's edge");
    Judge(Fault::OutsideBand);
}

TEST_P(PageDrawingTest, NoValueOverACaption) {
    const Drawing& d = Drawn();
    for (const PlacedText& v : d.Texts) {
        if (v.Is != Role::Value)
            continue;
        for (const PlacedText& c : d.Texts)
            if (c.Is == Role::Caption && Touches(v.Room, c.Ink))
                Found(Fault::ValueOverCaption, v.Part,
                      Quoted(v.Text) + " over " + Quoted(c.Text) + " of " + PartName(c.Part));
    }
    Judge(Fault::ValueOverCaption);
}

TEST_P(PageDrawingTest, EveryNumberedBoxHoldsItsCaptionAndALineOfItsValue) {
    const auto& built = Page().Report.Components();
    const auto& parts = Description().Components;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto* box = dynamic_cast<const TQRCustomBox*>(built[i].get());
        if (!box || !parts[i].IsData() || box->Caption.isEmpty())
            continue;
        const int need =
            MeasuringCanvas::LineHeight(box->CaptionFont) + MeasuringCanvas::LineHeight(box->Font);
        const int height = static_cast<int>(parts[i].Place.Height * PxPerMm + 0.5);
        if (height < need)
            Found(Fault::RowTooLow, i,
                  "height " + std::to_string(height / double(PxPerMm)) +
                      " mm, its caption and a line of its "
                      "value take " +
                      std::to_string(need / double(PxPerMm)) + " mm");
    }
    Judge(Fault::RowTooLow);
}

TEST_P(PageDrawingTest, EveryTextClearOfTheLines) {
    const Drawing& d = Drawn();
    const auto& parts = Description().Components;
    for (const PlacedText& t : d.Texts) {
        // A comb's letters stand on its base line between its ticks.
        const bool comb = t.Part < parts.size() && IsComb(parts[t.Part].Kind);
        for (const PlacedRule& r : d.Rules)
            if (!(comb && r.Part == t.Part) && Near(r.Line, t.Ink, Clear)) {
                Found(Fault::TextOnFrameLine, t.Part,
                      Quoted(t.Text) + " at " + Mm(t.Ink) + " on a line of " + PartName(r.Part) + " at " +
                          Mm(QRect(r.Line.p1(), r.Line.p2()).normalized()));
                break;
            }
    }
    Judge(Fault::TextOnFrameLine);
}

TEST_P(PageDrawingTest, EveryCombClearOfOtherLines) {
    const Drawing& d = Drawn();
    const auto& parts = Description().Components;
    std::map<std::size_t, QRect> combs; // each comb's base line and ticks
    for (const PlacedRule& r : d.Rules)
        if (r.Part < parts.size() && IsComb(parts[r.Part].Kind))
            combs[r.Part] |= QRect(r.Line.p1(), r.Line.p2()).normalized();
    for (const auto& [part, comb] : combs)
        for (const PlacedRule& r : d.Rules)
            if (r.Part != part && Near(r.Line, comb, Clear)) {
                Found(Fault::CombOnLine, part,
                      "at " + Mm(comb) + " on a line of " + PartName(r.Part) + " at " +
                          Mm(QRect(r.Line.p1(), r.Line.p2()).normalized()));
                break;
            }
    Judge(Fault::CombOnLine);
}

TEST_P(PageDrawingTest, EveryCombLetterInsideItsCell) {
    for (const auto& [letter, tick] : LettersOnTicks(Drawn(), Description().Components))
        Found(Fault::LetterOnTick, letter->Part,
              Quoted(letter->Text) + " at " + Mm(letter->Ink) + " on the tick at " + Mm(tick));
    Judge(Fault::LetterOnTick);
}

TEST_P(PageDrawingTest, NoCheckSquareOverACaptionOrAFrameLine) {
    const Drawing& d = Drawn();
    for (const PlacedSquare& s : d.Squares) {
        const QRect around = s.Rect.adjusted(-Clear, -Clear, Clear, Clear);
        for (const PlacedText& c : d.Texts)
            if (around.intersects(c.Ink))
                Found(Fault::SquareOverText, s.Part, "at " + Quoted(c.Text) + " of " + PartName(c.Part));
        for (const PlacedSquare& other : d.Squares)
            if (other.Part != s.Part && around.intersects(other.Rect))
                Found(Fault::SquareOverText, s.Part, "at the square " + PartName(other.Part));
        for (const PlacedRule& r : d.Rules)
            if (Near(r.Line, s.Rect, Clear))
                Found(Fault::SquareOnLine, s.Part,
                      "at " + Mm(s.Rect) + " on a line of " + PartName(r.Part) + " at " +
                          Mm(QRect(r.Line.p1(), r.Line.p2()).normalized()));
    }
    Judge(Fault::SquareOverText);
    Judge(Fault::SquareOnLine);
}

TEST_P(PageDrawingTest, EveryTextOfTheFormDrawnWhole) {
    // A label or memo of the form's own words prints all of them: a line its place has no
    // room for is lost from the page.
    const auto& parts = Description().Components;
    std::map<std::size_t, QString> drawn;
    for (const PlacedText& t : Drawn().Texts)
        drawn[t.Part] += t.Text;
    const auto letters = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const PageComponent& c = parts[i];
        if (c.IsData() || c.Caption.isEmpty() || (c.Kind != PartKind::Label && c.Kind != PartKind::Memo))
            continue;
        if (letters(drawn[i]) != letters(c.Caption))
            Found(Fault::TextCut, i,
                  "drew " + Quoted(drawn[i].right(40)) + " of " + Quoted(c.Caption.right(40)));
    }
    Judge(Fault::TextCut);
}

TEST_P(PageDrawingTest, EveryNumberedCaptionReadable) {
    // A position's caption, drawn by its box or frame, begins with its number ("25. Cel ...");
    // 6 pt is the least a printed form's captions are read at.
    constexpr int LeastCaptionPt = 6;
    static const QRegularExpression numbered(QStringLiteral("^\\d+\\.\\s"));
    const auto& parts = Description().Components;
    for (const PlacedText& t : Drawn().Texts)
        if (t.Is == Role::Caption && t.Part < parts.size() && Holds(parts[t.Part].Kind) &&
            numbered.match(t.Text).hasMatch() && t.Size < LeastCaptionPt)
            Found(Fault::SmallCaption, t.Part, Quoted(t.Text) + " at " + std::to_string(t.Size) + " pt");
    Judge(Fault::SmallCaption);
}

TEST_P(PageDrawingTest, OneSizeForEachKindOfText) {
    // Texts of one kind in one size: the heads of parts of one level and as many lines
    // throughout the page ("B." beside "C.", "B.1." beside "C.2."), the words of every check square on the
    // page, the captions of the boxes of one row. A text set smaller than its kind beside it reads as of less
    // weight, or as a fault of print.
    static const QRegularExpression mark(QStringLiteral("^[A-Z](\\.\\d+)*\\.\\s"));
    const auto& parts = Description().Components;
    // Each text's kind and the group of its kind it keeps its size with.
    std::map<std::tuple<Kind, int, int>, std::map<int, std::vector<const PlacedText*>>> groups;
    for (const PlacedText& t : Drawn().Texts) {
        std::pair<int, int> group{0, 0};
        if (t.Of == Kind::None)
            continue;
        if (t.Of == Kind::Heading) {
            const QRegularExpressionMatch m = mark.match(parts[t.Part].Caption);
            group.first = m.hasMatch() ? static_cast<int>(m.captured(0).count(QLatin1Char('.'))) : 0;
            // A head of two lines keeps a size of its own.
            group.second =
                static_cast<int>(std::count_if(Drawn().Texts.begin(), Drawn().Texts.end(),
                                               [&](const PlacedText& u) { return u.Part == t.Part; }));
        } else if (t.Of == Kind::Caption) {
            const ReportSize& p = parts[t.Part].Place;
            group = {static_cast<int>(p.Top * PxPerMm + 0.5),
                     static_cast<int>((p.Top + p.Height) * PxPerMm + 0.5)};
        }
        groups[{t.Of, group.first, group.second}][t.Size].push_back(&t);
    }
    for (const auto& [group, bySize] : groups) {
        // The size most of the group's texts take is the group's; every other is a fault.
        const auto most = std::max_element(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) {
            return a.second.size() < b.second.size();
        });
        for (const auto& [size, texts] : bySize)
            if (size != most->first)
                for (const PlacedText* t : texts)
                    Found(Fault::MixedSizes, t->Part,
                          Quoted(t->Text) + " at " + std::to_string(size) + " pt, its kind beside it at " +
                              std::to_string(most->first) + " pt");
    }
    Judge(Fault::MixedSizes);
}

TEST_P(PageDrawingTest, FooterClearOfTheFrames) {
    const Drawing& d = Drawn();
    const std::size_t footer = Description().Components.size();
    for (const PlacedSquare& f : d.Frames) {
        if (f.Part != footer)
            continue;
        for (const PlacedRule& r : d.Rules)
            if (r.Part != footer && Near(r.Line, f.Rect, Clear))
                Found(Fault::FooterOnLine, footer,
                      "at " + Mm(f.Rect) + " on a line of " + PartName(r.Part) + " at " +
                          Mm(QRect(r.Line.p1(), r.Line.p2()).normalized()));
    }
    Judge(Fault::FooterOnLine);
}

TEST_P(PageDrawingTest, EveryFrameStandingOnAnotherEndsWhereItEnds) {
    // A frame standing on another's line ends at the same sides or a millimetre clear of
    // them: a side a little short of the other's reads as a frame that stops short.
    constexpr int LeastOffset = 10; // px, 1 mm
    const Drawing& d = Drawn();
    for (const PlacedSquare& below : d.Frames)
        for (const PlacedSquare& above : d.Frames) {
            const int common = std::min(above.Rect.right(), below.Rect.right()) -
                               std::max(above.Rect.left(), below.Rect.left());
            if (above.Part == below.Part || common <= LeastOffset ||
                std::abs(below.Rect.top() - above.Rect.bottom()) > Touch)
                continue;
            for (const auto& [b, a] : {std::pair{below.Rect.left(), above.Rect.left()},
                                       std::pair{below.Rect.right(), above.Rect.right()}})
                if (std::abs(b - a) > Touch && std::abs(b - a) < LeastOffset)
                    Found(Fault::FrameShort, below.Part,
                          "at " + Mm(below.Rect) + ", its side " +
                              std::to_string(std::abs(b - a) / double(PxPerMm)) + " mm off the side of " +
                              PartName(above.Part) + " at " + Mm(above.Rect));
        }
    Judge(Fault::FrameShort);
}

// Each page filled with every value at its largest: every value's letters stay inside its
// own box (a comb's inside its cells, a list's inside its lines' place) and clear of the
// letters of every other text on the page, values and the form's own texts alike.
class PageLargestTest : public FilledPageTest<true> {
protected:
    // A part's place on the paper in device pixels.
    QRect Place(std::size_t part) const {
        const PageMargins& m = Page().Report.Margins;
        const ReportSize& p = Description().Components[part].Place;
        const auto px = [](double mm) { return static_cast<int>(mm * PxPerMm); };
        return QRect(QPoint(px(m.Left + p.Left), px(m.Top + p.Top)),
                     QPoint(px(m.Left + p.Left + p.Width), px(m.Top + p.Top + p.Height)));
    }
};

TEST_P(PageLargestTest, EveryValueWholeInItsBoxAndClearOfEveryOtherText) {
    const Drawing& d = Drawn();
    const std::string page = GetParam().Name;
    for (const PlacedText& v : d.Texts) {
        if (v.Is != Role::Value)
            continue;
        const QRect room = Place(v.Part).adjusted(-Touch, -Touch, Touch, Touch);
        EXPECT_TRUE(room.contains(v.Ink)) << page << ": " << PartName(v.Part) << ": " << Quoted(v.Text)
                                          << " at " << Mm(v.Ink) << " outside its box at " << Mm(room);
        for (const PlacedText& t : d.Texts)
            if (&t != &v && (t.Part != v.Part || t.Is != Role::Value) && v.Ink.intersects(t.Ink))
                ADD_FAILURE() << page << ": " << PartName(v.Part) << ": " << Quoted(v.Text) << " at "
                              << Mm(v.Ink) << " over " << Quoted(t.Text) << " of " << PartName(t.Part)
                              << " at " << Mm(t.Ink);
    }
}

// ---- Every print font the font dialog offers ----

// The values the print font sets: the value boxes and every kind of comb.
bool SetInPrintFont(PartKind k) {
    return k == PartKind::TextBox || k == PartKind::CurrBox || k == PartKind::IntBox || IsComb(k);
}

// Each page filled with a distinct value in every field and drawn in a print font larger
// than the default, as the font dialog lets the clerk choose: every value of a box or a comb
// printed whole, none of its letters over a caption, a comb's letters inside their cells.
class PagePrintSizeTest : public ::testing::TestWithParam<std::tuple<PageCase, int>> {
protected:
    void SetUp() override {
        PrintFontSize = std::get<1>(GetParam());
        page_ = std::get<0>(GetParam()).Make();
        expected_ = std::get<0>(GetParam()).FillDistinct(*page_);
        drawing_ = Draw(*page_);
    }
    std::string Where(std::size_t part) const {
        return std::get<0>(GetParam()).Name + " at " + std::to_string(PrintFontSize) +
               " pt: " + Description().Components[part].Name.toStdString();
    }
    const PageDescription& Description() const { return page_->Description(); }

    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
    std::unique_ptr<TReportPage> page_;
    std::vector<ExpectedText> expected_;
    Drawing drawing_;
};

TEST_P(PagePrintSizeTest, EveryValuePrintedWhole) {
    const auto& parts = Description().Components;
    for (const ExpectedText& e : expected_) {
        const auto part = std::find_if(parts.begin(), parts.end(), [&](const PageComponent& c) {
            return c.Name == e.Component && c.Place.Left == e.Place.Left && c.Place.Top == e.Place.Top;
        });
        ASSERT_NE(part, parts.end()) << e.Component.toStdString();
        if (!SetInPrintFont(part->Kind))
            continue;
        const auto i = static_cast<std::size_t>(part - parts.begin());
        QString drawn;
        for (const PlacedText& t : drawing_.Texts)
            if (t.Part == i && t.Is == Role::Value)
                drawn += t.Text;
        drawn.remove(QLatin1Char(' '));
        EXPECT_TRUE(drawn.contains(QString(e.Text).remove(QLatin1Char(' '))))
            << Where(i) << ": \"" << e.Text.toStdString() << "\" drawn as \"" << drawn.toStdString() << '"';
    }
}

TEST_P(PagePrintSizeTest, NoValueOverACaption) {
    const auto& parts = Description().Components;
    for (const PlacedText& v : drawing_.Texts) {
        if (v.Is != Role::Value || v.Part >= parts.size() || !SetInPrintFont(parts[v.Part].Kind))
            continue;
        for (const PlacedText& c : drawing_.Texts)
            if (c.Is == Role::Caption && Touches(v.Ink, c.Ink))
                ADD_FAILURE() << Where(v.Part) << ": " << Quoted(v.Text) << " at " << Mm(v.Ink) << " over "
                              << Quoted(c.Text) << " at " << Mm(c.Ink);
    }
}

TEST_P(PagePrintSizeTest, EveryCombLetterInsideItsCell) {
    for (const auto& [letter, tick] : LettersOnTicks(drawing_, Description().Components))
        ADD_FAILURE() << Where(letter->Part) << ": " << Quoted(letter->Text) << " at " << Mm(letter->Ink)
                      << " on the tick at " << Mm(tick);
}

// A row of cells that holds a register's number (a NIP, a REGON, a PESEL), digits alone: the
// frame it stands in names the number.
bool HoldsDigits(const std::vector<PageComponent>& parts, const PageComponent& cells) {
    static const QRegularExpression number(
        QStringLiteral("\\b(NIP|REGON|PESEL)\\b(?!-)|Identyfikacji Podatkowej"));
    const double x = cells.Place.Left + cells.Place.Width / 2, y = cells.Place.Top + cells.Place.Height / 2;
    return std::ranges::any_of(parts, [&](const PageComponent& frame) {
        const ReportSize& f = frame.Place;
        return frame.Kind == PartKind::TextBox && !frame.IsData() && x > f.Left && x < f.Left + f.Width &&
               y > f.Top && y < f.Top + f.Height && number.match(frame.Caption).hasMatch();
    });
}

// Each page filled with every value at its largest in Polish capitals, whose accents rise
// above the letters' line ("ŻÓĆŚ"), and every number's cells with digits: every value of a
// box or a comb keeps its letters, accents included, clear of every caption's.
class PagePolishCapitalsTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(PagePolishCapitalsTest, AccentsClearOfTheCaptions) {
    page_testing::DefaultPrintSettings settings;
    CurrentRecords records;
    const std::unique_ptr<TReportPage> page = GetParam().Make();
    GetParam().FillLargest(*page);
    const auto capitals = [](const QString& text) {
        static const QString polish = QStringLiteral("ŻÓĆŚŁŹ");
        QString out;
        for (qsizetype k = 0; k < text.size(); ++k)
            out += text[k].isSpace() ? text[k] : polish[k % polish.size()];
        return out;
    };
    const auto digits = [](QString text) {
        for (QChar& c : text)
            if (c.isLetter())
                c = QLatin1Char('8');
        return text;
    };
    const auto& parts = page->Description().Components;
    const Drawing d = Draw(*page, [&] {
        const auto& built = page->Report.Components();
        for (std::size_t i = 0; i < built.size(); ++i) {
            if (auto* box = dynamic_cast<TQRTextBox*>(built[i].get()))
                box->Text = capitals(box->Text);
            else if (auto* cells = dynamic_cast<TQRPlotek*>(built[i].get()))
                cells->Text = i < parts.size() && HoldsDigits(parts, parts[i]) ? digits(cells->Text)
                                                                               : capitals(cells->Text);
        }
    });
    for (const PlacedText& v : d.Texts) {
        if (v.Is != Role::Value || v.Part >= parts.size() || !SetInPrintFont(parts[v.Part].Kind))
            continue;
        for (const PlacedText& c : d.Texts)
            if (c.Is == Role::Caption && Touches(v.Ink, c.Ink))
                ADD_FAILURE() << GetParam().Name << ": " << parts[v.Part].Name.toStdString() << ": "
                              << Quoted(v.Text) << " at " << Mm(v.Ink) << " over " << Quoted(c.Text) << " at "
                              << Mm(c.Ink);
    }
}

std::string CaseName(const ::testing::TestParamInfo<PageCase>& param) {
    return CaseNameOf(param.param.Name);
}

std::string SizedCaseName(const ::testing::TestParamInfo<std::tuple<PageCase, int>>& param) {
    return CaseName({std::get<0>(param.param), param.index}) + "At" +
           std::to_string(std::get<1>(param.param));
}

// One step above the default, and the largest the font dialog takes.
INSTANTIATE_TEST_SUITE_P(Pages, PagePrintSizeTest,
                         ::testing::Combine(::testing::ValuesIn(AllPageCases()), ::testing::Values(12, 15)),
                         SizedCaseName);

INSTANTIATE_TEST_SUITE_P(Pages, PagePolishCapitalsTest, ::testing::ValuesIn(AllPageCases()), CaseName);

INSTANTIATE_TEST_SUITE_P(Pages, PageLargestTest, ::testing::ValuesIn(AllPageCases()), CaseName);

INSTANTIATE_TEST_SUITE_P(Pages, PageDrawingTest, ::testing::ValuesIn(AllPageCases()), CaseName);

INSTANTIATE_TEST_SUITE_P(Pages, PageLayoutTest, ::testing::ValuesIn(AllPageCases()), CaseName);

} // namespace
