#pragma once

// What a form edition words differently from the edition its pages are described from.
// A change names the caption it changes by where it stands on the form (a position's box
// or row text, or a part's head) and on which page, and gives the words it had in the
// neighbouring edition and the words it has in this one.
//
// A change that finds no caption there, finds more than one, or finds words other than
// the ones it had throws std::logic_error: when the neighbouring edition's page changes,
// every run that builds this edition's page stops, instead of the edition quietly showing
// the neighbour's new words or keeping a change that no longer applies.

#include "PageDescription.h"

#include <span>

// Where a changed caption stands: the box captioned with the position's number ("2. Nr
// dokumentu"; the form's texts that begin with a number, such as the items of a list, are
// not boxes) or the text of the row that holds the position's amount box; or the head of a
// part by its mark ("E.3.").
struct CaptionPlace {
    int Pole = 0;
    const char* Part = nullptr;
};

inline constexpr CaptionPlace AtPosition(int pole) {
    return {pole, nullptr};
}
inline constexpr CaptionPlace AtPart(const char* mark) {
    return {0, mark};
}

struct CaptionChange {
    int Page;
    CaptionPlace At;
    const char* Was;
    const char* Becomes;
};

// The changes of page pageNo applied to p; the changes of other pages are skipped.
void ChangeCaptions(PageDescription& p, int pageNo, std::span<const CaptionChange> changes);
