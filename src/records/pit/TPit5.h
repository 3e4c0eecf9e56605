#pragma once

// The PIT-5 declaration of edition 13 (the years up to 2004): the monthly income-tax
// advance of a person with business income (part K, two rows; part L, two businesses in
// special economic zones) or rental income (part M, two rows), taxed by the scale, with
// the advance rounded to 10 grosze.

#include "core/Messages.h"
#include "records/RecordEngine.h"
#include "records/pit/Pit5Common.h"
#include "sheets/pit/FPit5_13Captions.h"

#include <QDate>
#include <QStringList>

class TPit5 : public Pit5Common<TPit5>, public AmountSlots<19, 129> {
public:
    static constexpr const char* Wersja = Pit5_13Sheet.Version;
    static constexpr const char* SetRoutine = "SetField";
    static constexpr Pit5Layout Layout = Pit5Layout13;

    QString P1; // NIP of the taxpayer
    QString P5; // tax office
    QString Nazwisko, Imie;
    QDate DataUr;
    // Country, voivodeship, district, commune, street, house number, flat number, town,
    // postal code, post office.
    QString P9, P10, P11, P12, P13, P14, P15, P16, P17, P18;

    // Part N: attached PIT-5/A and PIT-5/X forms, liquidation inventories.
    int P130 = 0, P131 = 0, P132 = 0;

    // Kinds of the housing deduction and of the other deductions of 40 and 52; numbers and
    // dates of the decisions limiting the advance.
    QStringList P37, P39, P51, P57, P58;

    // Part K rows 1 and 2: NIP, REGON, full name, place of business.
    QString P66, P67, P68, P69;
    QString P75, P76, P77, P78;
    // Part L.1 and L.2: kind of activity, NIP, REGON, full name, place, permit number; date
    // of the permit, start of the activity; rules of the activity (no exemption or
    // preference, preference, exemption).
    QString P84, P85, P86, P87, P88, P89;
    QDate P90, P91;
    bool P92_1 = false, P92_2 = false, P92_3 = false;
    QString P100, P101, P102, P103, P104, P105;
    QDate P106, P107;
    bool P108_1 = false, P108_2 = false, P108_3 = false;
    // Part M rows 1 and 2: source of income, place of the source.
    QString P116, P117, P123, P124;

    // Sources 1 and 2: the rows of part K; 3 and 4: the rows of part M.
    PerSource<4> PrzychPopMies, KosztPopMies, PrzychAktMies, KosztAktMies;
    Currency SklSpolPopMies, SklSpolAktMies, SklZdrowPopMies, SklZdrowAktMies;

    FieldStatus Status19, Status20, Status23, Status24, Status31, Status32, Status35, Status36, Status38,
        Status40, Status41, Status42, Status43, Status49, Status50, Status52, Status61;

    static FieldTable<TPit5> Fields();
    // The older wording of the unknown-position warnings.
    static QString UndefinedField(const QString& routine, int n);
    // A new declaration takes its descriptive data from the previous one, whatever its edition.
    static const Pit5Layout* PrefillFrom(int pitId, int rok);
    FieldStatus* Status(int pole);

    // "PIT-5 (<month>/<year>) - " and the taxpayer.
    QString Caption() const { return PeriodCaption(); }
};
