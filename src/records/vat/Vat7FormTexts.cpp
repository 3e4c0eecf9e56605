/*
 * Holds the fixed Polish wording of the form as functions, each building its text from literals
 * without any state.
 */
#include "Vat7FormTexts.h"

namespace vat7texts {

QString Tytul() {
    // The line break sets the form's symbol apart from its title.
    return QStringLiteral("VAT-7\nDEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG");
}
QString PodstawaPrawna() {
    // The adjacent literals join into one string, so each piece but the last must end in a space
    // to keep words apart.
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

} // namespace vat7texts
