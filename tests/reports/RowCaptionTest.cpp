// The captions of a page stand beside the values they name. On PIT-11/8B, by a table of
// the form's rows, every value box shares its line with the text of its source of income,
// contribution or exempt revenue, every square its words, and every part stands under the
// head of its section. On every page, a row whose text begins with the number of a
// position the page shows holds that position's data, and a value box captioned with a
// number is the box of that position.

#include "PageTesting.h"
#include "records/CurrentPit.h"
#include "records/CurrentRecords.h"
#include "reports/pit/Pit8APages.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string_view>

namespace {

constexpr double Slack = 0.3; // mm

struct Span {
    double Top, Bottom;
};
Span VerticalOf(const PageComponent& c) {
    return {c.Place.Top, c.Place.Top + c.Place.Height};
}
double Common(Span a, Span b) {
    return std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
}
double Right(const PageComponent& c) {
    return c.Place.Left + c.Place.Width;
}

bool IsText(const PageComponent& c) {
    return !c.IsData() && !c.Caption.isEmpty() && (c.Kind == PartKind::Label || c.Kind == PartKind::Memo);
}

// A component by its name, or the static part whose caption begins with the text.
const PageComponent* Part(const PageDescription& d, const QString& key) {
    for (const PageComponent& c : d.Components)
        if (c.Name == key)
            return &c;
    for (const PageComponent& c : d.Components)
        if (!c.IsData() && c.Caption.startsWith(key))
            return &c;
    return nullptr;
}

// The words of a square: the text that begins just right of it on its line.
const PageComponent* WordsOf(const PageDescription& d, const PageComponent& square) {
    for (const PageComponent& c : d.Components)
        if (IsText(c) && c.Place.Left >= Right(square) - Slack && c.Place.Left <= Right(square) + 3 &&
            Common(VerticalOf(c), VerticalOf(square)) > 0)
            return &c;
    return nullptr;
}

// The text that captions a part: a square's words; else the text left of the part on its
// line, the one sharing the most of the part's height (the upper one where two share it
// alike, as a row's text begins on its first line).
const PageComponent* CaptionOf(const PageDescription& d, const PageComponent& part) {
    if (part.Kind == PartKind::CheckBox)
        return WordsOf(d, part);
    const PageComponent* best = nullptr;
    double most = 0;
    for (const PageComponent& c : d.Components) {
        if (!IsText(c) || Right(c) > part.Place.Left + Slack)
            continue;
        const double common = Common(VerticalOf(c), VerticalOf(part));
        if (common > most + Slack) {
            most = common;
            best = &c;
        }
    }
    return best;
}

// The head of the section a part lies in: the last bold text across the band above it.
const PageComponent* HeadOver(const PageDescription& d, const PageComponent& part) {
    const PageComponent* head = nullptr;
    for (const PageComponent& c : d.Components)
        if (IsText(c) && c.Bold && c.Place.Width >= d.BandWidth * 0.9 &&
            c.Place.Top + c.Place.Height <= part.Place.Top + Slack &&
            (!head || c.Place.Top > head->Place.Top))
            head = &c;
    return head;
}

std::string Text(const PageComponent* c) {
    return c ? c->Caption.simplified().toStdString() : "(none)";
}

struct Captioned {
    std::vector<const char*> Parts; // names of components, or the beginnings of static captions
    const char* Caption;            // what the caption beside each begins with
};

struct Headed {
    std::vector<const char*> Parts;
    const char* Head; // what the head of their section begins with
};

void ExpectCaptions(const PageDescription& d, const std::vector<Captioned>& rows) {
    for (const Captioned& row : rows)
        for (const char* name : row.Parts) {
            const PageComponent* part = Part(d, QString::fromLatin1(name));
            ASSERT_NE(part, nullptr) << name;
            const PageComponent* caption = CaptionOf(d, *part);
            EXPECT_TRUE(caption && caption->Caption.startsWith(QString::fromUtf8(row.Caption)))
                << name << " stands beside \"" << Text(caption) << "\", not \"" << row.Caption << '"';
        }
}

void ExpectHeads(const PageDescription& d, const std::vector<Headed>& sections) {
    for (const Headed& section : sections)
        for (const char* name : section.Parts) {
            const PageComponent* part = Part(d, QString::fromUtf8(name));
            ASSERT_NE(part, nullptr) << name;
            const PageComponent* head = HeadOver(d, *part);
            EXPECT_TRUE(head && head->Caption.startsWith(QString::fromUtf8(section.Head)))
                << name << " lies under \"" << Text(head) << "\", not \"" << section.Head << '"';
        }
}

class RowCaptionTest : public ::testing::Test {
protected:
    CurrentRecords records_;
};

TEST_F(RowCaptionTest, Pit11Page2CaptionsEachValueByTheSourceOfItsPosition) {
    const Pit8AEditionPages<&CurrentPit11, Pit11_12Sheet>::Page<2> page;
    const PageDescription& d = page.Description();
    const std::vector<Captioned> rows = {
        {{"F34", "F35", "F36", "F37"},
         "1. Wynagrodzenia i inne przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, "
         "spółdzielczego stosunku pracy oraz zasiłki pieniężne"},
        {{"F38", "F39"},
         "w tym przychody, od których koszty uzyskania odliczono na podstawie art.22 ust.9 pkt 3"},
        {{"F40", "F41", "F42"},
         "2. Należności z tytułu udziału w dochodzie rolniczych spółdzielni produkcyjnych"},
        {{"F43", "F44", "F45"}, "3. Emerytury - renty zagraniczne"},
        {{"F46", "F47", "F48"}, "4. Należności za pracę przypadające tymczasowo aresztowanym lub skazanym"},
        {{"F49", "F50", "F51"}, "5. Świadczenia wypłacone z Funduszu Pracy oraz z Funduszu Gwarantowanych"},
        {{"F52", "F53", "F54", "F55"},
         "6. Działalność wykonywana osobiście, o której mowa w art.13 pkt 2, 4, 6"},
        {{"F56", "F57", "F58", "F59"},
         "7. Czynności związane z pełnieniem obowiązków społecznych lub obywatelskich"},
        {{"F60", "F61", "F62", "F63"}, "8. Udział w organach stanowiących osób prawnych"},
        {{"F64", "F65", "F66", "F67"}, "9. Kontrakty menedżerskie, umowy o zarządzanie przedsiębiorstwem"},
        {{"F68", "F69", "F70", "F71"}, "10. Prawa autorskie i inne prawa, o których mowa w art.18"},
        {{"F72", "F73", "F74"}, "11. Inne przychody"},
        {{"F75"}, "Składki na ubezpieczenia społeczne, o których mowa w art.26 ust.1 pkt 2 lit.b"},
        {{"F76"}, "Składki na ubezpieczenie zdrowotne, o których mowa w art.27b ust.1 pkt 2"},
        {{"F77"}, "Przychody z zagranicy zwolnione od podatku na podstawie art.21 ust.1 pkt 74"},
        {{"F78"}, "Przychody z bezzwrotnej pomocy zagranicznej zwolnione na podstawie art.21 ust.1 pkt 46"},
        {{"F79_1"}, "1. tak"},
        {{"F79_2"}, "2. nie"},
    };
    ExpectCaptions(d, rows);
    // Every amount of the page is a row of the table.
    for (const PageComponent& c : d.Components) {
        if (c.From != Source::Amount)
            continue;
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                                [&](const Captioned& row) {
                                    return std::any_of(row.Parts.begin(), row.Parts.end(),
                                                       [&](const char* n) { return c.Name == n; });
                                }))
            << c.Name.toStdString() << " has no row";
    }
    ExpectHeads(d, {
                       {{"F34", "F52", "F74", "F75", "F76"}, "E. DOCHODY PODATNIKA I POBRANE ZALICZKI"},
                       {{"F77", "F78", "F79_1", "F79_2"}, "F. INFORMACJA O PRZYCHODACH ZWOLNIONYCH"},
                       {{"F80", "F81", "82."}, "G. OŚWIADCZENIE PŁATNIKA"},
                       {{"83.", "84.", "85."}, "H. ADNOTACJE URZĘDU SKARBOWEGO"},
                   });
}

TEST_F(RowCaptionTest, Pit11Page1NamesTheSquaresAndSectionsOfItsEdition) {
    const Pit8AEditionPages<&CurrentPit11, Pit11_12Sheet>::Page<1> page;
    const PageDescription& d = page.Description();
    ExpectCaptions(d, {
                          {{"F7_1"}, "1. płatnik niebędący osobą fizyczną"},
                          {{"F7_2"}, "2. osoba fizyczna"},
                          {{"F33_1"}, "1. od jednego zakładu pracy"},
                          {{"F33_2"}, "2. od więcej niż jednego zakładu pracy"},
                          {{"F33_3"}, "3. od jednego zakładu pracy, podwyższone w związku z zamieszkiwaniem"},
                          {{"F33_4"}, "4. od więcej niż jednego zakładu pracy, podwyższone w związku"},
                      });
    ExpectHeads(d, {
                       {{"FUrzad"}, "A. MIEJSCE SKŁADANIA"},
                       {{"F7_1", "F8"}, "B. DANE IDENTYFIKACYJNE PŁATNIKA"},
                       {{"FKraj", "FPoczta"}, "B.2."},
                       {{"F19", "F22"}, "C.1."},
                       {{"F23", "F32"}, "C.2."},
                       {{"F33_1", "F33_4"}, "D. INFORMACJA O KOSZTACH UZYSKANIA PRZYCHODU"},
                   });
}

// The position a data component shows: an amount's, or the number in its name (F20,
// F33_1, F60a) or its member's (P20).
std::optional<int> PositionOf(const PageComponent& c) {
    if (c.From == Source::Amount || c.From == Source::Percent || c.From == Source::Count)
        return c.Pole;
    static const QRegularExpression named(QStringLiteral("^[FP](\\d+)(?:_\\d+|[a-z])?$"));
    for (const QString& name : {c.Name, c.Member})
        if (const auto m = named.match(name); m.hasMatch())
            return m.captured(1).toInt();
    return std::nullopt;
}

// The number a caption begins with before its words ("38. Status"; a bare "6." numbers a
// row of a list).
std::optional<int> NumberOf(const QString& caption) {
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\.\\s+\\S"));
    if (const auto m = numbered.match(caption); m.hasMatch())
        return m.captured(1).toInt();
    return std::nullopt;
}

bool IsBox(const PageComponent& c) {
    return c.Kind == PartKind::TextBox || c.Kind == PartKind::CurrBox || c.Kind == PartKind::IntBox;
}

// Whether outer holds inner whole.
bool Within(const PageComponent& inner, const PageComponent& outer) {
    return outer.Place.Left <= inner.Place.Left + Slack && Right(outer) >= Right(inner) - Slack &&
           outer.Place.Top <= inner.Place.Top + Slack &&
           outer.Place.Top + outer.Place.Height >= inner.Place.Top + inner.Place.Height - Slack;
}

// The line of a text: its own height, or the frame or box that holds it.
Span RowOf(const PageDescription& d, const PageComponent& text) {
    Span row = VerticalOf(text);
    double least = 1e9;
    for (const PageComponent& c : d.Components) {
        const bool holder = c.Kind == PartKind::Shape || c.Kind == PartKind::Cell || IsBox(c);
        const double area = c.Place.Width * c.Place.Height;
        if (holder && &c != &text && Within(text, c) && area < least) {
            least = area;
            row = VerticalOf(c);
        }
    }
    return row;
}

TEST_F(RowCaptionTest, EveryRowNumberedByAPositionHoldsThatPositionsData) {
    page_testing::DefaultPrintSettings settings;
    for (const PageCase& pc : AllPageCases()) {
        const auto page = pc.Make();
        const PageDescription& d = page->Description();
        const auto dataOf = [&](int n) {
            std::vector<const PageComponent*> shown;
            for (const PageComponent& c : d.Components)
                if (c.IsData() && PositionOf(c) == n)
                    shown.push_back(&c);
            return shown;
        };
        // A box captioned with a number holds data of that position, if the page shows it;
        // those positions have their number on their box, so a row text with that number
        // numbers a row of the form.
        std::set<int> boxed;
        for (const PageComponent& box : d.Components) {
            const int n = IsBox(box) ? NumberOf(box.Caption).value_or(0) : 0;
            if (n == 0)
                continue;
            const std::vector<const PageComponent*> shown = dataOf(n);
            const bool holds = std::any_of(shown.begin(), shown.end(), [&](const PageComponent* c) {
                return c == &box || Within(*c, box);
            });
            if (holds)
                boxed.insert(n);
            if (box.IsData())
                EXPECT_EQ(PositionOf(box).value_or(n), n)
                    << pc.Name << ": " << box.Name.toStdString() << " captioned \""
                    << box.Caption.toStdString() << '"';
            else
                EXPECT_TRUE(shown.empty() || holds)
                    << pc.Name << ": the box \"" << Text(&box) << "\" holds no data of position " << n;
        }
        for (const PageComponent& text : d.Components) {
            const int n = IsText(text) ? NumberOf(text.Caption).value_or(0) : 0;
            const bool square =
                std::any_of(d.Components.begin(), d.Components.end(), [&](const PageComponent& c) {
                    return c.Kind == PartKind::CheckBox && WordsOf(d, c) == &text;
                });
            if (n == 0 || square || boxed.contains(n))
                continue;
            const std::vector<const PageComponent*> shown = dataOf(n);
            if (shown.empty())
                continue; // the number of a row of the form, not of a position here
            const Span row = RowOf(d, text);
            EXPECT_TRUE(
                std::any_of(shown.begin(), shown.end(),
                            [&](const PageComponent* c) { return Common(row, VerticalOf(*c)) > Slack; }))
                << pc.Name << ": \"" << Text(&text) << "\" holds no data of position " << n;
        }
    }
}

} // namespace
