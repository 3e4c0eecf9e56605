#pragma once

// The members and operations the editions of the declaration PCC-1 share: the tax on a civil-law transaction
// filed by a taxpayer. Part B is the taxpayer who pays (the client), part C another party; part F.1 taxes
// seven kinds of transaction, each a base at a rate, the tax rounded half up to 10 grosze, and parts F.2 and
// F.3 a company contract. Keyed by declaration id; no period.
//
// The edition class Self derives from Pcc1Form<Self> and provides:
//   static constexpr const PccSheet& Sheet;  its sheet: the bases it takes in whole zloty
//   static FieldTable<Self> Fields();        its field table (Pcc1Fields.h)
//   static constexpr const char* Wersja;     the edition stored in PITY.WERSJA

#include "records/RecordEngine.h"
#include "records/RecordMembers.h"

template <class Self>
class Pcc1Form : public TDeklaracja, public RecordMembers<Self>, public AmountSlots<42, 74> {
public:
    Pcc1Form() : TDeklaracja(::Kind::Pcc1) {}

    static constexpr int Wierszy = 7; // rows of part F.1; row k (0-based) is 42 + 3k to 44 + 3k

    bool Firma = false; // the client is not in the person register
    QString P1;         // NIP of part B
    QString Nazwisko, Imie;
    QDate DataUr;
    QString P2;                      // NIP of part C
    QDate P5;                        // date of the transaction
    QString P6;                      // tax office
    bool P7_1 = false, P7_2 = false; // part B: not a natural person / natural person
    QStringList P8;                  // part B: name lines
    QString P9, P10;                 // part B: short name or parents' names; REGON or PESEL
    QString P11, P12, P13, P14, P15, P16, P17, P18, P19, P20; // part B's address, country to post office
    bool P21_1 = false, P21_2 = false, P21_3 = false, P21_4 = false; // part B: seller, buyer, company, other
    bool P22_1 = false, P22_2 = false;                        // part C: not a natural person / natural person
    QStringList P23;                                          // part C: name lines
    QString P24, P25;                                         // part C: short name; REGON or PESEL
    QString P26, P27, P28, P29, P30, P31, P32, P33, P34, P35; // part C's address
    bool P36_1 = false, P36_2 = false, P36_3 = false;         // part C: seller, buyer, other
    bool P37_1 = false, P37_2 = false, P37_3 = false; // subject: contract, change, ruling or settlement
    bool P38_1 = false, P38_2 = false;                // where the thing lies: Poland / abroad
    bool P39_1 = false, P39_2 = false;                // where the transaction was made: Poland / abroad
    QStringList P40;                                  // subject of the transaction
    bool P41_1 = false, P41_2 = false;                // a taxpayer is exempt: yes / no
    QStringList P60Opis;                              // name of the other transaction of row 7
    bool P64_1 = false, P64_2 = false, P64_3 = false, P64_4 = false, P64_5 = false, P64_6 = false,
         P64_7 = false;                                  // what the base of a company contract concerns
    QString P75, P76, P77, P78, P79, P80, P81, P82, P83; // additional address of part G
    int P84 = 0;                                         // attached PCC-1/A
    QString P85, P86;                                    // statement I.1: first name, surname
    QDate P87;                                           // and date of filling
    QString P89, P90, P93, P94, P97, P98, P101, P102, P105, P106; // further statements: names
    QDate P91, P95, P99, P103, P107;                              // and their dates

    static constexpr bool Periodic = false;
    static constexpr std::array<ValueKind, 6> Tables = {ValueKind::Logiczne, ValueKind::Tekst,
                                                        ValueKind::Kwota,    ValueKind::Data,
                                                        ValueKind::Opis,     ValueKind::Liczba};
    static QString UndefinedField(const QString& routine, int n);

    void Load(int pitId, int podatId);
    void LoadStored(int pitId);
    void LoadHeader();
    // The findings, each with the position it leads to; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
    QString Caption() const;

    Currency GetValue(unsigned n) const { return record::GetValue(self(), n); }
    void SetValue(unsigned n, Currency x) { record::SetValue(self(), n, x); }
    bool PrintCheck(unsigned n) const { return record::PrintCheck(self(), n); }
    void Recalc();
    // Clears the loading flag and recomputes what was entered while it was set.
    void EndLoad() {
        Loading = false;
        Recalc();
    }

    void SetRodzajPodatnika(int box, bool value) { record::SetBox(self(), 7, box, value); }
    void SetRodzajStrony(int box, bool value) { record::SetBox(self(), 21, box, value); }
    void SetRodzajPodatnikaC(int box, bool value) { record::SetBox(self(), 22, box, value); }
    void SetRodzajStronyC(int box, bool value) { record::SetBox(self(), 36, box, value); }
    void SetPrzedmiotOpodatkowania(int box, bool value) { record::SetBox(self(), 37, box, value); }
    void SetMiejscePolozenia(int box, bool value) { record::SetBox(self(), 38, box, value); }
    void SetMiejsceCzynnosci(int box, bool value) { record::SetBox(self(), 39, box, value); }
    void SetZwolnienie(int box, bool value) { record::SetBox(self(), 41, box, value); }
    void SetPodstawaOpodatkowania(int box, bool value) { record::SetBox(self(), 64, box, value); }

    bool HasAdresG() const;
    bool HasOswiadczenie89() const { return Oswiadczenie(P89, P90, P91); }
    bool HasOswiadczenie93() const { return Oswiadczenie(P93, P94, P95); }
    bool HasOswiadczenie97() const { return Oswiadczenie(P97, P98, P99); }
    bool HasOswiadczenie101() const { return Oswiadczenie(P101, P102, P103); }
    bool HasOswiadczenie105() const { return Oswiadczenie(P105, P106, P107); }
    // Any base, rate or tax of part F.1 is not zero.
    bool HasPodatek() const;
    // Part F.2, a company contract, is used: a box of 64 is set or an amount of 65 to 73
    // is not zero.
    bool HasUmowaSpolki() const;
    static FindingLine MsgRodzajStrony(int pole);
    static FindingLine MsgDataWypelnienia(int pole);

private:
    static bool Oswiadczenie(const QString& imie, const QString& nazwisko, const QDate& data);
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};
