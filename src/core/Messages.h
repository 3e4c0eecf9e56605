#pragma once

// The findings of a verification: one line per finding ("Pozycja <n> - <message>"
// ended by a single line feed), made with the position it leads to, with the ready-made
// findings of the Msg... family, the
// scratch finding of the edition-4 NIP records, the check status of a number position,
// the message for a position number a record does not hold and the name of a
// position's data component on a report page, and the messages of a save that met another
// user's work on the same declaration or register row.

#include <QString>
#include <cstdint>

// One finding: a position of the official form and its message.
struct TBlad {
    std::int32_t Reserved = 0; // kept for the record's layout; never read or written
    std::int32_t NrPola = 0;
    QString Opis;
};

// The check status of one number position of an edition-4 NIP record: colour 0 and no
// hint while the value is acceptable.
struct FieldStatus {
    std::int32_t Color = 0;
    QString Hint;
    bool ShowHint = false;
};

// Colour 0, empty hint, hint not shown.
void ResetFieldStatus(FieldStatus& status);
// A failed check: colour 255 (red), the message as the hint, hint shown.
void SetFieldWarning(FieldStatus& status, const QString& message);

// One finding of a findings text: the line as shown, with its line end (none after a
// text's last line), and the position of the form it leads to (0: none). The position is
// the finding's own, given when it is made; the text is made from it.
struct FindingLine {
    int NrPola = 0;
    QString Text;
    bool operator==(const FindingLine&) const = default;
};

// How a finding's line is worded around its position: "Pozycja ", the position, After,
// Separator, the message and Eol. After holds the further positions the finding names
// (", 5" or "-21") or the blanks that set the dash apart.
struct PozycjaWords {
    QString After;
    QString Separator = QStringLiteral(" - ");
    QString Eol = QStringLiteral("\n");
};

// The finding at `position`: "Pozycja <position> - <message>" and a line feed, or as
// `words` word it.
FindingLine PozycjaLine(int position, const QString& message, const PozycjaWords& words = {});
// A finding of the declaration as a whole, leading to no position: the line as given.
FindingLine RemarkLine(const QString& line);
// "Pozycja <position> - nieprawidłowy numer rachunku" and a line feed.
FindingLine PozycjaBadAccount(int position);

// PozycjaLine of the position with the fixed message each name says.
FindingLine MsgUrzadNiePodany(int position);
FindingLine MsgKrajNiePodany(int position);
FindingLine MsgWojewodztwoNiePodane(int position);
FindingLine MsgPowiatNiePodany(int position);
FindingLine MsgGminaNiePodana(int position);
FindingLine MsgUlicaNiePodana(int position);
FindingLine MsgNrDomuNiePodany(int position);
FindingLine MsgMiejscowoscNiePodana(int position);
FindingLine MsgKodPocztowyNiePodany(int position);
FindingLine MsgNipNiePodany(int position);
FindingLine MsgRegonNiePodany(int position);
FindingLine MsgImieNiePodane(int position);
FindingLine MsgNazwiskoNiePodane(int position);
FindingLine MsgDataUrodzeniaNiePodana(int position);
FindingLine MsgRodzajPlatnikaNiePodany(int position);
FindingLine MsgRodzajPodatnikaNiePodany(int position);
FindingLine MsgBrakKwadratu(int position);
FindingLine MsgNazwaPelnaNiePodana(int position);
FindingLine MsgMiejsceDzialalnosciNiePodane(int position);
FindingLine MsgUdzialNiePodany(int position);

// "Procedura: <routine> - pole: <position> nieokreślone." for a position number that a
// record's accessor does not hold; the routine name is trimmed.
QString UndefinedFieldMessage(const QString& routine, int position);

// "F<position>": the name of a position's data component on a report page.
QString FieldComponentName(int position);

// What a save writes: a declaration, or a row of the register of taxpayers or of companies.
enum class SavedItem { Deklaracja, Podatnik, Firma };

// Another user is saving the same declaration or register row right now: nothing was
// written, and the save can be tried again in a moment.
QString ConcurrentSaveMessage(SavedItem item);
// Another user deleted the declaration or register row since it was opened: nothing was
// written.
QString DeletedMeanwhileMessage(SavedItem item);
// Another user changed and saved the declaration or register row since it was opened:
// saving it would undo that change, so nothing was written; it must be opened again.
QString ChangedMeanwhileMessage(SavedItem item);
// A save whose commit was cut off once sent left it unknown whether it was stored; the next
// save found out. Found stored: the save then wrote what the window holds over the stored
// row, so it is stored once. Found absent: the save stored it now, once.
QString EarlierSaveStoredMessage(SavedItem item);
QString EarlierSaveAbsentMessage(SavedItem item);
// The next save could not write yet: the server may still be carrying the earlier one out
// (its transaction holds the row). Nothing was written.
QString EarlierSaveUnknownMessage(SavedItem item);
