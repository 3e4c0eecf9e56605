#pragma once

// The forms table of the overprint: one row per form edition, each with how to fill its
// current record so that every item of its pages prints, and its pages (how to print each,
// and what each item then prints where). OverprintPdfTest.cpp prints every page of every
// row and finds each item at its table record; a new edition is covered by adding its row
// to its family's table.

#include "PdfPlaces.h"

#include <QMarginsF>
#include <concepts>
#include <cstddef>
#include <functional>
#include <ostream>
#include <span>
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
    const char* Name;
    std::function<void()> Fill;
    std::vector<PdfFormPage> Pages;
    QMarginsF Margins{6, 9, 6, 6}; // the printer's unprintable margins, mm
};

inline void PrintTo(const PdfForm& form, std::ostream* os) {
    *os << form.Name;
}

// A page of the form whose current record is `current`, printed by items of its class or
// of a class it derives from (a sheet that prints another's items). The pointer is held
// by reference, as the current records are made anew for each test.
template <class R, class Current = R>
PdfFormPage PdfPageOf(Current* const& current, WspTable table, void (*print)(),
                      std::span<const PrintItem<R>> items, std::size_t count = 0) {
    static_assert(std::derived_from<Current, R>);
    return {print, [&current, items] { pdf_places::OwnValues<R>(*current, items); },
            [&current, table, items] { return pdf_places::ExpectedOfPage<R>(*current, items, table); },
            count};
}

// Every form edition, and the editions of each family (a unit of its own for each, so that
// the families' units compile side by side).
const std::vector<PdfForm>& AllPdfForms();
std::vector<PdfForm> CitIftPdfForms();
std::vector<PdfForm> Nip3EdPdfForms();
std::vector<PdfForm> Nip4PdfForms();
std::vector<PdfForm> PccPdfForms();
std::vector<PdfForm> Pit4PdfForms();
std::vector<PdfForm> Pit5PdfForms();
std::vector<PdfForm> Pit5LPdfForms();
std::vector<PdfForm> Pit8APdfForms();
std::vector<PdfForm> Vat7PdfForms();
std::vector<PdfForm> VatRPdfForms();
std::vector<PdfForm> VatUEPdfForms();
