#pragma once

// The texts of verification findings: one line per finding ("Pozycja <n> - <message>"
// ended by a single line feed) with the ready-made messages of the Msg... family, the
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

// "Pozycja <position> - <message>" and a line feed.
QString PozycjaLine(int position, const QString& message);
// "Pozycja <position> - nieprawidłowy numer rachunku" and a line feed.
QString PozycjaBadAccount(int position);

// PozycjaLine of the position with the fixed message each name says.
QString MsgUrzadNiePodany(int position);
QString MsgKrajNiePodany(int position);
QString MsgWojewodztwoNiePodane(int position);
QString MsgPowiatNiePodany(int position);
QString MsgGminaNiePodana(int position);
QString MsgUlicaNiePodana(int position);
QString MsgNrDomuNiePodany(int position);
QString MsgMiejscowoscNiePodana(int position);
QString MsgKodPocztowyNiePodany(int position);
QString MsgNipNiePodany(int position);
QString MsgRegonNiePodany(int position);
QString MsgImieNiePodane(int position);
QString MsgNazwiskoNiePodane(int position);
QString MsgDataUrodzeniaNiePodana(int position);
QString MsgRodzajPlatnikaNiePodany(int position);
QString MsgRodzajPodatnikaNiePodany(int position);
QString MsgBrakKwadratu(int position);
QString MsgNazwaPelnaNiePodana(int position);
QString MsgMiejsceDzialalnosciNiePodane(int position);
QString MsgUdzialNiePodany(int position);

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
