#pragma once

// What the PCC-1 and PCC-2 pages share: the captions of the form's positions read from the
// edition's form sheet, and the text boxes of a row captioned by their positions.

#include "reports/SheetWriter.h"
#include "sheets/SheetCaptions.h"

namespace pcc_page {

struct SheetWords {
    CaptionTable Sheet;

    // The form's caption of position k, or of its box `box`.
    QString operator()(int k, int box = 0) const { return sheet::Utf8(Sheet(k, box)); }
    // The caption of position k after its number, as the position's box shows it.
    QString Numbered(int k) const { return sheet::Numbered(k, (*this)(k)); }
    // The text box of position k in a row, named `name` or after the position.
    sheet::Entry TextBox(const char* name, int k, double x, double w, bool centred = false) const {
        return {QString::fromLatin1(name), sheet::Member(k), x, w, Numbered(k), centred};
    }
    sheet::Entry TextBox(int k, double x, double w, bool centred = false) const {
        return {sheet::Field(k), sheet::Member(k), x, w, Numbered(k), centred};
    }
};

} // namespace pcc_page
