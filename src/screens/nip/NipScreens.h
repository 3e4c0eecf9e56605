#pragma once

// The entry screens of the NIP forms, one for each edition. A declaration's screen opens with
// Execute(pitId, podatId) (pitId 0: a new declaration of client podatId), an attachment's with
// Execute(glPitId, pitId) (pitId 0: a new attachment of the main declaration glPitId); the modal
// result is QDialog::Accepted only after a save that wrote.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/nip/TNip1.h"
#include "records/nip/TNip1A.h"
#include "records/nip/TNip1_4.h"
#include "records/nip/TNip2.h"
#include "records/nip/TNip2A.h"
#include "records/nip/TNip2A_4.h"
#include "records/nip/TNip2_4.h"
#include "records/nip/TNip3.h"
#include "records/nip/TNip3_4.h"
#include "records/nip/TNipB.h"
#include "records/nip/TNipB_4.h"
#include "records/nip/TNipC.h"
#include "records/nip/TNipC_4.h"
#include "records/nip/TNipD.h"
#include "records/nip/TNipD_4.h"
#endif

// NIP-1 of edition 3 (a person running a business alone): the four pages of the paper form and
// the verification text; the window's placement is remembered.
using TNip1_3Frm = FormScreen<TNip1>;
template <> ScreenDescription<TNip1> FormScreen<TNip1>::Description();

// NIP-1/A of an edition-3 NIP-1: the person's data of the main declaration and up to four
// registrations in a register, a tab each.
using TNip1AFrm = FormScreen<TNip1A>;
template <> ScreenDescription<TNip1A> FormScreen<TNip1A>::Description();

// NIP-2 of edition 3 (a company): the form's sections over ten tabs and the verification text; a
// save the record refuses (the company gone from the register) keeps the window.
using TNip2Frm = FormScreen<TNip2>;
template <> ScreenDescription<TNip2> FormScreen<TNip2>::Description();

// NIP-2/A of an edition-3 NIP-2: the company's data of the main declaration and up to four
// separate internal units, a tab each.
using TNip2AFrm = FormScreen<TNip2A>;
template <> ScreenDescription<TNip2A> FormScreen<TNip2A>::Description();

// NIP-3 of edition 3 (a person running no business alone): the two pages of the paper form and
// the verification text; the window's placement is remembered.
using TNip3_3Frm = FormScreen<TNip3>;
template <> ScreenDescription<TNip3> FormScreen<TNip3>::Description();

// NIP-B of edition 3: the filer's data of the main declaration and nineteen bank accounts.
using TNipBFrm = FormScreen<TNipB>;
template <> ScreenDescription<TNipB> FormScreen<TNipB>::Description();

// NIP-C of edition 3: the filer's data of the main declaration and eight places of business.
using TNipCFrm = FormScreen<TNipC>;
template <> ScreenDescription<TNipC> FormScreen<TNipC>::Description();

// NIP-D of an edition-3 NIP-2: the company's data of the main declaration and three partners.
using TNipDFrm = FormScreen<TNipD>;
template <> ScreenDescription<TNipD> FormScreen<TNipD>::Description();

// NIP-1 of edition 4: four pages like the paper form and the findings grid; the NIP, PESEL, REGON
// and account numbers show their status at once; three "»" buttons copy the office's data.
using TNip1_4Frm = FormScreen<TNip1_4>;
template <> ScreenDescription<TNip1_4> FormScreen<TNip1_4>::Description();

// NIP-2 of edition 4 (a company): four pages like the paper form and the findings grid; the
// seven special statuses of position 38 are picked from lists, the 34 special legal forms hold
// one box at most, and two buttons copy the office's NIP, name and address.
template <> ScreenDescription<TNip2_4> FormScreen<TNip2_4>::Description();
class TNip2_4Frm : public FormScreen<TNip2_4> {
public:
    using FormScreen::FormScreen;

    // The item a status list shows for a code: 1 for "+", 2 for "-", 0 (the blank) for
    // anything else, an empty code included.
    static int StatusItemIndex(const QString& code);
};

// NIP-3 of edition 4: two pages like the paper form and the findings grid; two "»" buttons copy
// the representative's and the office's data.
using TNip3_4Frm = FormScreen<TNip3_4>;
template <> ScreenDescription<TNip3_4> FormScreen<TNip3_4>::Description();

// NIP-2/A of edition 4: a company's separate internal units on two pages like the paper form;
// each unit's reason is one box at most; the parent unit's NIP and names and the date of filling
// are the NIP-2's own.
using TNip2A_4Frm = FormScreen<TNip2A_4>;
template <> ScreenDescription<TNip2A_4> FormScreen<TNip2A_4>::Description();

// NIP-B of edition 4: ten bank accounts of a taxpayer filing a NIP-1 or NIP-2, on two pages like
// the paper form; the NIP and each account number show their status.
using TNipB_4Frm = FormScreen<TNipB_4>;
template <> ScreenDescription<TNipB_4> FormScreen<TNipB_4>::Description();

// NIP-C of edition 4: up to eight places of business of a taxpayer filing a NIP-1 or NIP-2, on
// two pages like the paper form; the two reasons of a place exclude each other.
using TNipC_4Frm = FormScreen<TNipC_4>;
template <> ScreenDescription<TNipC_4> FormScreen<TNipC_4>::Description();

// NIP-D of edition 4: a partnership or tax capital group and up to three of its partners or
// member companies, filed with a NIP-2; a partner's reasons and kinds exclude each other, its
// forms of participation do not.
using TNipD_4Frm = FormScreen<TNipD_4>;
template <> ScreenDescription<TNipD_4> FormScreen<TNipD_4>::Description();
