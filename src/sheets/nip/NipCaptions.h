#pragma once

// The blocks that NIP forms of both editions print alike wherever they stand: the kind of
// the filer of an attachment, the reason an address is given, a register and a partner of
// NIP-D, the accounting records. A block written from position 0 is placed with ShiftedCaptions.

#include "sheets/SheetCaptions.h"

#include <algorithm>
#include <cstddef>

namespace nipcaption {

// The kind of the filer of NIP-B and NIP-C (position 2) with its boxes.
inline constexpr TCaptionTable<3> FilerKind = {{
    {2, 0, "Rodzaj podmiotu (zaznaczyć właściwy kwadrat):"},
    {2, 1, "1. podmiot niebędący osobą fizyczną"},
    {2, 2, common::OsobaFizyczna},
}};

// The organisational form of a NIP-2 filer, with its four boxes.
inline constexpr TCaptionTable<5> OrganisationalForm = {{
    {0, 0, "Forma organizacyjna (zaznaczyć właściwy kwadrat):"},
    {0, 1,
     "1. podmiot mający wyodrębnione jednostki wewnętrzne (podatników lub płatników) - jednostka "
     "macierzysta"},
    {0, 2, "2. wyodrębniona jednostka wewnętrzna będąca podatnikiem lub płatnikiem"},
    {0, 3, "3. podmiot nie będący wyodrębnioną jednostką wewnętrzną i nie mający takich jednostek"},
    {0, 4, "4. podatkowa grupa kapitałowa"},
}};

// The reason an address is given, with its two boxes.
inline constexpr TCaptionTable<3> AddressReason = {{
    {0, 0, "Powód zgłoszenia adresu (zaznaczyć właściwy kwadrat):"},
    {0, 1, "1. prowadzenie działalności pod tym adresem"},
    {0, 2, "2. zakończenie działalności pod tym adresem"},
}};

// A register: the body keeping it, its name and the number in it.
inline constexpr TCaptionTable<3> Register = {{
    {0, 0, "Nazwa organu"},
    {1, 0, "Nazwa rejestru"},
    {3, 0, "Numer w rejestrze"},
}};

// The accounting records from their kind (position 0) with its four boxes, and who keeps them
// (1) with its two.
inline constexpr TCaptionTable<8> Accounting = {{
    {0, 0, "Rodzaj prowadzonej dokumentacji rachunkowej (zaznaczyć właściwy kwadrat):"},
    {0, 1, "1. księgi rachunkowe"},
    {0, 2, "2. podatkowa księga przychodów i rozchodów"},
    {0, 3, "3. inne ewidencje"},
    {0, 4, "4. nie jest prowadzona"},
    {1, 0, "Prowadzenie dokumentacji rachunkowej (zaznaczyć właściwy kwadrat):"},
    {1, 1, "1. w biurze rachunkowym lub przez inny podmiot"},
    {1, 2, "2. we własnym zakresie"},
}};

// A partner of NIP-D from its reason: the reason's boxes, the form of participation with its
// boxes and the kind with the first two of its boxes.
inline constexpr TCaptionTable<12> Partner = {{
    {0, 1, "1. zgłoszenie przystąpienia do spółki / grupy"},
    {0, 2, "2. wystąpienie ze spółki / grupy"},
    {0, 3, "3. zmiana danych"},
    {2, 0,
     "Forma uczestnictwa - dotyczy spółki komandytowej, komandytowo-akcyjnej i grupy (zaznaczyć właściwy/e "
     "kwadrat/y):"},
    {2, 1, "1. komplementariusz"},
    {2, 2, "2. komandytariusz"},
    {2, 3, "3. spółka dominująca"},
    {2, 4, "4. spółka reprezentująca grupę"},
    {2, 5, "5. spółka zależna"},
    {3, 0, "Rodzaj podmiotu (zaznaczyć właściwy kwadrat):"},
    {3, 1, "1. wspólnik niebędący osobą fizyczną"},
    {3, 2, common::OsobaFizyczna},
}};

// The captions of N blocks alike, block n (from 0) made by block(first + n * step).
template <std::size_t N, std::size_t M>
constexpr TCaptionTable<N * M> Repeated(int first, int step, TCaptionTable<M> (*block)(int)) {
    TCaptionTable<N * M> table{};
    for (std::size_t n = 0; n < N; ++n) {
        const TCaptionTable<M> one = block(first + static_cast<int>(n) * step);
        std::copy(one.begin(), one.end(), table.begin() + static_cast<std::ptrdiff_t>(n * M));
    }
    return table;
}

// The note that tells the two kinds of filer apart, on the pages whose captions carry * or **.
inline constexpr const char* KindFootnotes =
    "* - dotyczy podmiotu niebędącego osobą fizyczną     ** - dotyczy osoby fizycznej";

} // namespace nipcaption
