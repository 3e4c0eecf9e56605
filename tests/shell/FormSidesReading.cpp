#include "FormSidesReading.h"

#include <string_view>

namespace form_sides {

namespace reading {

namespace {

bool Overlap(double top1, double h1, double top2, double h2) {
    return top1 < top2 + h2 && top2 < top1 + h1;
}

bool IsText(const PageComponent& c) {
    return !c.IsData() && (c.Kind == PartKind::Label || c.Kind == PartKind::Memo) &&
           !c.Caption.trimmed().isEmpty();
}

QString Font(int size, bool bold) {
    return QStringLiteral("%1 pt").arg(size) + (bold ? QStringLiteral(" bold") : QString());
}

} // namespace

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

QString CaptionFont(const PageComponent& c) {
    return Font(c.CaptionSize > 0 ? c.CaptionSize : 7, c.CaptionBold);
}

QString TextFont(const PageComponent& c) {
    if (c.Kind == PartKind::TextBox || c.Kind == PartKind::CurrBox || c.Kind == PartKind::IntBox)
        return CaptionFont(c);
    return Font(c.FontSize > 0 ? c.FontSize : 8, c.Bold);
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

} // namespace reading

namespace {

// What the page draws that no position's caption or label took: its title and footer, its
// texts, frames and bars, and the value boxes that stand for no position.
void DrawnOfItsOwn(const PageDescription& d, int page, const std::vector<bool>& used,
                   PositionReader positionOf, std::vector<Drawn>& drawn) {
    if (!d.Title.isEmpty())
        drawn.push_back({page, QStringLiteral("title"), d.Title, {}});
    if (d.Footer)
        drawn.push_back({page, QStringLiteral("footer"),
                         QStringLiteral("form %1 page %2 %3")
                             .arg(static_cast<int>(d.Footer->Formularz))
                             .arg(d.Footer->PageNo)
                             .arg(d.Footer->Version),
                         d.Footer->Place});
    for (std::size_t i = 0; i < d.Components.size(); ++i) {
        const PageComponent& c = d.Components[i];
        if (used[i])
            continue;
        if (c.IsData()) {
            if (positionOf(c).first == 0)
                drawn.push_back(
                    {page,
                     QStringLiteral("value ") + (c.Member.isEmpty() ? QString::number(c.Pole) : c.Member),
                     c.Caption, c.Place});
        } else if (c.Kind == PartKind::Shape)
            drawn.push_back(
                {page, c.Shaded ? QStringLiteral("bar") : QStringLiteral("frame"), QString(), c.Place});
        else if (!c.Caption.trimmed().isEmpty())
            drawn.push_back({page, QStringLiteral("text"), c.Caption, c.Place, 0, reading::TextFont(c)});
        else if (c.Kind == PartKind::TextBox || c.Kind == PartKind::MemoBox || c.Kind == PartKind::Cell)
            drawn.push_back({page, QStringLiteral("box"), QString(), c.Place});
    }
}

} // namespace

std::vector<Said> ReportSays(ReportPages (*make)(), std::span<const TSheetCaption> closing,
                             PositionReader positionOf, std::vector<Drawn>* drawn, HeaderReader ofHeader) {
    std::vector<Said> said;
    const ReportPages pages = make();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const int page = static_cast<int>(p) + 1;
        const PageDescription& description = pages[p]->Description();
        const std::vector<PageComponent>& cs = description.Components;
        std::vector<bool> used(cs.size(), false);
        // The squares take the texts beside them first, so that a box's label is never taken
        // for a row's words.
        std::vector<std::pair<std::size_t, int>> squares; // a square and the text beside it
        for (std::size_t i = 0; i < cs.size(); ++i) {
            if (!cs[i].IsData() || positionOf(cs[i]).first == 0 || positionOf(cs[i]).second == 0)
                continue;
            const int j = reading::BesideSquare(cs, i, used);
            if (j >= 0)
                used[static_cast<std::size_t>(j)] = true;
            squares.emplace_back(i, j);
        }
        std::map<int, int> boxesOf;
        for (const auto& square : squares)
            ++boxesOf[positionOf(cs[square.first]).first];
        for (const auto& [i, j] : squares) {
            const auto [pole, box] = positionOf(cs[i]);
            const QString text = j >= 0 ? reading::LinesBelow(cs, static_cast<std::size_t>(j), used)
                                 : boxesOf[pole] == 1 ? reading::HoldingBox(cs, i, pole)
                                                      : QString();
            said.push_back({pole, box, text, page, cs[i].Place, false,
                            j >= 0 ? reading::TextFont(cs[static_cast<std::size_t>(j)]) : QString()});
        }
        for (std::size_t i = 0; i < cs.size(); ++i) {
            const PageComponent& c = cs[i];
            if (c.IsData() && positionOf(c).second > 0)
                continue;
            if (c.IsData()) {
                const auto [pole, box] = positionOf(c);
                if (pole == 0)
                    continue;
                QString text = c.Caption;
                QString font = c.Caption.isEmpty() ? QString() : reading::CaptionFont(c);
                // The words of a row name its value; a header box has its caption or none (a
                // short mark before it, a country's "PL", is the page's own).
                if (Meaning(text).isEmpty() && !(ofHeader && ofHeader(c)))
                    if (const int j = reading::RowTextBefore(cs, i, used); j >= 0) {
                        used[static_cast<std::size_t>(j)] = true;
                        const PageComponent& row = cs[static_cast<std::size_t>(j)];
                        text = text.isEmpty() ? row.Caption : text + QLatin1Char(' ') + row.Caption;
                        font += (font.isEmpty() ? QString() : QStringLiteral(", ")) + reading::TextFont(row);
                    }
                said.push_back({pole, box, text, page, c.Place, false, font});
            } else if (const int pole = reading::NumberedPosition(c); pole > 0) {
                const bool closes =
                    std::ranges::any_of(closing, [&](const TSheetCaption& k) { return k.K == pole; });
                said.push_back({pole, 0, c.Caption, page, c.Place, closes, reading::TextFont(c)});
                used[i] = true;
            }
        }
        if (drawn != nullptr)
            DrawnOfItsOwn(description, page, used, positionOf, *drawn);
    }
    return said;
}

std::vector<Said> SheetSays(std::span<const TSheetCaption> captions, bool closing) {
    std::vector<Said> said;
    for (const TSheetCaption& c : captions)
        said.push_back({c.K, c.Box, QString::fromUtf8(c.Text), 0, {}, closing});
    return said;
}

std::vector<SheetWord> SheetWords(const FormSheet& sheet, const char* version) {
    std::vector<SheetWord> words;
    for (const TSheetHeading& h : sheet.Headings.Records())
        words.push_back({QStringLiteral("heading ") + QString::fromUtf8(h.Part), QString::fromUtf8(h.Text),
                         h.Screen ? QString::fromUtf8(h.Screen) : QString()});
    for (const TSheetText& t : sheet.Texts.Records()) {
        // The entry screen's own words, its tabs' titles ("tab.…") and heads ("screen.…"),
        // which its pictures hold; the form's words are the rest.
        if (const std::string_view key(t.Key); key.starts_with("tab.") || key.starts_with("screen."))
            continue;
        const QString printed = t.Text ? QString::fromUtf8(t.Text) : EditionMark(QLatin1String(version));
        words.push_back({QStringLiteral("text ") + QString::fromUtf8(t.Key), printed,
                         t.Screen ? QString::fromUtf8(t.Screen) : QString()});
    }
    return words;
}

} // namespace form_sides
