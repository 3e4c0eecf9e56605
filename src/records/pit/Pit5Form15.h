#pragma once

// The members of the PIT-5 form as editions 14 and 15 lay it out: the header, four
// business rows of part K, parts L.1 and L.2, two rental rows of part M, the counts of
// attached forms of part N, the amounts of positions 19 to 145, the month-by-month figures
// of six sources and the warning statuses of the entered amounts.

#include "core/Messages.h"
#include "records/RecordEngine.h"
#include "records/pit/Pit5Common.h"

#include <QDate>
#include <QStringList>

template <class Self> class Pit5Form15 : public Pit5Common<Self>, public AmountSlots<19, 145> {
public:
    QString P1; // NIP of the taxpayer
    QString P5; // tax office
    QString Nazwisko, Imie;
    QDate DataUr;
    // Country, voivodeship, district, commune, street, house number, flat number, town,
    // postal code, post office.
    QString P9, P10, P11, P12, P13, P14, P15, P16, P17, P18;

    // Part N: attached PIT-5/A, PIT-5/X and SSE-M forms, liquidation inventories.
    int P146 = 0, P147 = 0, P148 = 0, P149 = 0;

    // Kinds of the deductions of 35, 39 and 50; numbers and dates of the decisions limiting
    // the advance.
    QStringList P36, P38, P49, P55, P56;

    // Part K rows 1 to 4: NIP, REGON, full name, place of business.
    QString P64, P65, P66, P67;
    QString P73, P74, P75, P76;
    QString P82, P83, P84, P85;
    QString P91, P92, P93, P94;
    // Part L.1 and L.2: kind of activity, NIP, REGON, full name, place, permit number; date
    // of the permit, start of the activity; rules of the activity (no exemption or
    // preference, preference, exemption).
    QString P100, P101, P102, P103, P104, P105;
    QDate P106, P107;
    bool P108_1 = false, P108_2 = false, P108_3 = false;
    QString P116, P117, P118, P119, P120, P121;
    QDate P122, P123;
    bool P124_1 = false, P124_2 = false, P124_3 = false;
    // Part M rows 1 and 2: source of income, place of the source.
    QString P132, P133, P139, P140;

    // Sources 1 to 4: the rows of part K; 5 and 6: the rows of part M.
    PerSource<6> PrzychPopMies, KosztPopMies, PrzychAktMies, KosztAktMies;
    Currency SklSpolPopMies, SklSpolAktMies, SklZdrowPopMies, SklZdrowAktMies;

    FieldStatus Status19, Status20, Status23, Status24, Status31, Status32, Status35, Status37, Status39,
        Status40, Status41, Status47, Status48, Status50, Status59;

    bool IsK3Used() const { return this->IsKUsed(3); }
    bool IsK4Used() const { return this->IsKUsed(4); }

    FieldStatus* Status(int pole) { return record::StatusAt(*this, Statuses, pole); }

private:
    using S = StatusOf<Pit5Form15>;
    static constexpr S Statuses[] = {
        {19, &Pit5Form15::Status19}, {20, &Pit5Form15::Status20}, {23, &Pit5Form15::Status23},
        {24, &Pit5Form15::Status24}, {31, &Pit5Form15::Status31}, {32, &Pit5Form15::Status32},
        {35, &Pit5Form15::Status35}, {37, &Pit5Form15::Status37}, {39, &Pit5Form15::Status39},
        {40, &Pit5Form15::Status40}, {41, &Pit5Form15::Status41}, {47, &Pit5Form15::Status47},
        {48, &Pit5Form15::Status48}, {50, &Pit5Form15::Status50}, {59, &Pit5Form15::Status59}};
};
