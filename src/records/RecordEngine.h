#pragma once

// The operations every record runs from its field table: clearing, reading a stored
// declaration, copying the client's register data into the header, saving the header row
// and the value tables as one unit, amounts by position (GetValue, SetValue, PrintCheck),
// check-box groups and access to any member by its name.
//
// A record R derives from TDeklaracja and provides:
//   static FieldTable<R> Fields();            its field table
//   static constexpr const char* Wersja;      the edition as stored in PITY.WERSJA
// and, where it has them:
//   bool Firma;                               the client is a company
//   void Recalc();                            run after an accepted entered amount; its
//                                             computation runs inside record::Recalculate,
//                                             which skips it when nothing it reads changed
//   Currency DoZaplaty() const;               the amount due, PITY.DOZAPLATY
//   static constexpr bool Periodic = false;   no ROK / MIES in the header row
//   static QString UndefinedField(const QString& routine, int n);  its own wording of
//                                             the unknown-position warning
//   static constexpr std::array<ValueKind, N> Tables;  the order of the value tables
//   void WriteHeaderExtra(Query& pity, bool insert);   header columns of its own
//   void WriteExtra();                        rows of its own written in the same unit,
//                                             after the value tables (a main declaration's
//                                             header row updated by its attachment)
//   static constexpr bool ChecksClient = false;  Save writes without looking the client up
//   void ReadValuesOf(ValueKind kind, int pitId);       values of an open table it reads itself
//   void WriteValuesOf(ValueKind kind) const;           values of an open table it writes itself
//   Currency& Slot(int pole);                 amounts kept by position (AmountSlots)

#include "EntryRefusal.h"
#include "RecordField.h"
#include "SaveOutcome.h"
#include "TDeklaracja.h"
#include "core/Amounts.h"
#include "core/DataModule.h"
#include "core/Kinds.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/ValueStore.h"
#include "platform/CallBound.h"

#include <QDate>
#include <QHash>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

// Amounts kept in one array indexed by position number, First to Last.
template <int First, int Last> struct AmountSlots {
    static_assert(First <= Last);
    std::array<Currency, Last - First + 1> Kwoty{};

    Currency& Slot(int pole) { return Kwoty[static_cast<std::size_t>(pole - First)]; }
    const Currency& Slot(int pole) const { return Kwoty[static_cast<std::size_t>(pole - First)]; }
};

// A warning status of a record and the position it warns on.
template <class R> struct StatusOf {
    std::int16_t Pole;
    FieldStatus R::*Member;
};

// An entry refused because a sum of the record would leave the amounts the program can
// hold; the record is left as it was before the entry.
class AmountOutOfRange : public std::overflow_error {
public:
    AmountOutOfRange() : std::overflow_error(Message().toStdString()) {}
    static QString Message() {
        return QStringLiteral("Kwota poza zakresem: suma przekroczyłaby największą kwotę, jaką program "
                              "może zapisać.");
    }
};

namespace record {

// The warning status of position `pole` in a table of statuses; null when it has none.
template <class R, class Statuses> FieldStatus* StatusAt(R& r, const Statuses& statuses, int pole) {
    for (const auto& s : statuses)
        if (s.Pole == pole)
            return &(r.*s.Member);
    return nullptr;
}

inline constexpr std::array<ValueKind, 7> DefaultTables = {
    ValueKind::Kwota, ValueKind::Liczba,   ValueKind::Tekst,  ValueKind::Opis,
    ValueKind::Data,  ValueKind::Logiczne, ValueKind::Zmienna};

template <class R> constexpr auto Tables() {
    if constexpr (requires { R::Tables; })
        return R::Tables;
    else
        return DefaultTables;
}

template <class R> bool IsFirma(const R& r) {
    if constexpr (requires { r.Firma; })
        return r.Firma;
    else
        return false;
}

template <class R> QString Undefined(const QString& routine, int n) {
    if constexpr (requires { R::UndefinedField(routine, n); })
        return R::UndefinedField(routine, n);
    else
        return UndefinedFieldMessage(routine, n);
}

// The slot of a field without a member of its own: an amount of AmountSlots by position,
// or a text, date or box of a record that keeps them by position (its SlotOf).
template <class T, class R> T& SlotRef(R& r, const FieldEntry<R>& f) {
    if constexpr (std::is_same_v<T, Currency> && requires { r.Slot(0); })
        return r.Slot(f.Pole);
    else if constexpr (requires { r.SlotOf(0, 0, std::type_identity<T>{}); })
        return r.SlotOf(f.Pole, f.Numer, std::type_identity<T>{});
    else
        throw std::logic_error("record field without a member or a slot");
}

// The member a field points at. Each kind of value has one type of member.
template <class T, class R> T& Ref(R& r, const FieldEntry<R>& f) {
    if (std::holds_alternative<std::monostate>(f.Member))
        return SlotRef<T>(r, f);
    if constexpr (std::is_same_v<T, Currency> || std::is_same_v<T, QString> || std::is_same_v<T, bool>) {
        if (auto element = std::get_if<T& (*)(R&)>(&f.Member))
            return (*element)(r);
    }
    return r.*std::get<T R::*>(f.Member);
}

template <class T, class R> const T& Ref(const R& r, const FieldEntry<R>& f) {
    return Ref<T>(const_cast<R&>(r), f);
}

// The alternative of RecordValue a field holds: its member's type, or for a slot its kind's.
template <class R> constexpr std::size_t HeldType(const FieldEntry<R>& f) {
    switch (f.Member.index()) {
    case 0:
        switch (f.Kind) {
        case ValueKind::Liczba:
            return 0;
        case ValueKind::Tekst:
            return 2;
        case ValueKind::Opis:
            return 3;
        case ValueKind::Data:
            return 4;
        case ValueKind::Logiczne:
            return 5;
        default:
            return 1;
        }
    case 1:
        return 0;
    case 3:
        return 2;
    case 4:
        return 3;
    case 5:
        return 4;
    case 6:
        return 5;
    case 8:
        return 2;
    case 9:
        return 5;
    default:
        return 1;
    }
}

// The value of a field, whatever its kind.
template <class R> RecordValue Get(const R& r, const FieldEntry<R>& f) {
    switch (HeldType(f)) {
    case 0:
        return Ref<int>(r, f);
    case 2:
        return Ref<QString>(r, f);
    case 3:
        return Ref<QStringList>(r, f);
    case 4:
        return Ref<QDate>(r, f);
    case 5:
        return Ref<bool>(r, f);
    default:
        return Ref<Currency>(r, f);
    }
}

template <class R> void Set(R& r, const FieldEntry<R>& f, const RecordValue& value) {
    switch (HeldType(f)) {
    case 0:
        Ref<int>(r, f) = std::get<int>(value);
        break;
    case 2:
        Ref<QString>(r, f) = std::get<QString>(value);
        break;
    case 3:
        Ref<QStringList>(r, f) = std::get<QStringList>(value);
        break;
    case 4:
        Ref<QDate>(r, f) = std::get<QDate>(value);
        break;
    case 5:
        Ref<bool>(r, f) = std::get<bool>(value);
        break;
    default:
        Ref<Currency>(r, f) = std::get<Currency>(value);
        break;
    }
}

// The empty value of a field's member.
template <class R> RecordValue Empty(const FieldEntry<R>& f) {
    switch (HeldType(f)) {
    case 0:
        return 0;
    case 2:
        return QString();
    case 3:
        return QStringList();
    case 4:
        return QDate();
    case 5:
        return false;
    default:
        return Currency();
    }
}

template <class R> const FieldEntry<R>* Find(ValueKind kind, int pole, int numer = 0) {
    for (const FieldEntry<R>& f : R::Fields())
        if (f.Kind == kind && f.Pole == pole && (kind != ValueKind::Logiczne || f.Numer == numer))
            return &f;
    return nullptr;
}

// The field of a member, by the member's name ("P19", "P7_1", "Nazwisko") or its second
// name; null when the record has no such member in its table.
template <class R> const FieldEntry<R>* FieldByName(const QString& name) {
    static const QHash<QString, const FieldEntry<R>*> byName = [] {
        QHash<QString, const FieldEntry<R>*> map;
        for (const FieldEntry<R>& f : R::Fields()) {
            // The first field of a name wins: a copy written elsewhere comes after it.
            if (!map.contains(FieldName(f)))
                map.insert(FieldName(f), &f);
            if (const QString second = SecondName(f); !second.isEmpty())
                map.insert(second, &f);
        }
        return map;
    }();
    return byName.value(name, nullptr);
}

// Empties every member that Clear does not keep.
template <class R> void Clear(R& r) {
    for (const FieldEntry<R>& f : R::Fields())
        if (!f.Kept)
            Set(r, f, Empty(f));
}

// A box of position `pole`: when the value differs it is taken, and a set box of an
// exclusive position clears the other boxes of that position. A box the record does not
// hold is ignored.
template <class R> void SetBox(R& r, int pole, int numer, bool value) {
    const FieldEntry<R>* box = Find<R>(ValueKind::Logiczne, pole, numer);
    if (!box)
        return;
    bool& held = Ref<bool>(r, *box);
    if (held == value)
        return;
    held = value;
    if (!value || !box->IsExclusive)
        return;
    for (const FieldEntry<R>& f : R::Fields())
        if (f.Kind == ValueKind::Logiczne && f.Pole == pole && f.Numer != numer)
            Ref<bool>(r, f) = false;
}

// Reads one field from its open value table.
template <class R> void ReadValue(R& r, const FieldEntry<R>& f, int pitId) {
    switch (f.Kind) {
    case ValueKind::Naglowek:
        break;
    case ValueKind::Liczba:
        Ref<int>(r, f) = GetLiczba(pitId, f.Pole);
        break;
    case ValueKind::Kwota:
        Ref<Currency>(r, f) = GetKwota(pitId, f.Pole);
        break;
    case ValueKind::Tekst:
        Ref<QString>(r, f) = GetTekst(pitId, f.Pole);
        break;
    case ValueKind::Opis:
        Ref<QStringList>(r, f) = TextToLines(GetOpis(pitId, f.Pole));
        break;
    case ValueKind::Data:
        Ref<QDate>(r, f) = GetData(pitId, f.Pole);
        break;
    case ValueKind::Logiczne:
        if (f.IsExclusive)
            record::SetBox(r, f.Pole, f.Numer, GetLogiczne(pitId, f.Pole, f.Numer));
        else
            Ref<bool>(r, f) = GetLogiczne(pitId, f.Pole, f.Numer);
        break;
    case ValueKind::Zmienna:
        Ref<Currency>(r, f) = TextToAmount(GetZmienna(pitId, QLatin1String(f.Column))).value_or(Currency());
        break;
    }
}

// Writes one field into its open value table.
template <class R> void WriteValue(const R& r, const FieldEntry<R>& f, int pitId) {
    switch (f.Kind) {
    case ValueKind::Naglowek:
        break;
    case ValueKind::Liczba:
        SetLiczba(pitId, f.Pole, Ref<int>(r, f));
        break;
    case ValueKind::Kwota:
        SetKwota(pitId, f.Pole, Ref<Currency>(r, f));
        break;
    case ValueKind::Tekst:
        SetTekst(pitId, f.Pole, Ref<QString>(r, f));
        break;
    case ValueKind::Opis:
        SetOpis(pitId, f.Pole, LinesToText(Ref<QStringList>(r, f)));
        break;
    case ValueKind::Data:
        SetData(pitId, f.Pole, Ref<QDate>(r, f));
        break;
    case ValueKind::Logiczne:
        SetLogiczne(pitId, f.Pole, f.Numer, Ref<bool>(r, f));
        break;
    case ValueKind::Zmienna:
        SetZmienna(pitId, QLatin1String(f.Column), AmountToText(Ref<Currency>(r, f)));
        break;
    }
}

// Reads the values of one kind of a declaration: opens the table, reads every field of
// that kind the record loads, then what the record reads of it on its own, closes the table.
template <class R> void ReadTable(R& r, ValueKind kind, int pitId) {
    OpenValues(kind, pitId);
    for (const FieldEntry<R>& f : R::Fields())
        if (f.Kind == kind && f.Loaded)
            ReadValue(r, f, pitId);
    if constexpr (requires { r.ReadValuesOf(kind, pitId); })
        r.ReadValuesOf(kind, pitId);
    CloseValues(kind);
}

// Writes the value tables of a declaration in the record's order, each table's fields and
// then what the record writes of it on its own, inside the caller's save unit.
template <class R> void WriteTables(const R& r) {
    for (ValueKind kind : Tables<R>()) {
        OpenValues(kind, r.PitId);
        for (const FieldEntry<R>& f : R::Fields())
            if (f.Kind == kind && f.Stored)
                WriteValue(r, f, r.PitId);
        if constexpr (requires { r.WriteValuesOf(kind); })
            r.WriteValuesOf(kind);
        CloseValues(kind);
    }
}

// A header member from a column of a dataset row: a date, lines of text, or a text.
template <class R> void ReadColumn(R& r, const FieldEntry<R>& f, const ::Field& column) {
    if (std::holds_alternative<QDate R::*>(f.Member))
        Ref<QDate>(r, f) = column.AsDate();
    else if (std::holds_alternative<QStringList R::*>(f.Member))
        Ref<QStringList>(r, f) = TextToLines(column.AsString());
    else
        Ref<QString>(r, f) = column.AsString();
}

// A header member as the value of its column.
template <class R> FieldValue ColumnValue(const R& r, const FieldEntry<R>& f) {
    if (std::holds_alternative<QDate R::*>(f.Member))
        return Ref<QDate>(r, f);
    if (std::holds_alternative<QStringList R::*>(f.Member))
        return LinesToText(Ref<QStringList>(r, f));
    return Ref<QString>(r, f);
}

// The header columns of the stored row into the header members. A row that is not there
// leaves them as they are.
template <class R> void ReadHeader(R& r, int pitId) {
    OpenPity(pitId);
    Query& p = DM->Pity;
    if (p.Locate(QStringLiteral("PitId"), FieldValue(pitId)) &&
        p.FieldByName(u"PITID").AsInteger() == pitId) {
        for (const FieldEntry<R>& f : R::Fields()) {
            if (f.Kind != ValueKind::Naglowek || !f.Loaded)
                continue;
            ReadColumn(r, f, p.FieldByName(QString::fromLatin1(f.Column)));
        }
        r.RecordVersion = p.FieldByName(Table::RecordVersion).Value().AsInt64();
    }
    ClosePity();
}

// Inside a save: the header row read in the save's transaction (DM->Pity) is about to be
// edited. Another user who deleted the declaration has left no row; one who saved it since
// this user read it has left another record version (every save rewrites the header row,
// whatever else it changes), and writing over it would undo that save.
inline void CheckHeaderUnchanged(Query& p, int pitId, std::int64_t readVersion) {
    if (!p.Locate(QStringLiteral("PitId"), FieldValue(pitId)))
        throw DbError(DeletedMeanwhileMessage(SavedItem::Deklaracja));
    if (readVersion != 0 && p.FieldByName(Table::RecordVersion).Value().AsInt64() != readVersion)
        throw DbError(ChangedMeanwhileMessage(SavedItem::Deklaracja));
}

// Posts the edited header row. Its update also compares the record version, so a save of
// another user committed between the check above and this update leaves no row to change.
inline void PostHeader(Query& p) {
    try {
        p.Post();
    } catch (const UpdateFailed& e) {
        if (e.RowGone())
            throw DbError(ChangedMeanwhileMessage(SavedItem::Deklaracja));
        throw;
    }
}

// A stored declaration: its header row, then each value table in the record's order.
template <class R> void LoadStored(R& r, int pitId) {
    const TDM::Read read(*DM);
    ReadHeader(r, pitId);
    for (ValueKind kind : Tables<R>())
        ReadTable(r, kind, pitId);
}

// The register's column for a header column of the declaration: a person's first name is
// IMIE1; the name is a company's only, the surname, first name and birth date a person's.
inline QString RegisterColumn(const char* column, bool firma) {
    static const QStringList both = {
        QStringLiteral("NIP"),      QStringLiteral("KRAJ"),  QStringLiteral("WOJEW"),
        QStringLiteral("POWIAT"),   QStringLiteral("GMINA"), QStringLiteral("ULICA"),
        QStringLiteral("POSESJA"),  QStringLiteral("LOKAL"), QStringLiteral("MIASTO"),
        QStringLiteral("KODPOCZT"), QStringLiteral("POCZTA")};
    const QString name = QLatin1String(column);
    if (both.contains(name))
        return name;
    if (firma)
        return name == QLatin1String("NAZWA") ? name : QString();
    if (name == QLatin1String("NAZWISKO") || name == QLatin1String("DATAUR"))
        return name;
    if (name == QLatin1String("IMIE"))
        return QStringLiteral("IMIE1");
    return QString();
}

// The header of a new declaration from the client's register row: NIP, the address and a
// company's name, or a person's surname, first name and birth date. A client missing from
// the register gives the warning and leaves the header as it is; the result says whether
// the client was found.
template <class R> bool LoadHeader(R& r) {
    const bool firma = IsFirma(r);
    if (!TDeklaracja::LocateClient(r.PodatId, firma)) {
        TDeklaracja::WarnNoClient(r.PodatId);
        return false;
    }
    Table& reg = firma ? DM->Firmy : DM->Podatnik;
    for (const FieldEntry<R>& f : R::Fields()) {
        if (f.Kind != ValueKind::Naglowek)
            continue;
        const QString column = RegisterColumn(f.Column, firma);
        if (column.isEmpty())
            continue;
        ReadColumn(r, f, reg.FieldByName(column));
    }
    return true;
}

// Saves the declaration: the header row (inserted on the first save, edited after), then
// each value table, all in one transaction. A client missing from the register gives the
// warning and writes nothing (false). A database error rolls the whole save back, leaves
// PitId as it was and reaches the caller; another user's open save of the same declaration,
// its save or its deletion since this record read it, reaches it as the Polish message
// saying so.
template <class R> bool Save(R& r) {
    // What the calls of the save are doing, told if the server stops answering: the client's
    // look-up and what became of an earlier save too.
    const DbActivity doing(QStringLiteral("zapis deklaracji"));
    const bool firma = IsFirma(r);
    bool checksClient = true;
    if constexpr (requires { R::ChecksClient; })
        checksClient = R::ChecksClient;
    if (checksClient && !TDeklaracja::LocateClient(r.PodatId, firma)) {
        TDeklaracja::WarnNoClient(r.PodatId);
        return false;
    }
    const EarlierSave earlier = ResolveUnconfirmed(r);
    const int previousId = r.PitId;
    try {
        TDM::Save save(*DM);
        const bool insert = r.PitId == 0;
        if (insert)
            r.PitId = IdForInsert(r);
        OpenPity(r.PitId);
        Query& p = DM->Pity;
        if (insert) {
            p.Insert();
            p.FieldByName(u"PITID").SetAsInteger(r.PitId);
            p.FieldByName(u"PODATID").SetAsInteger(r.PodatId);
            p.FieldByName(u"SYMBOL").SetAsString(KindSymbols[r.Kind]);
            p.FieldByName(u"WERSJA").SetAsString(QLatin1String(R::Wersja));
            bool periodic = true;
            if constexpr (requires { R::Periodic; })
                periodic = R::Periodic;
            if (periodic) {
                p.FieldByName(u"ROK").SetAsInteger(r.Rok);
                p.FieldByName(u"MIES").SetAsInteger(r.Mies);
            }
            p.FieldByName(u"FIRMA").SetAsString(BoolToTN(firma));
            p.FieldByName(u"DATA_WPR").SetAsDate(QDate::currentDate());
        } else {
            CheckHeaderUnchanged(p, r.PitId, r.RecordVersion);
            p.Edit();
        }
        for (const FieldEntry<R>& f : R::Fields()) {
            if (f.Kind != ValueKind::Naglowek || !f.Stored || (f.PersonOnly && firma))
                continue;
            p.FieldByName(QString::fromLatin1(f.Column)).SetValue(ColumnValue(r, f));
        }
        if constexpr (requires { r.DoZaplaty(); })
            p.FieldByName(u"DOZAPLATY").SetAsCurrency(r.DoZaplaty());
        if constexpr (requires { r.WriteHeaderExtra(p, insert); })
            r.WriteHeaderExtra(p, insert);
        PostHeader(p);
        ClosePity();
        WriteTables(r);
        if constexpr (requires { r.WriteExtra(); })
            r.WriteExtra();
        // The header row now carries the save's transaction number as its record version:
        // the version a later save of this record compares against.
        const std::int64_t version = DM->trSave.Id();
        save.Commit();
        r.RecordVersion = version;
        r.Unconfirmed.reset();
    } catch (const DbError& e) {
        const int written = r.PitId;
        r.PitId = previousId;
        RethrowDeclarationSaveFailure(r, e, written, previousId == 0 ? written : 0, previousId);
    } catch (...) {
        r.PitId = previousId;
        throw;
    }
    TellEarlierSave(earlier);
    return true;
}

// The amount of position n; a number that is not an amount of the record gives the
// warning of `routine` and 0.
template <class R> Currency GetValue(const R& r, unsigned n, const char* routine = "GetField") {
    if (const FieldEntry<R>* f = Find<R>(ValueKind::Kwota, static_cast<int>(n)))
        return Ref<Currency>(r, *f);
    DM->ShowWarning(Undefined<R>(QLatin1String(routine), static_cast<int>(n)));
    return Currency();
}

// What an entered amount becomes under the field's rule; nothing when the rule refuses it
// (RefusalOf says why).
inline std::optional<Currency> Accept(const EntryRule& rule, Currency x) {
    if (RefusalOf(rule, x) != Refusal::None)
        return std::nullopt;
    if (rule.Cut)
        x = CutToZloty(x);
    if (rule.Round >= 0)
        x = RoundAmount(rule.Round, x);
    return x;
}

// Whether every sum of the record's amounts stays within the amounts the program holds:
// the magnitudes of its entered and named amounts, added up, do not exceed the largest
// amount, so no total made of them can leave the range, whatever the order of the sums.
template <class R> bool AmountsSummable(const R& r) {
    const CurrencyWide largest = std::numeric_limits<std::int64_t>::max();
    CurrencyWide total = 0;
    for (const FieldEntry<R>& f : R::Fields()) {
        if (!(f.Kind == ValueKind::Kwota && f.Rule.Entered) && f.Kind != ValueKind::Zmienna)
            continue;
        const CurrencyWide raw = Ref<Currency>(r, f).Raw();
        total += raw < 0 ? -raw : raw;
        if (total > largest)
            return false;
    }
    return true;
}

// Runs an entry on the record. When a sum of it leaves the range of amounts (an amount
// operation overflows, or the record's amounts are no longer summable), the record is put
// back as it was before the entry and AmountOutOfRange is raised.
template <class R, class Entry> void GuardedEntry(R& r, Entry entry) {
    R before = r;
    try {
        entry();
        if (!AmountsSummable(r))
            throw AmountOutOfRange();
    } catch (const std::overflow_error&) {
        r = std::move(before);
        throw AmountOutOfRange();
    }
}

// Stores an entered amount at position n: nothing when x equals the amount held or the
// field's rule refuses it (RefusedEntry words why); after storing, the record recomputes
// unless it is loading or the field recomputes nothing. A number that is not an entered
// amount gives the warning of `routine` (or nothing, when `warn` is false). True when the
// amount was stored. An amount whose sums would leave the range raises AmountOutOfRange and
// leaves the record as it was.
template <class R>
bool SetValue(R& r, unsigned n, Currency x, const char* routine = "SetField", bool warn = true) {
    const FieldEntry<R>* f = Find<R>(ValueKind::Kwota, static_cast<int>(n));
    if (!f || !f->Rule.Entered) {
        if (warn)
            DM->ShowWarning(Undefined<R>(QLatin1String(routine), static_cast<int>(n)));
        return false;
    }
    if (x == Ref<Currency>(r, *f))
        return false;
    const std::optional<Currency> accepted = Accept(f->Rule, x);
    if (!accepted)
        return false;
    GuardedEntry(r, [&] {
        Ref<Currency>(r, *f) = *accepted;
        if constexpr (requires { r.Recalc(); })
            if (f->Rule.Recalc && !r.Loading)
                r.Recalc();
    });
    return true;
}

// Why SetValue refuses x at position n, in the words the clerk is told: a negative amount
// where the field takes none, or one above its limit. Empty when it takes x, when x is the
// amount held (which changes nothing), and for a number that is no entered amount.
template <class R> QString RefusedEntry(const R& r, unsigned n, Currency x) {
    const FieldEntry<R>* f = Find<R>(ValueKind::Kwota, static_cast<int>(n));
    if (!f || x == Ref<Currency>(r, *f))
        return {};
    return RefusalMessage(f->Pole, f->Rule, RefusalOf(f->Rule, x));
}

// The number (amount or count) at position n, for the print rules.
template <class R> bool NonZeroAt(const R& r, int pole) {
    if (const FieldEntry<R>* f = Find<R>(ValueKind::Kwota, pole))
        return Ref<Currency>(r, *f) != Currency();
    if (const FieldEntry<R>* f = Find<R>(ValueKind::Liczba, pole))
        return Ref<int>(r, *f) != 0;
    return false;
}

// Whether position n is printed, by its field's print rule; a number without one gives the
// warning of `routine` and false.
template <class R> bool PrintCheck(const R& r, unsigned n, const char* routine = "GetDruk") {
    const int pole = static_cast<int>(n);
    const FieldEntry<R>* f = Find<R>(ValueKind::Kwota, pole);
    if (!f)
        f = Find<R>(ValueKind::Liczba, pole);
    if (f) {
        const PrintRule<R>& rule = f->Print;
        switch (rule.When) {
        case PrintWhen::Never:
            break;
        case PrintWhen::Always:
            return true;
        case PrintWhen::NonZero:
            return f->Kind == ValueKind::Liczba ? Ref<int>(r, *f) > 0 : Ref<Currency>(r, *f) != Currency();
        case PrintWhen::AnyNonZero:
            if (NonZeroAt(r, pole))
                return true;
            for (std::int16_t other : rule.With)
                if (other != 0 && NonZeroAt(r, other))
                    return true;
            return false;
        case PrintWhen::Custom:
            return rule.Test(r);
        }
    }
    DM->ShowWarning(Undefined<R>(QLatin1String(routine), pole));
    return false;
}

// Every value a recalculation of r may start from, in one fixed order, each passed to
// `visit` until it returns false: the keys and period, every member of the field table,
// every amount slot (a slot may be written without a field of its own) and `read`, what
// the recalculation reads besides the record's members (the database, carried figures).
// The computed members are among them, so a computed value written by hand recomputes too.
template <class R, class Visit>
void EachRecalcValue(const R& r, std::span<const RecordValue> read, Visit visit) {
    for (int key : {r.PodatId, r.Rok, r.Mies, r.PitId})
        if (!visit(RecordValue(key)))
            return;
    for (const FieldEntry<R>& f : R::Fields())
        if (!visit(Get(r, f)))
            return;
    if constexpr (requires { r.Kwoty; })
        for (const Currency& amount : r.Kwoty)
            if (!visit(RecordValue(amount)))
                return;
    for (const RecordValue& value : read)
        if (!visit(value))
            return;
}

// Runs the record's computation `compute` unless the record and `read` are exactly as its
// last complete recalculation left them, which the record keeps in RecalcState. A
// computation that fails leaves nothing to compare with, so the next one runs in full.
template <class R, class Compute> void Recalculate(R& r, std::span<const RecordValue> read, Compute compute) {
    if (!r.RecalcState.empty()) {
        std::size_t i = 0;
        bool same = true;
        EachRecalcValue(r, read, [&](const RecordValue& value) {
            same = i < r.RecalcState.size() && r.RecalcState[i] == value;
            ++i;
            return same;
        });
        if (same && i == r.RecalcState.size())
            return;
        r.RecalcState.clear();
    }
    compute();
    std::vector<RecordValue> state;
    EachRecalcValue(r, read, [&](const RecordValue& value) {
        state.push_back(value);
        return true;
    });
    r.RecalcState = std::move(state);
}

template <class R, class Compute> void Recalculate(R& r, Compute compute) {
    Recalculate(r, std::span<const RecordValue>(), compute);
}

} // namespace record
