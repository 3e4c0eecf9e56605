#include "FormSides.h"

#include "FormTable.h"
#include "screens/AllEntryScreens.h"

#include <QRegularExpression>
#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>
#include <type_traits>

namespace form_sides {

namespace {

int NumberedPosition(const PageComponent& c);

bool Overlap(double top1, double h1, double top2, double h2) {
    return top1 < top2 + h2 && top2 < top1 + h1;
}

bool IsText(const PageComponent& c) {
    return !c.IsData() && (c.Kind == PartKind::Label || c.Kind == PartKind::Memo) &&
           !c.Caption.trimmed().isEmpty();
}

// The text drawn right of the check square at index i on its line: the label or memo
// whose left edge is nearest the square's right edge, at most 6 mm from it; -1 when none.
int BesideSquare(const std::vector<PageComponent>& cs, std::size_t i, const std::vector<bool>& used) {
    const ReportSize& sq = cs[i].Place;
    const double right = sq.Left + sq.Width;
    int best = -1;
    double bestGap = 0;
    for (std::size_t j = 0; j < cs.size(); ++j) {
        const PageComponent& c = cs[j];
        if (used[j] || !IsText(c) || !Overlap(sq.Top, sq.Height, c.Place.Top, c.Place.Height))
            continue;
        const double gap = c.Place.Left - right;
        if (gap < -0.5 || gap > 6)
            continue;
        if (best < 0 || gap < bestGap) {
            best = static_cast<int>(j);
            bestGap = gap;
        }
    }
    return best;
}

// The texts written on the lines right below the text at index j, beginning where it begins
// and taken by no square: the rest of a box's label broken over several lines.
QString LinesBelow(const std::vector<PageComponent>& cs, std::size_t j, std::vector<bool>& used) {
    QString text = cs[j].Caption;
    ReportSize last = cs[j].Place;
    for (bool found = true; found;) {
        found = false;
        for (std::size_t k = 0; k < cs.size(); ++k) {
            const ReportSize& p = cs[k].Place;
            if (used[k] || !IsText(cs[k]) || std::abs(p.Left - last.Left) > 1 ||
                p.Top < last.Top + last.Height - 1.5 || p.Top > last.Top + last.Height + 1.5)
                continue;
            used[k] = true;
            text += QLatin1Char('\n') + cs[k].Caption;
            last = p;
            found = true;
            break;
        }
    }
    return text;
}

// The caption of the static numbered box of position pole that holds the square at index i
// (a position of one box whose words are the box's caption); empty when none.
QString HoldingBox(const std::vector<PageComponent>& cs, std::size_t i, int pole) {
    const ReportSize& sq = cs[i].Place;
    for (const PageComponent& c : cs) {
        const ReportSize& p = c.Place;
        if (NumberedPosition(c) == pole && p.Left <= sq.Left && sq.Left + sq.Width <= p.Left + p.Width &&
            p.Top <= sq.Top && sq.Top + sq.Height <= p.Top + p.Height)
            return c.Caption;
    }
    return {};
}

// The grey text written just before the value box at index i, on its line and left of it
// (a row's words before its amount); -1 when none.
int RowTextBefore(const std::vector<PageComponent>& cs, std::size_t i, const std::vector<bool>& used) {
    const ReportSize& box = cs[i].Place;
    for (std::size_t back = 1; back <= 3 && back <= i; ++back) {
        const std::size_t j = i - back;
        const PageComponent& c = cs[j];
        if (c.IsData())
            return -1;
        if (used[j] || !IsText(c))
            continue;
        const double middle = c.Place.Top + c.Place.Height / 2;
        if (c.Place.Left + c.Place.Width <= box.Left + 0.5 && middle > box.Top &&
            middle < box.Top + box.Height)
            return static_cast<int>(j);
    }
    return -1;
}

// The position a static box's or cell's caption begins with ("19.", "19. Nazwa"); 0: none.
int NumberedPosition(const PageComponent& c) {
    if (c.IsData() ||
        (c.Kind != PartKind::TextBox && c.Kind != PartKind::MemoBox && c.Kind != PartKind::Cell))
        return 0;
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\.(\\s|$)"));
    const QRegularExpressionMatch m = numbered.match(c.Caption);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

template <class R> std::pair<int, int> PositionOf(const PageComponent& c) {
    switch (c.From) {
    case Source::Amount:
    case Source::Percent:
    case Source::Count:
        return {c.Pole, 0};
    case Source::Member:
        if (const FieldEntry<R>* f = record::FieldByName<R>(c.Member))
            // A check square, or the cell of one character of a position's codes, is a box.
            return {f->Pole, c.Kind == PartKind::CheckBox ? std::max<int>(f->Numer, 1)
                             : c.Kind == PartKind::Cell   ? f->Numer
                                                          : 0};
        return {0, 0};
    case Source::None:
        break;
    }
    return {0, 0};
}

template <class R>
std::vector<Said> ReportSays(ReportPages (*make)(), std::span<const TSheetCaption> closing) {
    std::vector<Said> said;
    const ReportPages pages = make();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const int page = static_cast<int>(p) + 1;
        const std::vector<PageComponent>& cs = pages[p]->Description().Components;
        std::vector<bool> used(cs.size(), false);
        // The squares take the texts beside them first, so that a box's label is never taken
        // for a row's words.
        std::vector<std::pair<std::size_t, int>> squares; // a square and the text beside it
        for (std::size_t i = 0; i < cs.size(); ++i) {
            if (!cs[i].IsData() || PositionOf<R>(cs[i]).first == 0 || PositionOf<R>(cs[i]).second == 0)
                continue;
            const int j = BesideSquare(cs, i, used);
            if (j >= 0)
                used[static_cast<std::size_t>(j)] = true;
            squares.emplace_back(i, j);
        }
        std::map<int, int> boxesOf;
        for (const auto& square : squares)
            ++boxesOf[PositionOf<R>(cs[square.first]).first];
        for (const auto& [i, j] : squares) {
            const auto [pole, box] = PositionOf<R>(cs[i]);
            const QString text = j >= 0               ? LinesBelow(cs, static_cast<std::size_t>(j), used)
                                 : boxesOf[pole] == 1 ? HoldingBox(cs, i, pole)
                                                      : QString();
            said.push_back({pole, box, text, page, cs[i].Place});
        }
        for (std::size_t i = 0; i < cs.size(); ++i) {
            const PageComponent& c = cs[i];
            if (c.IsData() && PositionOf<R>(c).second > 0)
                continue;
            if (c.IsData()) {
                const auto [pole, box] = PositionOf<R>(c);
                if (pole == 0)
                    continue;
                QString text = c.Caption;
                if (Meaning(text).isEmpty())
                    if (const int j = RowTextBefore(cs, i, used); j >= 0) {
                        used[static_cast<std::size_t>(j)] = true;
                        const QString& row = cs[static_cast<std::size_t>(j)].Caption;
                        text = text.isEmpty() ? row : text + QLatin1Char(' ') + row;
                    }
                said.push_back({pole, box, text, page, c.Place});
            } else if (const int pole = NumberedPosition(c); pole > 0) {
                const bool closes =
                    std::ranges::any_of(closing, [&](const TSheetCaption& k) { return k.K == pole; });
                said.push_back({pole, 0, c.Caption, page, c.Place, closes});
            }
        }
    }
    return said;
}

template <class R> std::vector<Said> ScreenSays(const ScreenDescription<R>& s) {
    // A note of figures alone before a cell showing its number (a row's fixed rate before its
    // tax) is no caption of it.
    static const QRegularExpression letter(QStringLiteral("[^\\W\\d_]"));
    std::vector<Said> said;
    for (const ScreenPageDescription<R>& page : s.Pages)
        for (const SectionDescription<R>& section : page.Sections) {
            // A row of notes alone under a row of boxes in columns goes on with the labels of
            // the boxes of the last line, a note under each.
            const CellDescription<R>* boxesAbove = nullptr;
            std::size_t boxesAboveEnd = 0;
            for (const RowDescription<R>& row : section.Rows) {
                const bool notesOnly = std::all_of(row.Cells.begin(), row.Cells.end(),
                                                   [](const auto& c) { return c.Kind == CellKind::Note; });
                if (notesOnly && boxesAbove &&
                    static_cast<std::size_t>(boxesAbove->BoxColumns) == row.Cells.size()) {
                    const std::size_t first = boxesAboveEnd - row.Cells.size();
                    for (std::size_t k = 0; k < row.Cells.size(); ++k)
                        said[first + k].Text += QLatin1Char('\n') + row.Cells[k].Caption;
                    boxesAbove = nullptr;
                    continue;
                }
                boxesAbove =
                    row.Cells.size() == 1 && row.Cells[0].Kind == CellKind::Boxes ? &row.Cells[0] : nullptr;
                const CellDescription<R>* before = nullptr;
                const std::size_t rowStart = said.size();
                for (const CellDescription<R>& cell : row.Cells) {
                    // A note right of a position's boxes goes on with its last box's label.
                    if (cell.Kind == CellKind::Note && before && before->Pole != 0 &&
                        said.size() > rowStart && said.back().Box > 0) {
                        said.back().Text += QLatin1Char('\n') + cell.Caption;
                        continue;
                    }
                    if (cell.Pole != 0) {
                        QString caption = cell.Caption;
                        if (before && before->Kind == CellKind::Note && Meaning(caption).isEmpty() &&
                            (caption.isEmpty() || Meaning(before->Caption).contains(letter)))
                            caption += QLatin1Char(' ') + before->Caption;
                        said.push_back({cell.Pole, 0, caption, 0, {}});
                        if (cell.Kind == CellKind::Boxes || cell.Kind == CellKind::Codes)
                            for (qsizetype i = 0; i < cell.BoxCaptions.size(); ++i) {
                                QString text = cell.BoxCaptions[i];
                                if (i < cell.BoxNotes.size() && !cell.BoxNotes[i].isEmpty())
                                    text += (text.isEmpty() ? QString() : QStringLiteral("\n")) +
                                            cell.BoxNotes[i];
                                said.push_back({cell.Pole,
                                                std::max(cell.BoxNumber(static_cast<std::size_t>(i)), 1),
                                                text,
                                                0,
                                                {}});
                            }
                    }
                    before = &cell;
                }
                boxesAboveEnd = said.size();
            }
        }
    return said;
}

std::vector<Said> SheetSays(std::span<const TSheetCaption> captions, bool closing = false) {
    std::vector<Said> said;
    for (const TSheetCaption& c : captions)
        said.push_back({c.K, c.Box, QString::fromUtf8(c.Text), 0, {}, closing});
    return said;
}

template <class R> R RecordOf(const ScreenDescription<R>&);

// An edition's sides, read from its row of the forms table.
template <class Screen, class R> FormCase Case(const Form<Screen, R>& f) {
    static_assert(std::is_same_v<R, decltype(RecordOf(Screen::Description()))>,
                  "a row's record is the one its screen edits");
    return {f.Name, f.Kind, f.Edition, f.Main, f.OfPerson, [f] {
                Sides s;
                s.Points.assign(f.Points.Records().begin(), f.Points.Records().end());
                s.Sheet = SheetSays(f.Captions.Records());
                std::ranges::copy(SheetSays(f.Closing, true), std::back_inserter(s.Sheet));
                s.SheetOnScreen = SheetSays(f.OnScreen.Records());
                s.Screen = ScreenSays(Screen::Description());
                s.Report = ReportSays<R>(f.Pages, f.Closing);
                return s;
            }};
}

} // namespace

const std::vector<FormCase>& FormCases() {
    static const std::vector<FormCase> cases = [] {
        std::vector<FormCase> all;
        EachForm([&all](const auto& form) { all.push_back(Case(form)); });
        return all;
    }();
    return cases;
}

QString Meaning(const QString& text) {
    static const QRegularExpression brokenWord(QStringLiteral("(\\w)-\\s*\\n\\s*(\\w)"));
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00A0}]+"));
    // The position's number ("19.", or "30" on a frame without its point) and a row's number
    // after it ("19. 1. Nagrody ...").
    static const QRegularExpression number(
        QStringLiteral("^\\d+\\s*([.)]|$|\\s+(?=\\d+\\s*[.)]))(\\s*\\d+\\s*[.)](?=\\s))?"));
    QString m = text;
    m.replace(brokenWord, QStringLiteral("\\1\\2"));
    m = m.trimmed();
    m.remove(number);
    m.remove(blanks);
    return m.toLower();
}

QString RecordFileName(const FormCase& c) {
    static const QRegularExpression others(QStringLiteral("[^A-Za-z0-9-]+"));
    QString name = QString::fromLatin1(c.Name);
    name.replace(others, QStringLiteral("_"));
    while (name.endsWith(QLatin1Char('_')))
        name.chop(1);
    return name + QStringLiteral(".txt");
}

std::string TestName(std::size_t i) {
    QString name = RecordFileName(FormCases().at(i));
    name.chop(4);
    name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")));
    return name.toStdString();
}

QStringList RecordLines(const Sides& s) {
    // The closing part's lines follow the positions'.
    using Key = std::tuple<bool, int, int, int, int, double, double, QString>;
    std::vector<Key> lines;
    const auto mm = [](double v) { return QString::number(v, 'f', 1); };
    const auto one = [](const QString& text) {
        QString t = text;
        return t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    };
    const auto at = [](const Said& w) {
        return (w.Closing ? QStringLiteral("closing ") : QString()) +
               (w.Box == 0 ? QString::number(w.Pole) : QStringLiteral("%1 box %2").arg(w.Pole).arg(w.Box));
    };
    for (const TWspRecord& r : s.Points)
        if (r.Point.X != 0 || r.Point.Y != 0)
            lines.emplace_back(false, r.K, 0, 0, 0, 0, 0,
                               QStringLiteral("%1 point %2 %3").arg(r.K).arg(mm(r.Point.X), mm(r.Point.Y)));
    for (const Said& w : s.Sheet)
        lines.emplace_back(w.Closing, w.Pole, w.Box, 1, 0, 0, 0,
                           at(w) + QStringLiteral(" sheet: ") + one(w.Text));
    for (const Said& w : s.Screen)
        lines.emplace_back(w.Closing, w.Pole, w.Box, 2, 0, 0, 0,
                           at(w) + QStringLiteral(" screen: ") + one(w.Text));
    for (const Said& w : s.Report)
        lines.emplace_back(
            w.Closing, w.Pole, w.Box, 3, w.Page, w.Place.Top, w.Place.Left,
            at(w) +
                QStringLiteral(" page %1 at %2 %3 size %4 %5: ")
                    .arg(w.Page)
                    .arg(mm(w.Place.Left), mm(w.Place.Top), mm(w.Place.Width), mm(w.Place.Height)) +
                one(w.Text));
    std::sort(lines.begin(), lines.end());
    QStringList out;
    for (const Key& k : lines)
        out << std::get<7>(k);
    return out;
}

} // namespace form_sides
