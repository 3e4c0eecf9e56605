#pragma once

// The attachment VAT-R/UE of a VAT-R notice: the client's registration for intra-EU
// transactions, their expected start, their end and a deposit. Its client and NIP come from
// the main notice; for a company, saving it writes its NIP and name back into the main
// notice. No amounts.

#include "records/RecordEngine.h"
#include "records/RecordMembers.h"
#include "sheets/vat/FVatRUECaptions.h"

class TVatRUE : public TDeklaracja, public RecordMembers<TVatRUE> {
public:
    TVatRUE() : TDeklaracja(::Kind::VatRUE) {}

    int GlPitId = 0;                 // the main VAT-R
    bool Firma = false;              // the client is not in the person register
    QString P1;                      // NIP, from the main notice
    bool P2_1 = false, P2_2 = false; // kind of taxpayer: not a natural person / natural person
    QString P3;                      // full name, or surname, first name and birth date
    bool P4_1 = false, P4_2 = false, P4_3 = false, P4_4 = false; // registration, independent boxes
    QDate P5;                                                    // expected start
    bool P6_1 = false, P6_2 = false, P6_3 = false, P6_4 = false; // end of transactions, independent boxes
    QDate P7;                                                    // date of the last transaction
    bool P8_1 = false, P8_2 = false;                             // deposit lodged: yes / no

    static constexpr const char* Wersja = VatRUE_1Sheet.Version;
    static constexpr bool Periodic = false;
    static constexpr bool ChecksClient = false; // the client comes from the main notice
    static constexpr std::array<ValueKind, 2> Tables = {ValueKind::Logiczne, ValueKind::Data};
    static FieldTable<TVatRUE> Fields();

    // The attachment `pitId` (0 for a new one) of the VAT-R `glPitId`.
    void Load(int glPitId, int pitId);
    // The boxes and dates of a saved attachment.
    void LoadStored(int pitId);
    // The findings, each with the position it leads to; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
    QString Caption() const;

    void SetRodzajPodatnika(int box, bool value) { record::SetBox(*this, 2, box, value); }
    void SetRejestracja(int box, bool value) { record::SetBox(*this, 4, box, value); }
    void SetZakonczenie(int box, bool value) { record::SetBox(*this, 6, box, value); }
    void SetKaucja(int box, bool value) { record::SetBox(*this, 8, box, value); }
    bool HasRejestracja() const { return P4_1 || P4_2 || P4_3 || P4_4; }
    bool HasZakonczenie() const { return P6_1 || P6_2 || P6_3 || P6_4; }

    // The main notice named when the row is inserted; a company's NIP and name written back
    // into the main notice.
    void WriteHeaderExtra(Query& pity, bool insert) const;
    void WriteExtra() const;
};
