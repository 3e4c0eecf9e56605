/*
 * Maps each dictionary to a query of the data module, the column to complete from and the function
 * that opens the query. Nothing is opened here; the function is only handed over. The sources
 * point into DM, so it must exist before one of its dictionaries is asked for.
 */
#include "Suggestions.h"

#include "core/DataModule.h"
#include "core/ValueStore.h"

TypeAheadSource SourceOf(LookupSource lookup) {
    switch (lookup) {
    case LookupSource::Urzedy:
        return {&DM->Urzedy, QStringLiteral("Urzad"), &OpenUrzedy};
    case LookupSource::Kraje:
        return {&DM->Kraje, QStringLiteral("Kraj"), &OpenKraje};
    case LookupSource::Powiaty:
        return {&DM->Powiaty, QStringLiteral("Powiat"), &OpenPowiaty};
    case LookupSource::Gminy:
        return {&DM->Gminy, QStringLiteral("Gmina"), &OpenGminy};
    case LookupSource::Ulice:
        return {&DM->Ulice, QStringLiteral("Ulica"), &OpenUlice};
    case LookupSource::Miasta:
        return {&DM->Miasta, QStringLiteral("Miasto"), &OpenMiasta};
    case LookupSource::Poczty:
        return {&DM->Poczty, QStringLiteral("Poczta"), &OpenPoczty};
    // The three first-name dictionaries share the column "Imie" and differ in query and opening
    // function.
    case LookupSource::Imiona:
        return {&DM->Imiona, QStringLiteral("Imie"), &OpenImiona};
    case LookupSource::Meskie:
        return {&DM->Meskie, QStringLiteral("Imie"), &OpenMeskie};
    case LookupSource::Zenskie:
        return {&DM->Zenskie, QStringLiteral("Imie"), &OpenZenskie};
    // These two leave the switch for the fixed list below, which does not touch DM.
    case LookupSource::Wojew:
    case LookupSource::None:
        break;
    }
    return TypeAheadSource::Wojewodztwa();
}
