#include "Vat7FormTexts.h"

namespace vat7texts {

QString Tytul() {
    return QStringLiteral("VAT-7\nDEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG");
}
QString PodstawaPrawna() {
    return QStringLiteral(
        "Podstawa prawna: Art. 99 ust. 1 ustawy z dnia 11 marca 2004 r. o podatku od towarów "
        "i usług (Dz. U. Nr 54, poz. 535, z późn. zm.).");
}
QString Oswiadczenie() {
    return QStringLiteral(
        "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności "
        "za podanie danych niezgodnych z rzeczywistością.");
}
QString Pouczenie() {
    return QStringLiteral(
        "***) Pouczenie\nW przypadku niewpłacenia w obowiązującym terminie kwoty podatku "
        "podlegającej wpłacie do urzędu skarbowego lub wpłacenia jej w niepełnej wysokości "
        "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z "
        "przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w "
        "administracji.");
}

const std::array<QString, 15>& SalesRows9() {
    static const std::array<QString, 15> rows = {
        QStringLiteral("1. Dostawa towarów oraz świadczenie usług na terytorium kraju, zwolnione od podatku"),
        QStringLiteral("2. Dostawa towarów oraz świadczenie usług poza terytorium kraju"),
        QStringLiteral(
            "3. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 0%"),
        QStringLiteral("3a. w tym dostawa towarów, o której mowa w art. 129 ustawy"),
        QStringLiteral(
            "4. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 3%"),
        QStringLiteral(
            "5. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 7%"),
        QStringLiteral(
            "6. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 22%"),
        QStringLiteral("7. Wewnątrzwspólnotowa dostawa towarów"),
        QStringLiteral("8. Eksport towarów"),
        QStringLiteral("9. Wewnątrzwspólnotowe nabycie towarów"),
        QStringLiteral("10. Import usług"),
        QStringLiteral("11. Dostawa towarów, dla której podatnikiem jest nabywca"),
        QStringLiteral(
            "12. Podatek należny od towarów objętych spisem z natury, o którym mowa w art. 14 ustawy"),
        QStringLiteral("13. Podatek od wewnątrzwspólnotowego nabycia środków transportu"),
        QStringLiteral("Razem"),
    };
    return rows;
}

QString Nadwyzka() {
    return QStringLiteral("Kwota nadwyżki z poprzedniej deklaracji");
}
QString Spis() {
    return QStringLiteral("Kwota podatku naliczonego od towarów i usług objętych spisem z natury");
}
QString SrodkiTrwale() {
    return QStringLiteral("Nabycie towarów i usług zaliczanych u podatnika do środków trwałych");
}
QString Pozostale() {
    return QStringLiteral("Nabycie towarów i usług pozostałych");
}
QString KorektaSrodkow() {
    return QStringLiteral("Korekta podatku naliczonego od nabycia środków trwałych");
}
QString KorektaPozostalych() {
    return QStringLiteral("Korekta podatku naliczonego od pozostałych nabyć");
}
QString RazemNaliczony() {
    return QStringLiteral("Razem kwota podatku naliczonego do odliczenia");
}
QString KasyOdliczenie() {
    return QStringLiteral(
        "Kwota wydana na zakup kas rejestrujących, do odliczenia w danym okresie rozliczeniowym");
}
QString Zaniechanie() {
    return QStringLiteral("Kwota podatku objęta zaniechaniem poboru");
}
QString DoWplaty() {
    return QStringLiteral("Kwota podatku podlegająca wpłacie do urzędu skarbowego");
}
QString KasyZwrot() {
    return QStringLiteral("Kwota wydana na zakup kas rejestrujących, przysługująca do zwrotu w danym okresie "
                          "rozliczeniowym");
}
QString NadwyzkaNaliczonego() {
    return QStringLiteral("Nadwyżka podatku naliczonego nad należnym");
}
QString DoZwrotu() {
    return QStringLiteral("Kwota do zwrotu na rachunek bankowy");
}
QString DoPrzeniesienia() {
    return QStringLiteral("Kwota do przeniesienia na następny okres rozliczeniowy");
}

} // namespace vat7texts
