/*
 * Holds the arithmetic, warnings and checks from which an edition of VAT-7 builds its
 * recomputation and its findings. The functions in vat7 work on values and position numbers passed
 * in, so they do not depend on an edition's numbering. ValidateNaglowek reads the header members,
 * whose positions are fixed.
 */
#include "Vat7Base.h"

#include "core/NumberChecks.h"
#include "records/HeaderChecks.h"
#include "records/HeaderFields.h"
#include "records/RecordText.h"

namespace vat7 {

// The status is reset first so that a corrected amount loses its old warning. With 400 left, 500
// warns and quotes 400; nothing is raised when left is zero or negative.
void CheckDeduction(FieldStatus& status, Currency amount, Currency left) {
    ResetFieldStatus(status);
    if (!amount.IsZero() && left > Currency() && amount > left)
        SetFieldWarning(status, QStringLiteral("Wykazana kwota nie może\rprzekroczyć ") + FormatMoney(left));
}

void CheckRefund(FieldStatus& status, Currency refund, Currency limit) {
    ResetFieldStatus(status);
    if (refund > limit)
        SetFieldWarning(status, QStringLiteral("Kwota zwrotu nie może przekroczyć\rkwoty ") +
                                    FormatMoney(CutToZloty(limit)));
}

// Due 1000, input 600 and deductions of 100 and 50 leave 250 to pay.
Currency AmountToPay(Currency due, Currency input, Currency kasy, Currency zaniechanie) {
    return due - input > Currency() ? due - input - kasy - zaniechanie : Currency();
}

// Equal due and input tax fall here, not in AmountToPay: nothing is to pay and the surplus is just
// kasyZwrot.
Currency Surplus(Currency due, Currency input, Currency kasyZwrot) {
    return input - due >= Currency() ? input - due + kasyZwrot : Currency();
}

// The request to speed up must be answered when a refund is asked for, and left blank otherwise. A
// plain "nie" to the refund therefore gives no finding.
FindingLines ValidateWniosek(int zwrot, bool zwrotTak, bool zwrotNie, int przyspieszenie,
                             bool przyspieszenieTak, bool przyspieszenieNie, Currency surplus) {
    FindingLines lines;
    if (!zwrotTak && !zwrotNie)
        lines += MsgBrakKwadratu(zwrot);
    if (zwrotTak && surplus.IsZero())
        lines += PozycjaLine(zwrot, QStringLiteral("nie można wnioskować o zwrot podatku"));
    if (zwrotTak && !przyspieszenieTak && !przyspieszenieNie)
        lines += MsgBrakKwadratu(przyspieszenie);
    if (!zwrotTak && (przyspieszenieTak || przyspieszenieNie))
        lines += PozycjaLine(przyspieszenie, QStringLiteral("nie zaznaczono pozycji %1 pkt 1").arg(zwrot));
    return lines;
}

FindingLines ValidateDeklarujacy(int imiePole, const QString& imie, int nazwiskoPole, const QString& nazwisko,
                                 int dataPole, const QDate& data) {
    FindingLines lines;
    if (imie.isEmpty())
        lines += MsgImieNiePodane(imiePole);
    if (nazwisko.isEmpty())
        lines += MsgNazwiskoNiePodane(nazwiskoPole);
    if (IsNoDate(data))
        lines += PozycjaLine(dataPole, QStringLiteral("data wypełnienia nie podana"));
    return lines;
}

// The text is taken before the table closes and returned after.
QString StoredText(int pitId, int pole) {
    OpenTeksty(pitId);
    QString text = GetTekst(pitId, pole);
    CloseTeksty();
    return text;
}

} // namespace vat7

// The office and the name count as given once they hold any character, even a blank.
FindingLines TVat7Naglowek::ValidateNaglowek() const {
    FindingLines lines = NipFindings(1, P1, PozycjaLine(1, QStringLiteral("nieprawidłowy NIP podatnika")));
    if (P6.isEmpty())
        lines += MsgUrzadNiePodany(6);
    if (!P7_1 && !P7_2)
        lines += PozycjaLine(7, QStringLiteral("cel złożenia formularza nie podany"));
    if (!P8_1 && !P8_2)
        lines += PozycjaLine(8, QStringLiteral("rodzaj podatnika nie podany"));
    if (P9.isEmpty())
        lines += PozycjaLine(9, QStringLiteral("nazwa podatnika nie podana"));
    // The flat number and the post office may be left empty.
    lines += AddressFindings(*this, 10, header_fields::P10ToP19<TVat7Naglowek>, Untrimmed);
    return lines;
}
