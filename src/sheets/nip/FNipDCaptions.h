#pragma once

// The captions of the NIP-D form, edition 3, that its entry screen and its report pages
// show alike: the company's names and each partner's reason, form of participation and
// kind. The partners' addresses and the signer's names take theirs from the edition-3
// family's captions.

#include "sheets/SheetCaptions.h"

inline constexpr TCaptionTable<41> NipDCaptions = {{
    {2, 0, common::NazwaPelna},
    {3, 0, "Nazwa skrócona"},
    {5, 1, "1. zgłoszenie przystąpienia do spółki / grupy"},
    {5, 2, "2. wystąpienie ze spółki / grupy"},
    {5, 3, "3. zmiana danych"},
    {7, 0,
     "Forma uczestnictwa - dotyczy spółki komandytowej, komandytowo-akcyjnej i grupy (zaznaczyć właściwy/e "
     "kwadrat/y):"},
    {7, 1, "1. komplementariusz"},
    {7, 2, "2. komandytariusz"},
    {7, 3, "3. spółka dominująca"},
    {7, 4, "4. spółka reprezentująca grupę"},
    {7, 5, "5. spółka zależna"},
    {8, 0, "Rodzaj podmiotu (zaznaczyć właściwy kwadrat):"},
    {8, 1, "1. wspólnik niebędący osobą fizyczną"},
    {8, 2, common::OsobaFizyczna},
    {8, 3, "3. spółka wchodząca w skład grupy"},
    {24, 1, "1. zgłoszenie przystąpienia do spółki / grupy"},
    {24, 2, "2. wystąpienie ze spółki / grupy"},
    {24, 3, "3. zmiana danych"},
    {26, 0,
     "Forma uczestnictwa - dotyczy spółki komandytowej, komandytowo-akcyjnej i grupy (zaznaczyć właściwy/e "
     "kwadrat/y):"},
    {26, 1, "1. komplementariusz"},
    {26, 2, "2. komandytariusz"},
    {26, 3, "3. spółka dominująca"},
    {26, 4, "4. spółka reprezentująca grupę"},
    {26, 5, "5. spółka zależna"},
    {27, 0, "Rodzaj podmiotu (zaznaczyć właściwy kwadrat):"},
    {27, 1, "1. wspólnik niebędący osobą fizyczną"},
    {27, 2, common::OsobaFizyczna},
    {27, 3, "3. spółka wchodząca w skład grupy"},
    {43, 1, "1. zgłoszenie przystąpienia do spółki / grupy"},
    {43, 2, "2. wystąpienie ze spółki / grupy"},
    {43, 3, "3. zmiana danych"},
    {45, 0,
     "Forma uczestnictwa - dotyczy spółki komandytowej, komandytowo-akcyjnej i grupy (zaznaczyć właściwy/e "
     "kwadrat/y):"},
    {45, 1, "1. komplementariusz"},
    {45, 2, "2. komandytariusz"},
    {45, 3, "3. spółka dominująca"},
    {45, 4, "4. spółka reprezentująca grupę"},
    {45, 5, "5. spółka zależna"},
    {46, 0, "Rodzaj podmiotu (zaznaczyć właściwy kwadrat):"},
    {46, 1, "1. wspólnik niebędący osobą fizyczną"},
    {46, 2, common::OsobaFizyczna},
    {46, 3, "3. spółka wchodząca w skład grupy"},
}};
static_assert(CaptionsOrdered(NipDCaptions));
