#pragma once

// Shared by the tests of the NIP-B, NIP-C and NIP-D attachments: a main declaration of a
// client in the register, stored as the edition-4 main records read it.

#include "NipTesting.h"

struct MainDeclaration {
    int PodatId = 0;
    int PitId = 0;
};

// A NIP-1 ("N1", a person) or NIP-2 ("N2", a company) of edition 4 with the header columns,
// texts and boxes given.
inline MainDeclaration StoreMain(const char* symbol, const Columns& header = {},
                                 const std::vector<std::pair<int, int>>& boxes = {},
                                 const std::vector<std::pair<int, QString>>& texts = {},
                                 const char* wersja = "4") {
    MainDeclaration main;
    main.PodatId = AddRegisterRow(QLatin1String(symbol) == QLatin1String("N2"), {});
    StoredDeclaration d;
    d.PodatId = main.PodatId;
    d.Symbol = symbol;
    d.Wersja = wersja;
    d.Header = header;
    d.Boxes = boxes;
    d.Texts = texts;
    main.PitId = d.Store();
    return main;
}
