#include "Messages.h"

void ResetFieldStatus(FieldStatus& status) {
    status.Color = 0;
    status.Hint.clear();
    status.ShowHint = false;
}

void SetFieldWarning(FieldStatus& status, const QString& message) {
    status.Color = 255;
    status.Hint = message;
    status.ShowHint = true;
}

QString PozycjaLine(int position, const QString& message) {
    return QStringLiteral("Pozycja ") + QString::number(position) + QStringLiteral(" - ") + message +
           QLatin1Char('\n');
}

QString PozycjaBadAccount(int position) {
    return PozycjaLine(position, QStringLiteral("nieprawidłowy numer rachunku"));
}

QString MsgUrzadNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("urząd skarbowy nie podany"));
}
QString MsgKrajNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("kraj nie podany"));
}
QString MsgWojewodztwoNiePodane(int position) {
    return PozycjaLine(position, QStringLiteral("województwo nie podane"));
}
QString MsgPowiatNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("powiat nie podany"));
}
QString MsgGminaNiePodana(int position) {
    return PozycjaLine(position, QStringLiteral("gmina nie podana"));
}
QString MsgUlicaNiePodana(int position) {
    return PozycjaLine(position, QStringLiteral("ulica nie podana"));
}
QString MsgNrDomuNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("nr domu nie podany"));
}
QString MsgMiejscowoscNiePodana(int position) {
    return PozycjaLine(position, QStringLiteral("miejscowość nie podana"));
}
QString MsgKodPocztowyNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("kod pocztowy nie podany"));
}
QString MsgNipNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("NIP nie podany"));
}
QString MsgRegonNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("REGON nie podany"));
}
QString MsgImieNiePodane(int position) {
    return PozycjaLine(position, QStringLiteral("imię nie podane"));
}
QString MsgNazwiskoNiePodane(int position) {
    return PozycjaLine(position, QStringLiteral("nazwisko nie podane"));
}
QString MsgDataUrodzeniaNiePodana(int position) {
    return PozycjaLine(position, QStringLiteral("data urodzenia nie podana"));
}
QString MsgRodzajPlatnikaNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("rodzaj płatnika nie podany"));
}
QString MsgRodzajPodatnikaNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("rodzaj podatnika nie podany"));
}
QString MsgBrakKwadratu(int position) {
    return PozycjaLine(position, QStringLiteral("nie zaznaczono żadnego kwadratu"));
}
QString MsgNazwaPelnaNiePodana(int position) {
    return PozycjaLine(position, QStringLiteral("nazwa pełna nie podana"));
}
QString MsgMiejsceDzialalnosciNiePodane(int position) {
    return PozycjaLine(position, QStringLiteral("miejsce prowadzenia działalności nie podane"));
}
QString MsgUdzialNiePodany(int position) {
    return PozycjaLine(position, QStringLiteral("udział nie podany"));
}

QString UndefinedFieldMessage(const QString& routine, int position) {
    return QStringLiteral("Procedura: ") + routine.trimmed() + QStringLiteral(" - pole: ") +
           QString::number(position) + QStringLiteral(" nieokreślone.");
}

QString FieldComponentName(int position) {
    return QLatin1Char('F') + QString::number(position);
}

namespace {
// The saved thing as the messages name it, each form agreeing with its gender and number.
struct SavedItemWords {
    const char16_t* Object;  // what is being saved: "tę deklarację"
    const char16_t* Subject; // what was deleted: "Deklaracja"
    const char16_t* Deleted; // "została usunięta"
    const char16_t* Reopen;  // what is opened again: "deklarację"
};
const SavedItemWords& WordsOf(SavedItem item) {
    static const SavedItemWords words[] = {
        {u"tę deklarację", u"Deklaracja", u"została usunięta", u"deklarację"},
        {u"dane tego podatnika", u"Dane podatnika", u"zostały usunięte", u"dane podatnika"},
        {u"dane tej firmy", u"Dane firmy", u"zostały usunięte", u"dane firmy"},
    };
    return words[static_cast<int>(item)];
}
} // namespace

QString ConcurrentSaveMessage(SavedItem item) {
    return QStringLiteral("Inny użytkownik zapisuje w tej chwili %1. Nic nie zostało zapisane - "
                          "spróbuj zapisać ponownie za chwilę.")
        .arg(QString::fromUtf16(WordsOf(item).Object));
}

QString DeletedMeanwhileMessage(SavedItem item) {
    const SavedItemWords& w = WordsOf(item);
    return QStringLiteral("%1 %2 w międzyczasie przez innego użytkownika. Nic nie zostało zapisane.")
        .arg(QString::fromUtf16(w.Subject), QString::fromUtf16(w.Deleted));
}

QString ChangedMeanwhileMessage(SavedItem item) {
    const SavedItemWords& w = WordsOf(item);
    return QStringLiteral(
               "Inny użytkownik zmienił %1 w międzyczasie. Nic nie zostało zapisane - zamknij okno "
               "i otwórz %2 ponownie.")
        .arg(QString::fromUtf16(w.Object), QString::fromUtf16(w.Reopen));
}
