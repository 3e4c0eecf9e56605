#pragma once

// The NIP forms overprinted onto their paper forms: each edition's print jobs, page by
// page, and what each page prints (Printout).

#include "overprint/OverprintPage.h"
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

// The NIP-1/A attachment (a NIP-1 taxpayer's registrations in registers) overprinted onto
// the two pages of its paper form, from the current record CurrentNip1A; the form has one
// edition. Every text is printed in capitals.
extern const Printout<TNip1A> Nip1APrintout;

// The NIP-1 declaration of edition 3 overprinted onto the four pages of its paper form,
// from the current record CurrentNip1. Text is printed as stored, but names, words and
// most address fields in capitals; the name of the entity keeping the accounts is printed
// last on page 3, in a font made small enough for its 102 mm line.
extern const Printout<TNip1> Nip1Printout;

// The NIP-1 declaration of edition 4 overprinted onto the four pages of its paper form, from
// the current record CurrentNip1_4, texts in capitals. The taxpayer's NIP prints its ten
// digits in the boxes grouped 3-3-2-2, raised to the top edge when the margin would push it
// off the sheet; the other NIPs print as stored, dashes included; the counts of attached
// NIP-B and NIP-C print only when there are any.
extern const Printout<TNip1_4> Nip1_4Printout;

// The NIP-2/A attachment of edition 3 (the internal units of a company) overprinted onto
// the two pages of its paper form, from the current record CurrentNip2A. Names and address
// fields are printed in capitals, telephone and fax as stored; the post code in capitals
// in the first three units and as stored in the fourth.
extern const Printout<TNip2A> Nip2APrintout;

// The NIP-2/A attachment of edition 4 overprinted onto the two pages of its paper form, from
// the current record CurrentNip2A_4, texts in capitals: the company on page 1 with internal
// units 1 and 2, units 3 and 4 and the date on page 2. The company's NIP prints in the boxes
// grouped 3-2-2-3, raised to the top edge when the margin would push it off the sheet; the
// units' NIPs print without their dashes.
extern const Printout<TNip2A_4> Nip2A_4Printout;

// The NIP-2 declaration of edition 3 overprinted onto the four pages of its paper form,
// from the current record CurrentNip2. Text is printed as stored, but names, words and
// address fields in capitals: the whole seat address of page 1, and on pages 3 and 4 each
// address but its post code, telephone and fax.
extern const Printout<TNip2> Nip2Printout;

// The NIP-2 declaration of edition 4 overprinted onto the four pages of its paper form, from
// the current record CurrentNip2_4, texts in capitals. The company's NIP prints its ten
// digits in the boxes grouped 3-2-2-3, raised to the top edge when the margin would push it
// off the sheet; the NIPs of the accounting office and of the parent entity print without
// their dashes, those of the representatives as stored; the special status prints its seven
// one-character codes; the counts of attachments print only when there are any.
extern const Printout<TNip2_4> Nip2_4Printout;

// The NIP-3 declaration of edition 3 (a person who runs no business) overprinted onto the
// two pages of its paper form, from the current record CurrentNip3. Text is printed as
// stored, but names, words and address fields in capitals.
extern const Printout<TNip3> Nip3Printout;

// The NIP-3 declaration of edition 4 overprinted onto the two pages of its paper form, from
// the current record CurrentNip3_4, texts in capitals. The taxpayer's NIP prints its ten
// digits in the boxes grouped 3-3-2-2, raised to the top edge when the margin would push it
// off the sheet; the NIPs of the representative and of the forwarding body print as stored.
extern const Printout<TNip3_4> Nip3_4Printout;

// The NIP-B attachment of edition 3 (bank accounts, of a NIP-1 or a NIP-2) overprinted
// onto the two pages of its paper form, from the current record CurrentNipB: the entity
// and ten accounts on page 1, nine accounts and the person signing on page 2. The NIP and
// the name's lines are printed as stored, every other text in capitals.
extern const Printout<TNipB> NipBPrintout;

// The NIP-B attachment of edition 4 overprinted onto the two pages of its paper form, from
// the current record CurrentNipB_4, texts in capitals: the header and accounts 1 to 5 on page
// 1, accounts 6 to 10 and the date on page 2. The header NIP prints without its dashes, one
// character a cell, raised to the top edge when the margin would push it off the sheet.
extern const Printout<TNipB_4> NipB_4Printout;

// The NIP-C attachment of edition 3 (places of business, of a NIP-1 or a NIP-2)
// overprinted onto the two pages of its paper form, from the current record CurrentNipC:
// the entity and four places on page 1, four places and the person signing on page 2. The
// NIP and the name's lines are printed as stored; the addresses in capitals but for post
// codes, telephones and faxes.
extern const Printout<TNipC> NipCPrintout;

// The NIP-C attachment of edition 4 overprinted onto the two pages of its paper form, from
// the current record CurrentNipC_4, texts in capitals: the header and address blocks 1 to 4
// on page 1, blocks 5 to 8 and the date on page 2. The header NIP prints without its dashes,
// one character a cell, raised to the top edge when the margin would push it off the sheet.
extern const Printout<TNipC_4> NipC_4Printout;

// The NIP-D attachment of edition 3 (the partners of a partnership or the companies of a
// tax group, of a NIP-2) overprinted onto the two pages of its paper form, from the
// current record CurrentNipD. Page 1 holds the partnership, partner 1 and partner 2 up to
// its REGON or PESEL; page 2 partner 2's address, partner 3 and the person signing. The
// partners' NIPs are printed as stored, their addresses in capitals but for post codes,
// telephones and faxes.
extern const Printout<TNipD> NipDPrintout;

// The NIP-D attachment of edition 4 overprinted onto the two pages of its paper form, from
// the current record CurrentNipD_4, texts in capitals: the company, partner 1 and partner 2
// up to the REGON or PESEL on page 1, the rest on page 2. The company's NIP prints in the
// boxes grouped 3-2-2-3, raised to the top edge when the margin would push it off the sheet;
// the partners' NIPs print as stored, dashes included.
extern const Printout<TNipD_4> NipD_4Printout;
