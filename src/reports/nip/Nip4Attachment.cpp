/*
 * Writes the blocks the attachments have in common. AttachmentSectionA stands on fixed rows, while
 * ClosingSections hangs section D from the signature line, so D moves with signY.
 */
#include "Nip4Attachment.h"

namespace nip4 {

void AttachmentSectionA(BoundSheet& s, double nipX) {
    s.Line(16.5, {Nip(1, nipX).Named("FNIP").Upper()}, 16, 110);
    s.PlainAt(112, 6, 40, 8, s.Words.Fixed("symbol"), 16, true);
    s.PlainAt(112, 14.5, 85, 6, s.Words.Fixed("attachment"), 8, true);
    s.NoteAt(24, 4, s.Words.Fixed("only"), 7);
    s.NoteAt(28, 7, s.Words.Fixed("nip.note"), 7);
    s.HeadAt(40, s.Words.Heading("A."));
    s.NoteAt(45, 4, s.Words.Fixed("legal"), 7);
    s.NoteAt(49, 4, s.Words.Fixed("natural"), 7);
    s.Line(68, {Memo(2, 20).At(60)}, 16.5);
    s.Line(76, {Text(3, 20)}, 8);
}

void ClosingSections(BoundSheet& s, int pole, double cTop, double signY, double signH) {
    s.HeadAt(cTop, s.Words.Heading("C."));
    s.Line(s.SheetY(pole), {Date(pole).From(15)});
    s.Line(signY, {Frame(20, pole + 1), Frame(107, pole + 2)}, signH);
    s.HeadAt(RowBottom(signY), s.Words.Heading("D."));
    // The heading takes 5 and the box 20, so the box ends 25 under the signatures; taking off
    // Below turns that bottom into the line the row is given by.
    s.Line(RowBottom(signY) + 5 + 20 - Below, {Office(15, pole + 3)}, 20);
}

} // namespace nip4
