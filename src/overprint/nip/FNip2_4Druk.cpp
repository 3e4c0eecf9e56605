/*
 * Each page is one constant array that Concat joins from shorter pieces, in print order: Crosses
 * and Texts make runs of neighbouring fields from position numbers, and the arrays between them
 * hold the items that need their own kind of printing or a condition. The four arrays go through
 * PagesOf into Edition, which adds the current record, the form's kind and the sheet, and
 * Edition::Out is the finished printout.
 */
#include "Nip4PrintRuns.h"
#include "NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/nip/FNip2_4Wsp.h"

namespace {

using R = TNip2_4;
using P = PrintItems<R>;
using nip::Concat;
using nip4::Crosses;
using nip4::Texts;

// Section A, the company's names and register, its seat and contacts.
constexpr auto Page1 = Concat(
    std::array{P::Nip3223(1, &R::P1).Clamped()}, Crosses<R, 4, 1, 3>(121), std::array{P::Text(5, &R::P5)},
    Crosses<R, 6, 1, 2>(124),
    std::array{P::Text(7, &R::P7), P::Text(8, &R::P8), P::Cross(9, &R::P9), P::Text(10, &R::P10),
               P::Regon(11, &R::P11), P::Cross(12, &R::P12), P::Text(13, &R::P13), P::Text(14, &R::P14),
               P::Date(15, &R::P15), P::Spaced(16, &R::P16), P::Cross(17, &R::P17), P::Date(18, &R::P18)},
    Texts<R, 19, 28>(), std::array{P::Spaced(29, &R::P29), P::Text(30, &R::P30), P::Text(31, &R::P31)});

// The date, the forms of the company, its special status as seven codes, its activity and
// numbers abroad.
constexpr auto Page2 =
    Concat(Crosses<R, 32, 1, 2>(126), std::array{P::Date(33, &R::P33)}, Crosses<R, 34, 1, 3>(128),
           Crosses<R, 34, 4, 4>(194), Crosses<R, 35, 1, 2>(131), Crosses<R, 36, 1, 34>(133),
           Crosses<R, 37, 1, 2>(167),
           std::array{P::Text(169, &R::P38_1), P::Text(170, &R::P38_2), P::Text(171, &R::P38_3),
                      P::Text(172, &R::P38_4), P::Text(173, &R::P38_5), P::Text(174, &R::P38_6),
                      P::Text(175, &R::P38_7), P::Lines(39, &R::P39), P::Cells5(40, &R::P40)},
           Texts<R, 41, 44>());

// The accounts, the accounting records, the office that keeps them and the two addresses.
constexpr auto Page3 =
    Concat(Texts<R, 45, 47>(), std::array{P::Spaced(48, &R::P48), P::Spaced(49, &R::P49)}, Texts<R, 50, 52>(),
           std::array{P::Spaced(53, &R::P53), P::Cross(54, &R::P54)}, Crosses<R, 55, 1, 4>(176),
           Crosses<R, 56, 1, 2>(180), std::array{P::Spaced13(57, &nip4::NoDashes<R, 57>)}, Texts<R, 58, 68>(),
           Crosses<R, 69, 1, 2>(182), Texts<R, 70, 80>(), Crosses<R, 81, 1, 2>(184), Texts<R, 82, 92>());

// The parent entity, the attachments, the date and the representatives.
constexpr auto Page4 =
    Concat(std::array{P::Text(93, &R::P93), P::Spaced13(94, &nip4::NoDashes<R, 94>)}, Texts<R, 95, 105>(),
           std::array{P::TwoDigits(106, &R::P106).If(&nip4::Positive<R, &R::P106>),
                      P::TwoDigits(107, &R::P107).If(&nip4::Positive<R, &R::P107>),
                      P::TwoDigits(108, &R::P108).If(&nip4::Positive<R, &R::P108>),
                      P::TwoDigits(109, &R::P109).If(&nip4::Positive<R, &R::P109>)},
           Crosses<R, 110, 1, 8>(186),
           std::array{P::Date(112, &R::P112), P::Text(113, &R::P113), P::Text(114, &R::P114),
                      P::Spaced13(116, &R::P116), P::Text(117, &R::P117), P::Text(118, &R::P118),
                      P::Spaced13(120, &R::P120)});

// Squares have box numbers of their own, from 121 up, above the last position, 120. Each run takes
// as many numbers as it has squares, so its start depends on the runs before it: position 32 has
// 126 and 127, and position 34 begins at 128. Its fourth square is at 194, after the run 186 to
// 193 of position 110, because 131 already belongs to position 35.
constexpr auto Pages = PagesOf<R>(Page1, Page2, Page3, Page4);
using Edition = EditionPages<R, CurrentNip2_4, ::Kind::Nip2, Nip2_4Wsp, Pages>;

} // namespace

// Kind::Nip2 is shared with edition 3, so the kind alone does not tell the two printouts apart;
// the record type and the sheet do.
const Printout<TNip2_4> Nip2_4Printout = Edition::Out;
