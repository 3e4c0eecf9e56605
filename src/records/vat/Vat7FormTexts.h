#pragma once

// The texts of the VAT-7 paper form that its entry screens and its report pages both show:
// the title, the legal basis, the captions of the header and the rows of parts C to E.

#include <QString>
#include <array>

namespace vat7texts {

QString Tytul();
QString PodstawaPrawna();
QString Oswiadczenie();
QString Pouczenie();
// The rows of section C of edition 9, row 1 to 13 and the total.
const std::array<QString, 15>& SalesRows9();
QString Nadwyzka();
QString Spis();
QString SrodkiTrwale();
QString Pozostale();
QString KorektaSrodkow();
QString KorektaPozostalych();
QString RazemNaliczony();
QString KasyOdliczenie();
QString Zaniechanie();
QString DoWplaty();
QString KasyZwrot();
QString NadwyzkaNaliczonego();
QString DoZwrotu();
QString DoPrzeniesienia();

} // namespace vat7texts
