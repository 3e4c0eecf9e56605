/*
 * Builds the user-visible texts of verification findings and of saves that met another user's
 * work. The fixed findings pass through PozycjaLine, which keeps the position beside the text made
 * from it, so nothing has to parse the number back out. The save messages fill sentence templates
 * with word forms from one table, picked by the kind of item saved. Apart from the two functions
 * that change a given FieldStatus, everything here returns a new value and keeps no changing
 * state.
 */
#include "Messages.h"

void ResetFieldStatus(FieldStatus& status) {
    // All three members are reset together, so a hint from an earlier failed check can't outlive
    // the value that caused it.
    status.Color = 0;
    status.Hint.clear();
    status.ShowHint = false;
}

void SetFieldWarning(FieldStatus& status, const QString& message) {
    status.Color = 255;
    status.Hint = message;
    status.ShowHint = true;
}

// With position 12, After ", 13" and the default separator and line end, the text starts "Pozycja
// 12, 13 - " and ends in a line feed, while NrPola stays 12: further positions named in After
// don't change where the finding leads.
FindingLine PozycjaLine(int position, const QString& message, const PozycjaWords& words) {
    return {position, QStringLiteral("Pozycja ") + QString::number(position) + words.After + words.Separator +
                          message + words.Eol};
}

FindingLine RemarkLine(const QString& line) {
    // No line end is added here, unlike PozycjaLine; a caller that wants one must include it in
    // the line.
    return {0, line};
}

FindingLine PozycjaBadAccount(int position) {
    return PozycjaLine(position, QStringLiteral("nieprawidłowy numer rachunku"));
}

// This and the following Msg functions use the default words, so each text ends in a line feed and
// can be joined to the next without a separator.
FindingLine MsgUrzadNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("urząd skarbowy nie podany"));
}
FindingLine MsgKrajNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("kraj nie podany"));
}
FindingLine MsgWojewodztwoNiePodane(int position) {
    return PozycjaLine(position, QStringLiteral("województwo nie podane"));
}
FindingLine MsgPowiatNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("powiat nie podany"));
}
FindingLine MsgGminaNiePodana(int position) {
    return PozycjaLine(position, QStringLiteral("gmina nie podana"));
}
FindingLine MsgUlicaNiePodana(int position) {
    return PozycjaLine(position, QStringLiteral("ulica nie podana"));
}
FindingLine MsgNrDomuNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("nr domu nie podany"));
}
FindingLine MsgMiejscowoscNiePodana(int position) {
    return PozycjaLine(position, QStringLiteral("miejscowość nie podana"));
}
FindingLine MsgKodPocztowyNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("kod pocztowy nie podany"));
}
FindingLine MsgNipNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("NIP nie podany"));
}
FindingLine MsgRegonNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("REGON nie podany"));
}
FindingLine MsgImieNiePodane(int position) {
    return PozycjaLine(position, QStringLiteral("imię nie podane"));
}
FindingLine MsgNazwiskoNiePodane(int position) {
    return PozycjaLine(position, QStringLiteral("nazwisko nie podane"));
}
FindingLine MsgDataUrodzeniaNiePodana(int position) {
    return PozycjaLine(position, QStringLiteral("data urodzenia nie podana"));
}
FindingLine MsgRodzajPlatnikaNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("rodzaj płatnika nie podany"));
}
FindingLine MsgRodzajPodatnikaNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("rodzaj podatnika nie podany"));
}
// Here the position stands for a group of boxes, none of which is ticked, not for a missing text
// value.
FindingLine MsgBrakKwadratu(int position) {
    return PozycjaLine(position, QStringLiteral("nie zaznaczono żadnego kwadratu"));
}
FindingLine MsgNazwaPelnaNiePodana(int position) {
    return PozycjaLine(position, QStringLiteral("nazwa pełna nie podana"));
}
FindingLine MsgMiejsceDzialalnosciNiePodane(int position) {
    return PozycjaLine(position, QStringLiteral("miejsce prowadzenia działalności nie podane"));
}
FindingLine MsgUdzialNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("udział nie podany"));
}

QString UndefinedFieldMessage(const QString& routine, int position) {
    // Trimming matters because the name stands in the middle of the sentence, where blanks around
    // it would show.
    return QStringLiteral("Procedura: ") + routine.trimmed() + QStringLiteral(" - pole: ") +
           QString::number(position) + QStringLiteral(" nieokreślone.");
}

QString FieldComponentName(int position) {
    // Position 12 gives "F12", without zero padding; a look-up by this name depends on that exact
    // form.
    return QLatin1Char('F') + QString::number(position);
}

namespace {
// The saved thing as the messages name it, each form agreeing with its gender and number.
struct SavedItemWords {
    const char16_t* Object;  // what is being saved: "tę deklarację"
    const char16_t* Subject; // what was deleted: "Deklaracja"
    const char16_t* Deleted; // "została usunięta"
    const char16_t* Reopen;  // what is opened again: "deklarację"
    const char16_t* Saved;   // "została zapisana"
};
// Returns a reference into a static table, so callers may keep it for as long as they like.
const SavedItemWords& WordsOf(SavedItem item) {
    // The rows must stand in the order of the SavedItem enumerators, because the enumerator's
    // value is the index. A new enumerator needs its row at the same place.
    static const SavedItemWords words[] = {
        {u"tę deklarację", u"Deklaracja", u"została usunięta", u"deklarację", u"została zapisana"},
        {u"dane tego podatnika", u"Dane podatnika", u"zostały usunięte", u"dane podatnika",
         u"zostały zapisane"},
        {u"dane tej firmy", u"Dane firmy", u"zostały usunięte", u"dane firmy", u"zostały zapisane"},
    };
    return words[static_cast<int>(item)];
}
} // namespace

QString ConcurrentSaveMessage(SavedItem item) {
    // Object carries its own "tę" or "tego" where the sentence needs one, so the template must not
    // add a pronoun.
    return QStringLiteral("Inny użytkownik zapisuje w tej chwili %1. Nic nie zostało zapisane - "
                          "spróbuj zapisać ponownie za chwilę.")
        .arg(QString::fromUtf16(WordsOf(item).Object));
}

QString DeletedMeanwhileMessage(SavedItem item) {
    const SavedItemWords& w = WordsOf(item);
    // Subject and Deleted must come from the same row to agree: a declaration takes the singular
    // "została usunięta", the "Dane" rows the plural "zostały usunięte".
    return QStringLiteral("%1 %2 w międzyczasie przez innego użytkownika. Nic nie zostało zapisane.")
        .arg(QString::fromUtf16(w.Subject), QString::fromUtf16(w.Deleted));
}

QString ChangedMeanwhileMessage(SavedItem item) {
    const SavedItemWords& w = WordsOf(item);
    // Two forms of the same noun are used: for a declaration %1 becomes "tę deklarację" and %2 the
    // plain "deklarację".
    return QStringLiteral(
               "Inny użytkownik zmienił %1 w międzyczasie. Nic nie zostało zapisane - zamknij okno "
               "i otwórz %2 ponownie.")
        .arg(QString::fromUtf16(w.Object), QString::fromUtf16(w.Reopen));
}

QString EarlierSaveStoredMessage(SavedItem item) {
    const SavedItemWords& w = WordsOf(item);
    // Subject opens the second sentence, hence its capital letter in the table. For a company it
    // reads "Dane firmy zostały zapisane raz, z tym, co jest w oknie."
    return QStringLiteral("Poprzedni zapis, którego wynik nie był znany, dotarł jednak do bazy danych. %1 %2 "
                          "raz, z tym, co jest w oknie.")
        .arg(QString::fromUtf16(w.Subject), QString::fromUtf16(w.Saved));
}

QString EarlierSaveAbsentMessage(SavedItem item) {
    const SavedItemWords& w = WordsOf(item);
    // Takes the same two word forms as EarlierSaveStoredMessage; only the fixed text tells the
    // user which outcome was found.
    return QStringLiteral("Poprzedni zapis, którego wynik nie był znany, nie dotarł do bazy danych. %1 %2 "
                          "teraz, raz.")
        .arg(QString::fromUtf16(w.Subject), QString::fromUtf16(w.Saved));
}

QString EarlierSaveUnknownMessage(SavedItem item) {
    // Reopen serves here as the object of "zapisać", giving "spróbuj zapisać deklarację za chwilę"
    // for a declaration.
    return QStringLiteral(
               "Nie wiadomo jeszcze, czy poprzedni zapis, przerwany bez odpowiedzi serwera, dotarł do "
               "bazy danych: serwer może go jeszcze kończyć. Nic nie zostało zapisane ponownie - "
               "spróbuj zapisać %1 za chwilę.")
        .arg(QString::fromUtf16(WordsOf(item).Reopen));
}
