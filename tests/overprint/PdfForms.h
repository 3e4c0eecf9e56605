#pragma once

// The forms table of the overprint: a row for every edition of the program's table of
// editions (shell/EditionTable.h), each with how to fill its current record so that every
// item of its pages prints, and its overprint's pages (how to print each, and what each
// item then prints where, at its sheet's points). OverprintPdfTest.cpp
// prints every page of every row and finds each item at its table record; a new edition is
// covered by its row of the table of editions, and takes its fill from the family's tests.

#include "PdfPlaces.h"
#include "core/Kinds.h"
#include "shell/EditionTable.h"

#include <QMarginsF>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

struct PdfFormPage {
    void (*Print)();
    // Gives the members the page prints as texts and dates values of their own.
    std::function<void()> OwnValues;
    // What each item prints of the current record, and where.
    std::function<std::vector<pdf_places::Expected>()> Expected;
    std::size_t Count = 0; // the number of words expected, when the row fixes it
};

struct PdfForm {
    std::string Name;
    std::function<void()> Fill;
    std::vector<PdfFormPage> Pages;
    QMarginsF Margins{6, 9, 6, 6}; // the printer's unprintable margins, mm
};

inline void PrintTo(const PdfForm& form, std::ostream* os) {
    *os << form.Name;
}

// What the tests give an edition that its row does not: how to fill its current record, the
// printer's margins, the words each page prints where the test fixes their number, and the
// current record where the row names none (VAT-UE/B is read as a VAT-UE/A sheet).
template <class R> struct PdfOwn {
    std::function<void(R&)> Fill = {};
    QMarginsF Margins = PdfForm{}.Margins;
    std::size_t Count = 0;
    std::function<R*()> Current = {};
};

// The name the forms table gives an edition ("PIT-4 edition 15", "IFT-1"), the one it had
// before its rows came from the table of editions: the printouts kept under the tests' names
// (EWIDAR_KEEP_PDFS) compare with those of earlier builds.
inline std::string PdfFormName(std::uint8_t kind, const char* edition) {
    if (kind == Kind::Ift1)
        return "IFT-1";
    if (kind == Kind::Pit11)
        return "PIT-11";
    if (kind == Kind::Nip1A)
        return "NIP-1/A edition 3";
    const std::string name = KindNames[kind].toStdString();
    return *edition ? name + " edition " + edition : name;
}

// The forms table's row of an edition. The current record is read when the row's functions
// are called, as the current records are made anew for each test.
template <class Screen, class R, KeyOrder Keys>
PdfForm PdfFormOf(const declaration_forms::EditionRow<Screen, R, Keys>& row, PdfOwn<R> own) {
    std::function<R*()> current = own.Current;
    if (!current)
        current = [at = row.Current] { return *at; };
    PdfForm form{PdfFormName(row.Kind, row.Edition),
                 [current, fill = own.Fill] { fill(*current()); },
                 {},
                 own.Margins};
    const std::vector<std::span<const PrintItem<R>>> pages = row.PrintItems();
    for (std::size_t p = 0; p < pages.size(); ++p)
        form.Pages.push_back({row.Overprint.Pages[p],
                              [current, items = pages[p]] { pdf_places::OwnValues<R>(*current(), items); },
                              [current, items = pages[p], table = row.Sheet.Points] {
                                  return pdf_places::ExpectedOfPage<R>(*current(), items, table);
                              },
                              own.Count});
    return form;
}

// The forms table's rows of the editions `rows` calls its argument with, `own(row)` giving
// what the tests give each.
template <class Rows, class Own> std::vector<PdfForm> PdfFormsOf(Rows rows, Own own) {
    std::vector<PdfForm> forms;
    rows([&](const auto& row) { forms.push_back(PdfFormOf(row, own(row))); });
    return forms;
}

// Every form edition, and the editions of each family (a unit of its own for each, so that
// the families' units compile side by side).
const std::vector<PdfForm>& AllPdfForms();
std::vector<PdfForm> PccCitIftPdfForms();
std::vector<PdfForm> Nip3EdPdfForms();
std::vector<PdfForm> Nip4PdfForms();
std::vector<PdfForm> PitPdfForms();
std::vector<PdfForm> VatPdfForms();
