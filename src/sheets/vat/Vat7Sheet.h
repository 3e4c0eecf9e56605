#pragma once

// An edition of VAT-7 as its screen, its overprint and its pages take it: its form sheet, the
// records of the boxes that stand apart from their position's point, the edition its footers
// name, which of the two designs its screen and pages follow, and where its pages put the
// rows and parts the two designs lay out differently, and the amounts it prints in whole zloty.

#include "sheets/AmountFormats.h"
#include "sheets/vat/VatNoticeSheet.h"

#include <span>

// The 2005 design (edition 8): a dialog of tabs, the legal basis beside the period, the period
// in the design's font. The 2006 design (edition 9): the screen laid out like the two paper
// pages, the amounts' print checks asked first on the pages.
enum class Vat7Design { Dialog2005, Pages2006 };

// A row of part C on page 1: its base and tax positions (0: a grey box where the form has
// none); a row of neither is a grey bar across, or with TaxHead the head of the tax column
// over the rows of tax alone that follow it.
struct Vat7SalesRow {
    int Base = 0, Tax = 0;
    bool TaxHead = false;
};

// A square of part F: its position and box (0: a position of one square, at its own point).
struct Vat7Square {
    int Pole = 0, Box = 0;
};

// Both editions print every amount (20 on) in whole zloty.
inline constexpr TPoleRun Vat7Zlote[] = {{20, 59}};
inline constexpr TAmountFormats Vat7Formats{Vat7Zlote};

struct Vat7Sheet {
    FormSheet Form;
    std::span<const BoxRecords> Boxes;
    const char* Version;
    Vat7Design Design;
    // Page 1: its title (empty: the form's symbol), the frame of the legal basis (left, top,
    // width, height) and its lines' length, part C's rows reaching SalesBelow under their entry
    // and the totals under them (0: none), and the top of the footer.
    const char* Title;
    double Basis[4];
    int BasisChars;
    std::span<const Vat7SalesRow> Sales;
    double SalesBelow;
    int TotalBase, TotalTax;
    double FooterTop;
    // Page 2: the carried surplus (the first position of part D), the position of part E whose
    // amount shares a row with the next one (0: none), part F's squares (the note over them the
    // position's words when they are its boxes, the sheet's "F.note" when each is a position),
    // the refund request (part G; the declarant's first name two positions on) and the caption
    // size of the names' row.
    int Input;
    int Paired;
    std::span<const Vat7Square> Squares;
    int Requests;
    int NamesCaption;
    const TAmountFormats& Formats = Vat7Formats; // the amounts it prints in whole zloty

    constexpr int BoxesOf(int pole) const { return ::BoxesOf(Boxes, pole); }

    // An edition as its neighbour's sheet, except what `change` sets: a new edition states its
    // own form sheet and edition and only what else it moves, e.g.
    //     Vat7Sheet::As(Vat7_9Sheet, [](Vat7Sheet& s) { s.Form = {Vat7_10Wsp, ...}; s.Version = "10"; })
    template <class Change> static constexpr Vat7Sheet As(Vat7Sheet sheet, Change change) {
        change(sheet);
        return sheet;
    }
};
