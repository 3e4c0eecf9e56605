// Every list of a report page prints every line. Each page of the table of editions is
// filled with a distinct value everywhere and each of its lists with three lines of 30
// characters, and drawn on a canvas that measures in the page's fonts: every line of every
// list shows whole inside the box that frames it, clear of its frame lines, its caption and
// every other text. Filled with every value at its largest, a list is set smaller down to
// 6 pt, then cut at its box's end, still inside the box and clear of every other text, and
// the cut is noted with its position. Last, a memo's fitting on a canvas of fixed metrics.

#include "PageTesting.h"
#include "RecordingCanvas.h"
#include "core/CutValues.h"
#include "records/CurrentRecords.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace {

constexpr int PxPerMm = 10; // the measuring canvas draws at 254 dpi
constexpr int Clear = 3;    // px: the room a list's letters keep from every line, 0.3 mm

bool IsList(const PageComponent& c) {
    return c.Kind == PartKind::Memo && c.IsData();
}

// What may frame a list.
bool Frames(PartKind k) {
    return k == PartKind::TextBox || k == PartKind::CurrBox || k == PartKind::IntBox || k == PartKind::Cell ||
           k == PartKind::MemoBox || k == PartKind::Shape;
}

// Line n of a list: 30 characters, capitals with accents over them and letters with tails.
QString ListLine(int n) {
    QString line = QStringLiteral("%1. ŻÓŁĆ ŚWIĘTĄ GĘŚ ").arg(n);
    for (int i = 0; line.size() < 30; ++i)
        line += QChar(u'A' + (7 * n + i) % 26);
    return line;
}

QString Letters(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

std::string Mm(const QRect& r) {
    std::ostringstream os;
    os << '(' << r.left() / double(PxPerMm) << ", " << r.top() / double(PxPerMm) << ") - ("
       << (r.right() + 1) / double(PxPerMm) << ", " << (r.bottom() + 1) / double(PxPerMm) << ") mm";
    return os.str();
}

struct Drawn {
    std::vector<DrawnText> Texts;
    std::vector<std::size_t> TextPart;
    std::vector<QLine> Rules;
};

// The page drawn part by part, each text kept with its part; every frame's sides and every
// line drawn as rules.
Drawn Draw(TReportPage& page) {
    const auto& built = page.Report.Components();
    const PageMargins& m = page.Report.Margins;
    page.ReportBeforePrint();
    MeasuringCanvas canvas;
    Drawn out;
    for (std::size_t i = 0; i < built.size(); ++i) {
        const std::size_t texts = canvas.Texts.size(), lines = canvas.Lines.size(),
                          rects = canvas.Rects.size();
        built[i]->PrintFill(canvas, m.Left, m.Top);
        built[i]->PrintDrawing(canvas, m.Left, m.Top);
        for (std::size_t k = texts; k < canvas.Texts.size(); ++k) {
            if (canvas.Texts[k].Text.trimmed().isEmpty())
                continue;
            out.Texts.push_back(canvas.Texts[k]);
            out.TextPart.push_back(i);
        }
        for (std::size_t k = lines; k < canvas.Lines.size(); ++k) {
            const DrawnLine& l = canvas.Lines[k];
            out.Rules.emplace_back(l.X1, l.Y1, l.X2, l.Y2);
        }
        for (std::size_t k = rects; k < canvas.Rects.size(); ++k) {
            const DrawnRect& r = canvas.Rects[k];
            if (!r.Framed)
                continue;
            out.Rules.emplace_back(r.Left, r.Top, r.Right, r.Top);
            out.Rules.emplace_back(r.Left, r.Bottom, r.Right, r.Bottom);
            out.Rules.emplace_back(r.Left, r.Top, r.Left, r.Bottom);
            out.Rules.emplace_back(r.Right, r.Top, r.Right, r.Bottom);
        }
    }
    return out;
}

bool Near(const QLine& l, const QRect& place, int room) {
    const QRect around = place.adjusted(-room, -room, room, room);
    return around.intersects(QRect(l.p1(), l.p2()).normalized());
}

class ListsWholeTest : public ::testing::TestWithParam<PageCase> {
protected:
    void SetUp() override { page_ = GetParam().Make(); }

    const PageDescription& Description() const { return page_->Description(); }

    // The indexes of the page's lists.
    std::vector<std::size_t> Lists() const {
        std::vector<std::size_t> lists;
        for (std::size_t i = 0; i < Description().Components.size(); ++i)
            if (IsList(Description().Components[i]))
                lists.push_back(i);
        return lists;
    }

    // Every list of the page given three lines of 30 characters, each list its own.
    void FillLists() {
        int n = 0;
        for (const std::size_t i : Lists()) {
            const QString member = Description().Components[i].Member;
            const QStringList lines = {ListLine(++n), ListLine(++n), ListLine(++n)};
            GetParam().Fill(*page_, [&](page_testing::FillTarget& r) {
                const auto held = r.MemberValue(member);
                if (held && std::holds_alternative<QStringList>(*held))
                    r.SetMember(member, lines);
                else
                    r.SetMember(member, lines.join(QLatin1Char('\n')));
            });
        }
    }

    // The place of the smallest frame around list i, in device pixels.
    QRect BoxOf(std::size_t i) const {
        const auto& parts = Description().Components;
        const ReportSize& list = parts[i].Place;
        std::optional<ReportSize> box;
        constexpr double slack = 0.05;
        for (const PageComponent& c : parts) {
            const ReportSize& p = c.Place;
            if (!Frames(c.Kind) || p.Left > list.Left + slack || p.Top > list.Top + slack ||
                p.Left + p.Width < list.Left + list.Width - slack ||
                p.Top + p.Height < list.Top + list.Height - slack)
                continue;
            if (!box || p.Width * p.Height < box->Width * box->Height)
                box = p;
        }
        if (!box)
            return {};
        const PageMargins& m = page_->Report.Margins;
        const auto px = [](double mm) { return static_cast<int>(std::lround(mm * PxPerMm)); };
        return QRect(QPoint(px(m.Left + box->Left), px(m.Top + box->Top)),
                     QPoint(px(m.Left + box->Left + box->Width), px(m.Top + box->Top + box->Height)));
    }

    // What list i shows, as its page writes it.
    QString Shown(std::size_t i) const {
        return dynamic_cast<const TQRMemo&>(*page_->Report.Components()[i]).Lines;
    }

    // Every line list i drew: inside its box, clear of the box's and every other frame line and
    // of every other part's letters. Gives the lines in drawing order.
    std::vector<const DrawnText*> CheckPlaced(const Drawn& d, std::size_t i) const {
        const std::string name = Description().Components[i].Name.toStdString();
        const QRect box = BoxOf(i);
        EXPECT_FALSE(box.isNull()) << name << ": no frame around the list";
        std::vector<const DrawnText*> lines;
        for (std::size_t k = 0; k < d.Texts.size(); ++k) {
            if (d.TextPart[k] != i)
                continue;
            const DrawnText& t = d.Texts[k];
            lines.push_back(&t);
            const QRect ink = MeasuringCanvas::InkBox(t);
            EXPECT_TRUE(box.adjusted(Clear, Clear, -Clear, -Clear).contains(ink))
                << name << ": \"" << t.Text.toStdString() << "\" at " << Mm(ink) << " not inside its box at "
                << Mm(box);
            for (const QLine& r : d.Rules)
                if (Near(r, ink, Clear)) {
                    ADD_FAILURE() << name << ": \"" << t.Text.toStdString() << "\" at " << Mm(ink)
                                  << " on a line at " << Mm(QRect(r.p1(), r.p2()).normalized());
                    break;
                }
            for (std::size_t o = 0; o < d.Texts.size(); ++o)
                if (d.TextPart[o] != i && MeasuringCanvas::InkBox(d.Texts[o]).intersects(ink))
                    ADD_FAILURE() << name << ": \"" << t.Text.toStdString() << "\" at " << Mm(ink)
                                  << " over \"" << d.Texts[o].Text.toStdString() << "\" at "
                                  << Mm(MeasuringCanvas::InkBox(d.Texts[o]));
        }
        return lines;
    }

    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
    std::unique_ptr<TReportPage> page_;
};

TEST_P(ListsWholeTest, ThreeLinesOf30CharactersShowWhole) {
    GetParam().FillDistinct(*page_);
    FillLists();
    CutValues cut;
    const Drawn d = Draw(*page_);
    for (const std::size_t i : Lists()) {
        QString drawn;
        for (const DrawnText* t : CheckPlaced(d, i))
            drawn += t->Text;
        EXPECT_EQ(Letters(drawn), Letters(Shown(i)))
            << Description().Components[i].Name.toStdString() << " drew \"" << drawn.toStdString() << '"';
    }
    EXPECT_TRUE(cut.Values().empty());
}

TEST_P(ListsWholeTest, AtTheLargestSetSmallerThenCutAtTheBoxsEnd) {
    GetParam().FillLargest(*page_);
    CutValues cut;
    const Drawn d = Draw(*page_);
    for (const std::size_t i : Lists()) {
        const PageComponent& list = Description().Components[i];
        const std::string name = list.Name.toStdString();
        const std::vector<const DrawnText*> lines = CheckPlaced(d, i);
        ASSERT_FALSE(lines.empty()) << name << " drew nothing";
        QString drawn;
        for (const DrawnText* t : lines)
            drawn += t->Text;
        const int pole = list.Member.mid(1).toInt();
        const auto noted = std::find_if(cut.Values().begin(), cut.Values().end(),
                                        [&](const CutValue& v) { return v.Position == pole; });
        if (Letters(drawn) == Letters(Shown(i))) {
            EXPECT_EQ(noted, cut.Values().end()) << name << " shown whole but noted as cut";
            continue;
        }
        // Set at the smallest size, cut where one more line would pass the box's end: the
        // list ends its margin above the frame, so one more line reaching the frame's clear
        // room, or below, would not have fitted.
        for (const DrawnText* t : lines)
            EXPECT_EQ(t->Font.Size, TQRMemo::MinFontSize) << name;
        const QRect last = MeasuringCanvas::LineBox(*lines.back());
        EXPECT_GE(last.bottom() + last.height(), BoxOf(i).bottom() - Clear)
            << name << " cut short of its box's end";
        // Noted as the value's first characters up to the last one drawn, blanks counted.
        ASSERT_NE(noted, cut.Values().end()) << name << ": position " << pole << " not noted as cut";
        const QString value = Shown(i);
        EXPECT_EQ(noted->Total, value.size()) << name;
        ASSERT_GT(noted->Shown, 0) << name;
        EXPECT_EQ(Letters(value.left(noted->Shown)), Letters(drawn)) << name;
        EXPECT_FALSE(value[noted->Shown - 1].isSpace()) << name;
    }
}

std::string CaseName(const ::testing::TestParamInfo<PageCase>& param) {
    QString name = QString::fromStdString(param.param.Name);
    name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    return name.toStdString();
}

// The pages that have a list.
std::vector<PageCase> PagesWithLists() {
    std::vector<PageCase> cases;
    for (const PageCase& c : AllPageCases()) {
        const std::unique_ptr<TReportPage> page = c.Make();
        const auto& parts = page->Description().Components;
        if (std::any_of(parts.begin(), parts.end(), IsList))
            cases.push_back(c);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Pages, ListsWholeTest, ::testing::ValuesIn(PagesWithLists()), CaseName);

// ---- A memo's fitting, on the canvas of fixed metrics: 10 pixels to the millimetre, every
// character as wide as its size and every line twice as high ----

struct MemoCase {
    const char* Name;
    double W, H; // mm
    const char* Lines;
    int DesignSize;
    bool FitsLines;
    int Size;                      // the size it is written in
    std::optional<CutValue> Noted; // the cut noted
};

void PrintTo(const MemoCase& c, std::ostream* os) {
    *os << c.Name;
}

class MemoFitTest : public ::testing::TestWithParam<MemoCase> {};

// A memo and a wrapped label fit a value's lines alike.
TEST_P(MemoFitTest, WrittenAtTheLargestSizeItsLinesFitThenCut) {
    const MemoCase& c = GetParam();
    TQRMemo memo;
    memo.Lines = QString::fromUtf8(c.Lines);
    TQRLabel label;
    label.Caption = memo.Lines;
    label.WordWrap = true;
    for (TQRTextPart* part : std::initializer_list<TQRTextPart*>{&memo, &label}) {
        SCOPED_TRACE(part == &memo ? "memo" : "label");
        part->Size = {0, 0, c.W, c.H};
        part->Font.Size = c.DesignSize;
        part->FitsLines = c.FitsLines;
        part->Pole = 37;
        RecordingCanvas canvas;
        CutValues cut;
        part->Print(canvas, 0, 0);
        ASSERT_EQ(canvas.Texts.size(), 1u);
        // Written as the canvas writes a wrapped text, from the part's corner.
        EXPECT_EQ(canvas.Texts[0].X, 0);
        EXPECT_EQ(canvas.Texts[0].Y, 0);
        EXPECT_EQ(canvas.Texts[0].Text, memo.Lines);
        EXPECT_EQ(canvas.Texts[0].Font.Size, c.Size);
        EXPECT_EQ(part->Font.Size, c.DesignSize);
        if (c.Noted)
            EXPECT_EQ(cut.Values(), std::vector<CutValue>{*c.Noted});
        else
            EXPECT_TRUE(cut.Values().empty());
    }
}

const MemoCase MemoCases[] = {
    // 9 mm holds four lines of 11 pt (22 px): written as designed.
    {"FitsAtItsSize", 40, 9, "AAAA\nBBBB\nCCCC", 11, true, 11, std::nullopt},
    // 5 mm holds two lines of 11, 10 and 9 pt, three of 8 pt.
    {"ThreeLinesSetSmaller", 40, 5, "AAAA\nBBBB\nCCCC", 11, true, 8, std::nullopt},
    // Twelve characters take two lines of 10 mm down to 9 pt and one line at 8 pt.
    {"ALongLineSetSmallerOntoOne", 10, 3, "AAAAAA AAAAA", 11, true, 8, std::nullopt},
    // 2 mm holds one line of 6 pt: the first shows, 4 of 15 characters.
    {"CutAtTheSmallestSize", 40, 2, "AAAA\nBB BB\nCCCC", 11, true, 6, CutValue{37, 4, 15}},
    // Two of three lines show: the value up to the second's end, its blank and line break
    // counted, 10 of 15 characters.
    {"CutAfterTwoLines", 40, 2.5, "AAAA\nBB BB\nCCCC", 11, true, 6, CutValue{37, 10, 15}},
    // Two words wrapped onto lines of their own: the first line's word, 5 of 11 characters.
    {"CutAfterAWrappedLine", 3.5, 2, "AAAAA BBBBB", 11, true, 6, CutValue{37, 5, 11}},
    // A design size below the smallest is kept.
    {"SmallDesignSizeKept", 40, 1.5, "AAAA\nBBBB", 5, true, 5, CutValue{37, 4, 9}},
    // The form's own words keep their design size.
    {"TheFormsWordsNotFitted", 40, 2, "AAAA\nBBBB", 11, false, 11, std::nullopt},
    {"NothingWritten", 40, 2, "", 11, true, 11, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Memos, MemoFitTest, ::testing::ValuesIn(MemoCases),
                         [](const ::testing::TestParamInfo<MemoCase>& p) {
                             return std::string(p.param.Name);
                         });

} // namespace
