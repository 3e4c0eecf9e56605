#pragma once

// The continuation sheets of VAT-UE: VAT-UE/A carries further intra-EU supplies and
// VAT-UE/B, derived from it, further acquisitions; 53 counterparty rows each. A sheet is a
// declaration of its own attached to the main VAT-UE: its client, period, NIP, name and
// kind of taxpayer are the main declaration's, and saving a sheet writes the NIP, the name
// and the kind of taxpayer back into it. Sheets of each kind are numbered from 1 in the
// order of their ids.

#include "WierszeUE.h"
#include "records/RecordEngine.h"
#include "records/RecordMembers.h"
#include "sheets/vat/FVatUEACaptions.h"

class TVatUEA : public TDeklaracja, public RecordMembers<TVatUEA>, public AmountSlots<11, 219> {
public:
    TVatUEA() : TDeklaracja(::Kind::VatUEA) {}
    virtual ~TVatUEA() = default;
    TVatUEA(const TVatUEA&) = default;
    TVatUEA& operator=(const TVatUEA&) = default;

    static constexpr int Wierszy = 53;
    static constexpr int PierwszyWiersz = 9; // row k keeps its values at 9 + 4k to 12 + 4k

    int GlPitId = 0;                 // the main VAT-UE
    bool Firma = false;              // from the main declaration
    QString P1;                      // NIP, from the main declaration
    int P6 = 0;                      // the sheet's number among the main declaration's sheets of its kind
    bool P7_1 = false, P7_2 = false; // kind of taxpayer, kept with the main declaration
    QStringList P8;                  // name lines, from the main declaration
    std::array<TWierszUE, Wierszy> Wiersze{};

    // The sheet whose formats it takes its amounts in (VAT-UE/B's print alike) and its edition.
    static constexpr const VatUESheet& Sheet = VatUEA_1Sheet;
    static constexpr const char* Wersja = Sheet.Version;
    static constexpr std::array<ValueKind, 3> Tables = {ValueKind::Logiczne, ValueKind::Tekst,
                                                        ValueKind::Kwota};
    static FieldTable<TVatUEA> Fields();
    static QString UndefinedField(const QString& routine, int n);

    // The sheet `pitId` (0 for a new one) of the main VAT-UE `glPitId`.
    void Load(int glPitId, int pitId);
    // The rows of a saved sheet, each amount in its places.
    void LoadStored(int pitId);
    // The findings, each line with the position it leads to (a row's: the box it is about);
    // and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
    virtual QString Caption() const;

    Currency GetValue(unsigned n) const { return record::GetValue(*this, n, "GetPole"); }
    // A row amount of 0 or more, rounded half up to whole zloty as its sheet prints it; a
    // negative one is ignored.
    void SetValue(unsigned n, Currency x) { record::SetValue(*this, n, x, "SetPole"); }
    bool PrintCheck(unsigned n) const { return record::PrintCheck(*this, n, "GetDruk"); }

    void SetRodzajPodatnika(int box, bool value) { record::SetBox(*this, 7, box, value); }
    bool RowUsed(int n) const;

    // The amount of row k (0-based).
    Currency Kwota(int k) const { return Slot(PierwszyWiersz + 2 + 4 * k); }

    // The main declaration named when the row is inserted; its NIP, name and kind of
    // taxpayer written back in the same unit.
    void WriteHeaderExtra(Query& pity, bool insert) const;
    void WriteExtra() const;

protected:
    QString CaptionOf(const QString& nazwa) const;
};

class TVatUEB : public TVatUEA {
public:
    TVatUEB() { Kind = ::Kind::VatUEB; }
    QString Caption() const override;
};
