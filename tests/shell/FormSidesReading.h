#pragma once

// How the form tests read what a side says of its positions (FormSides.h): a report page's
// components, an entry screen's description and a sheet's caption table. The reading of a
// record's screen, and of where its fields stand, are templates on the record, made in the
// unit of the record's family; the reading of the pages' components is compiled once
// (FormSidesReading.cpp).

#include "FormSides.h"
#include "records/RecordEngine.h"
#include "reports/ReportPage.h"
#include "screens/ScreenDescription.h"
#include "sheets/FormSheet.h"
#include "sheets/SheetCaptions.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace form_sides {

namespace reading {

// The text drawn right of the check square at index i on its line: the label or memo
// whose left edge is nearest the square's right edge, at most 6 mm from it; -1 when none.
int BesideSquare(const std::vector<PageComponent>& cs, std::size_t i, const std::vector<bool>& used);

// The texts written on the lines right below the text at index j, beginning where it begins
// and taken by no square: the rest of a box's label broken over several lines.
QString LinesBelow(const std::vector<PageComponent>& cs, std::size_t j, std::vector<bool>& used);

// The caption of the static numbered box of position pole that holds the square at index i
// (a position of one box whose words are the box's caption); empty when none.
QString HoldingBox(const std::vector<PageComponent>& cs, std::size_t i, int pole);

// The grey text written just before the value box at index i, on its line and left of it
// (a row's words before its amount); -1 when none.
int RowTextBefore(const std::vector<PageComponent>& cs, std::size_t i, const std::vector<bool>& used);

// The size and weight a part's own words are drawn in ("8 pt", "9 pt bold"): a box's
// caption, any other part's text.
QString TextFont(const PageComponent& c);
// The size and weight of a box's caption.
QString CaptionFont(const PageComponent& c);

// The position a static box's or cell's caption begins with ("19.", "19. Nazwa"); 0: none.
int NumberedPosition(const PageComponent& c);

} // namespace reading

// What a sheet's caption table says; closing: the table of the form's closing part.
// The sheet's part headings and fixed texts, in its order; the edition's mark where the texts
// keep its place, made from the edition `version` as the pages make it.
std::vector<SheetWord> SheetWords(const FormSheet& sheet, const char* version);

std::vector<Said> SheetSays(std::span<const TSheetCaption> captions, bool closing = false);

template <class R> std::pair<int, int> PositionOf(const PageComponent& c) {
    switch (c.From) {
    case Source::Amount:
    case Source::Percent:
    case Source::Count:
        return {c.Pole, 0};
    case Source::Member:
        if (const FieldEntry<R>* f = record::FieldByName<R>(c.Member))
            // A check square, or the cell of one character of a position's codes, is a box.
            return {FieldPosition(*f), c.Kind == PartKind::CheckBox ? std::max<int>(f->Numer, 1)
                                       : c.Kind == PartKind::Cell   ? f->Numer
                                                                    : 0};
        return {0, 0};
    case Source::None:
        break;
    }
    return {0, 0};
}

// Where a report component stands: its position and box (PositionOf), 0 for a component
// that names neither.
using PositionReader = std::pair<int, int> (*)(const PageComponent&);

// Whether a report component shows a member of the header row (the office, the address, the
// signer), which stands at the position it is named after.
template <class R> bool OfHeader(const PageComponent& c) {
    if (c.From != Source::Member)
        return false;
    const FieldEntry<R>* f = record::FieldByName<R>(c.Member);
    return f != nullptr && f->Kind == ValueKind::Naglowek;
}
using HeaderReader = bool (*)(const PageComponent&);

// What a record's report pages say, the components' positions read by positionOf; with
// drawn, also what they draw of their own.
std::vector<Said> ReportSays(ReportPages (*make)(), std::span<const TSheetCaption> closing,
                             PositionReader positionOf, std::vector<Drawn>* drawn = nullptr,
                             HeaderReader ofHeader = nullptr);

template <class R>
std::vector<Said> ReportSays(ReportPages (*make)(), std::span<const TSheetCaption> closing,
                             std::vector<Drawn>* drawn = nullptr) {
    return ReportSays(make, closing, &PositionOf<R>, drawn, &OfHeader<R>);
}

// The parts' headings an entry screen shows: each section's caption and each heading
// written across a row, page by page in their order.
template <class R> std::vector<Drawn> ScreenParts(const ScreenDescription<R>& s) {
    std::vector<Drawn> parts;
    int page = 0;
    for (const ScreenPageDescription<R>& p : s.Pages) {
        ++page;
        int order = 0;
        for (const SectionDescription<R>& section : p.Sections) {
            if (!section.Caption.isEmpty())
                parts.push_back({page, QStringLiteral("part"), section.Caption, {}, ++order});
            for (const RowDescription<R>& row : section.Rows)
                for (const CellDescription<R>& cell : row.Cells)
                    if (cell.Kind == CellKind::Frame && cell.Pole == 0 && !cell.Caption.isEmpty())
                        parts.push_back({page, QStringLiteral("heading"), cell.Caption, {}, ++order});
        }
    }
    return parts;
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

} // namespace form_sides
