#pragma once

// Shared by the tests of the one-off VAT, PCC, CIT and IFT records: register columns the
// common fixture leaves empty (short name, REGON, PESEL, parents' names, second name).

#include "../RecordTesting.h"

#include <initializer_list>
#include <utility>

// Writes texts into the register row of the client (FIRMY for a company, else PODATNIK).
inline void SetRegisterTexts(bool firma, int podatId,
                             std::initializer_list<std::pair<const char*, QString>> columns) {
    const auto [reg, tr] = OpenRegister(firma);
    ASSERT_TRUE(reg.Locate(QStringLiteral("PodatId"), FieldValue(podatId)));
    reg.Edit();
    for (const auto& [column, text] : columns)
        reg.FieldByName(QString::fromLatin1(column)).SetAsString(text);
    reg.Post();
    tr.Commit();
}

// The texts a declaration keeps of itself in TEKSTY, read straight from the table.
inline QString StoredTekst(int pitId, int pole) {
    OpenTeksty(pitId);
    QString text = GetTekst(pitId, pole);
    CloseTeksty();
    return text;
}
