/*
 * Gathers the form cases of all families into one list and turns what a form's sheet, screen and
 * pages say into comparable text. Meaning reduces a caption to its words, while RecordLines keeps
 * wording and places and sorts them into the lines of a record file. The index of a case in
 * FormCases is what the tests pass around, and TestName and RecordFileName derive their names from
 * the case it selects.
 */
#include "FormSides.h"

#include <QRegularExpression>
#include <algorithm>
#include <deque>
#include <iterator>
#include <string>
#include <tuple>

namespace form_sides {

const char* Kept(const QString& text) {
    // A deque does not move its elements when it grows at the end, so pointers given out earlier
    // stay valid. In a vector, short strings held inside the string object would move with it.
    // Equal texts are stored again on each call.
    static std::deque<std::string> kept;
    return kept.emplace_back(text.toStdString()).c_str();
}

const std::vector<FormCase>& FormCases() {
    // Built on the first call and unchanged afterwards, so references and indexes to cases hold
    // for the whole run. The order of the families below fixes the indexes.
    static const std::vector<FormCase> cases = [] {
        std::vector<FormCase> all;
        for (std::vector<FormCase> (*family)() : {NipForms, PitForms, VatForms, PccCitIftForms})
            std::ranges::move(family(), std::back_inserter(all));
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
    // The order matters: joining a broken word needs its line break, and the number pattern needs
    // a trimmed start and the blanks between numbers. "19. 1. Nagrody" becomes "nagrody" and
    // "podat-\nku" becomes "podatku". A lone "30" becomes empty, but "30 dni" keeps its number, as
    // no point or bracket follows it.
    m.replace(brokenWord, QStringLiteral("\\1\\2"));
    m = m.trimmed();
    m.remove(number);
    m.remove(blanks);
    return m.toLower();
}

QString RecordFileName(const FormCase& c) {
    static const QRegularExpression others(QStringLiteral("[^A-Za-z0-9-]+"));
    QString name = QString::fromLatin1(c.Name);
    // Each run of other characters becomes one underscore, and those at the end are dropped: "A-1
    // (2)" gives "A-1_2.txt". Changing this rule renames every record file affected by it.
    name.replace(others, QStringLiteral("_"));
    while (name.endsWith(QLatin1Char('_')))
        name.chop(1);
    return name + QStringLiteral(".txt");
}

std::string TestName(std::size_t i) {
    QString name = RecordFileName(FormCases().at(i));
    name.chop(4);
    // GoogleTest accepts only letters, digits and underscores in parameter names, so the hyphens
    // go too: "A-1_2" becomes "A1_2". The results must stay unique among the cases.
    name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")));
    return name.toStdString();
}

QStringList RecordLines(const Sides& s) {
    // The closing part's lines follow the positions', and what the screen and the pages draw
    // of their own follows, page by page from the top.
    using Key = std::tuple<int, int, int, int, int, double, double, QString>;
    // Sorted by part (0 positions, 1 closing, 2 own texts), position, box, side (0 point, 1 sheet,
    // 2 screen, 3 report), page, top, left and text. The text comes last, so lines equal in place
    // still get a fixed order.
    std::vector<Key> lines;
    // One decimal is written, so 62.46 appears as 62.5, while sorting uses the unrounded values.
    const auto mm = [](double v) { return QString::number(v, 'f', 1); };
    const auto one = [](const QString& text) {
        QString t = text;
        // A record holds one entry per line, so line breaks inside a text are written as a visible
        // \n.
        return t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    };
    const auto font = [](const QString& f) { return f.isEmpty() ? f : QStringLiteral(" in ") + f; };
    const auto at = [](const Said& w) {
        return (w.Closing ? QStringLiteral("closing ") : QString()) +
               (w.Box == 0 ? QString::number(w.Pole) : QStringLiteral("%1 box %2").arg(w.Pole).arg(w.Box));
    };
    // A point at 0, 0 gets no line.
    for (const TWspRecord& r : s.Points)
        if (r.Point.X != 0 || r.Point.Y != 0)
            lines.emplace_back(0, r.K, 0, 0, 0, 0, 0,
                               QStringLiteral("%1 point %2 %3").arg(r.K).arg(mm(r.Point.X), mm(r.Point.Y)));
    for (const Said& w : s.Sheet)
        lines.emplace_back(w.Closing ? 1 : 0, w.Pole, w.Box, 1, 0, 0, 0,
                           at(w) + QStringLiteral(" sheet: ") + one(w.Text));
    for (const Said& w : s.Screen)
        lines.emplace_back(w.Closing ? 1 : 0, w.Pole, w.Box, 2, 0, 0, 0,
                           at(w) + QStringLiteral(" screen: ") + one(w.Text));
    for (const Said& w : s.Report)
        lines.emplace_back(
            w.Closing ? 1 : 0, w.Pole, w.Box, 3, w.Page, w.Place.Top, w.Place.Left,
            at(w) +
                QStringLiteral(" page %1 at %2 %3 size %4 %5")
                    .arg(w.Page)
                    .arg(mm(w.Place.Left), mm(w.Place.Top), mm(w.Place.Width), mm(w.Place.Height)) +
                font(w.Font) + QStringLiteral(": ") + one(w.Text));
    for (std::size_t i = 0; i < s.Words.size(); ++i) {
        const SheetWord& w = s.Words[i];
        // The index stands in the slot for the top, which keeps the words in their given order;
        // the 1 in the next slot puts the screen's wording right after the printed one.
        const double order = static_cast<double>(i);
        lines.emplace_back(2, 0, 0, 1, 0, order, 0,
                           QStringLiteral("sheet %1: ").arg(w.Name) + one(w.Printed));
        if (!w.OnScreen.isEmpty())
            lines.emplace_back(2, 0, 0, 1, 0, order, 1,
                               QStringLiteral("sheet %1 on screen: ").arg(w.Name) + one(w.OnScreen));
    }
    for (const Drawn& d : s.ScreenParts)
        lines.emplace_back(2, 0, 0, 2, d.Page, d.Order, 0,
                           QStringLiteral("screen page %1 %2: ").arg(d.Page).arg(d.What) + one(d.Text));
    for (const Drawn& d : s.Pages) {
        // A title names the page's print job and has no place on it.
        const QString where =
            d.What == QLatin1String("title")
                ? QString()
                : QStringLiteral(" at %1 %2 size %3 %4")
                      .arg(mm(d.Place.Left), mm(d.Place.Top), mm(d.Place.Width), mm(d.Place.Height));
        lines.emplace_back(2, 0, 0, 3, d.Page, d.Place.Top, d.Place.Left,
                           QStringLiteral("page %1 %2").arg(d.Page).arg(d.What) + where + font(d.Font) +
                               (d.Text.isEmpty() ? QString() : QString(QStringLiteral(": ") + one(d.Text))));
    }
    std::sort(lines.begin(), lines.end());
    QStringList out;
    for (const Key& k : lines)
        out << std::get<7>(k);
    return out;
}

} // namespace form_sides
