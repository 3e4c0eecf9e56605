#pragma once

// What the NIP records (identification and update registrations and their attachments)
// share on top of the record engine: box groups, number positions with a field status,
// the seven one-character codes of the company forms, access to any value by position,
// the field builders, the description of a class (Layout) and clearing. Loading and
// saving: NipMain.h and NipAttachment.h; repeated blocks: NipBlocks.h; verification:
// NipFindings.h and the shared rule lists of NipRules.h and NipPerson.h.
//
// A NIP record derives from TNipMain<R> (NipMain.h) or TNipAttachment<R> (NipAttachment.h)
// and gives, besides its field table (RecordField.h), a Layout: its box groups, its number
// positions, the counts of its attachments, the position of its date of filling and how
// a new declaration is prefilled.
//
//     class TNip2A_4 : public TNipAttachment<TNip2A_4>, public nip::ValueSlots<64> {
//     public:
//         static constexpr const char* Wersja = "4";
//         static constexpr bool Firma = true;
//         static FieldTable<TNip2A_4> Fields();
//         static const nip::Layout<TNip2A_4>& Layout();
//         void SetPowodZgloszenia5(int box, bool value) { nip::SetBox(*this, 5, box, value); }
//     };
//
// Header fields (`nip::Fields<R>::Header`) carry their position, so that every value is
// reached by position: nip::Text, nip::Date, nip::Box. In an attachment the header fields
// are columns of the main declaration's row: read when it loads, written back when it
// saves. Verification runs from rule lists (NipFindings.h).

#include "core/EuVat.h"
#include "core/NumberChecks.h"
#include "records/RecordEngine.h"
#include "records/RecordText.h"

#include <QDate>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace nip {

// How the boxes of one position go together. A position without a group has independent
// boxes: each takes its value alone.
enum class GroupRule : std::uint8_t {
    Exclusive, // a changed box is stored; a box set clears the others
    TwoWay,    // a changed box is stored and the other box of the pair takes the opposite
    ClearAll,  // setting a box first clears every box of the group
};

struct BoxGroup {
    std::int16_t Pole = 0;
    std::int8_t Boxes = 2; // boxes 1 to Boxes; any other box number is ignored
    GroupRule Rule = GroupRule::Exclusive;

    constexpr BoxGroup() = default;
    constexpr BoxGroup(int pole, int boxes, GroupRule rule = GroupRule::Exclusive)
        : Pole(static_cast<std::int16_t>(pole)), Boxes(static_cast<std::int8_t>(boxes)), Rule(rule) {}
};

enum class Number : std::uint8_t { Nip, Pesel, Regon, Account };

// A position whose text passes a number check into a field status. An account is not
// checked when the country of its bank (Kraj) is given and is not Poland.
template <class R> struct NumberCheck {
    std::int16_t Pole = 0;
    Number Kind = Number::Nip;
    FieldStatus R::*Status = nullptr;
    std::int16_t Kraj = 0;

    constexpr NumberCheck() = default;
    constexpr NumberCheck(int pole, Number kind, FieldStatus R::*status, int kraj = 0)
        : Pole(static_cast<std::int16_t>(pole)), Kind(kind), Status(status),
          Kraj(static_cast<std::int16_t>(kraj)) {}
};

// A count of attachments of one kind, counted when a stored declaration loads.
struct AttachmentCount {
    std::int16_t Pole = 0;
    std::uint8_t Kind = 0;

    constexpr AttachmentCount(int pole, std::uint8_t kind)
        : Pole(static_cast<std::int16_t>(pole)), Kind(kind) {}
};

// A register column copied into a position of a new declaration. Into a box group the
// column's one-character code selects the box: the k-th character of Codes is box k.
struct RegisterCopy {
    const char* Column = nullptr;
    std::int16_t Pole = 0;
    const char* Codes = nullptr;

    constexpr RegisterCopy() = default;
    constexpr RegisterCopy(const char* column, int pole, const char* codes = nullptr)
        : Column(column), Pole(static_cast<std::int16_t>(pole)), Codes(codes) {}
};

// A header column of the client's earlier declaration copied into a position.
struct HeaderCopy {
    const char* Column = nullptr;
    std::int16_t Pole = 0;

    constexpr HeaderCopy(const char* column, int pole)
        : Column(column), Pole(static_cast<std::int16_t>(pole)) {}
};

// A value of the client's earlier declaration of edition 3 copied into a position of
// edition 4: a text, a date, or the boxes of a group (through the group's rule).
enum class Take : std::uint8_t {
    Always,
    OnlyEmpty, // only when the position is still empty
    NoDashes,  // with every "-" removed
};

struct OldCopy {
    ValueKind Table = ValueKind::Tekst;
    std::int16_t From = 0;
    std::int16_t To = 0;
    Take How = Take::Always;
    std::int8_t Count = 1; // positions From ... From + Count - 1 into To ...

    constexpr OldCopy() = default;
    constexpr OldCopy(int from, int to, Take how = Take::Always, ValueKind table = ValueKind::Tekst)
        : Table(table), From(static_cast<std::int16_t>(from)), To(static_cast<std::int16_t>(to)), How(how) {}
    // Count consecutive texts.
    static constexpr OldCopy Run(int from, int to, int count, Take how = Take::Always) {
        OldCopy c(from, to, how);
        c.Count = static_cast<std::int8_t>(count);
        return c;
    }
    static constexpr OldCopy Dates(int from, int to) {
        return OldCopy(from, to, Take::Always, ValueKind::Data);
    }
    static constexpr OldCopy Boxes(int from, int to) {
        return OldCopy(from, to, Take::Always, ValueKind::Logiczne);
    }
};

// How a new main declaration is prefilled: from the register when the client has no
// declaration of the kind; a copy of the latest one when it is of the record's own
// edition (or of any edition, AnyEdition); from the register and the mapped positions of
// the latest one when it is of edition 3.
struct Prefill {
    std::span<const RegisterCopy> Register{};
    std::span<const RegisterCopy> Identity{};
    std::span<const HeaderCopy> OldHeader{};
    std::span<const OldCopy> OldValues{};
    bool AnyEdition = false;
};

template <class R> struct Layout {
    std::span<const BoxGroup> Groups{};
    std::span<const NumberCheck<R>> Checks{};
    std::span<const AttachmentCount> Counts{};
    std::int16_t DataWypelnienia = 0; // the date of filling: today in a new declaration
    std::int16_t Kody = 0;            // the seven one-character codes, kept as one text here
    Prefill New{};
    bool SaveNeedsClient = false; // an attachment that looks its client up before saving
};

// ---- Members by position --------------------------------------------------------------

// The field of position `pole` (box `numer`), of any kind; null when the record has none.
template <class R> const FieldEntry<R>* FieldAt(int pole, int numer = 0) {
    for (const FieldEntry<R>& f : R::Fields())
        if (f.Pole == pole && f.Numer == numer)
            return &f;
    return nullptr;
}

[[noreturn]] void NoPosition(int pole);

template <class T, class R> T& At(R& r, int pole, int numer = 0) {
    const FieldEntry<R>* f = FieldAt<R>(pole, numer);
    if (!f)
        NoPosition(pole);
    return record::Ref<T>(r, *f);
}

template <class T, class R> const T& At(const R& r, int pole, int numer = 0) {
    return At<T>(const_cast<R&>(r), pole, numer);
}

template <class R> QString& Text(R& r, int pole) {
    return At<QString>(r, pole);
}
template <class R> const QString& Text(const R& r, int pole) {
    return At<QString>(r, pole);
}
template <class R> QDate& Date(R& r, int pole) {
    return At<QDate>(r, pole);
}
template <class R> const QDate& Date(const R& r, int pole) {
    return At<QDate>(r, pole);
}
template <class R> QStringList& Lines(R& r, int pole) {
    return At<QStringList>(r, pole);
}
template <class R> bool Box(const R& r, int pole, int numer) {
    return At<bool>(r, pole, numer);
}

// Whether any box of the position is set.
template <class R> bool AnyBox(const R& r, int pole) {
    for (const FieldEntry<R>& f : R::Fields())
        if (f.Kind == ValueKind::Logiczne && f.Pole == pole && record::Ref<bool>(r, f))
            return true;
    return false;
}

// ---- Box groups -----------------------------------------------------------------------

template <class R> const BoxGroup* GroupOf(int pole) {
    for (const BoxGroup& g : R::Layout().Groups)
        if (g.Pole == pole)
            return &g;
    return nullptr;
}

// Sets box `box` of position `pole` by the rule of its group; a box the position does
// not have is ignored.
template <class R> void SetBox(R& r, int pole, int box, bool value) {
    const BoxGroup* g = GroupOf<R>(pole);
    const FieldEntry<R>* f = record::Find<R>(ValueKind::Logiczne, pole, box);
    if (!f || (g && (box < 1 || box > g->Boxes)))
        return;
    bool& held = record::Ref<bool>(r, *f);
    if (!g) {
        held = value;
        return;
    }
    auto others = [&](bool to) {
        for (int k = 1; k <= g->Boxes; ++k)
            if (k != box)
                if (const FieldEntry<R>* o = record::Find<R>(ValueKind::Logiczne, pole, k))
                    record::Ref<bool>(r, *o) = to;
    };
    switch (g->Rule) {
    case GroupRule::Exclusive:
        if (held == value)
            return;
        held = value;
        if (value)
            others(false);
        break;
    case GroupRule::TwoWay:
        if (held == value)
            return;
        held = value;
        others(!value);
        break;
    case GroupRule::ClearAll:
        if (value)
            others(false);
        held = value;
        break;
    }
}

// ---- Number positions -----------------------------------------------------------------

// Whether the number passes its check: an empty number passes, an account of a bank
// abroad is not tested.
template <class R> bool NumberOk(const R& r, const NumberCheck<R>& c) {
    const QString& text = Text(r, c.Pole);
    switch (c.Kind) {
    case Number::Nip:
        return IsValidNip(text);
    case Number::Pesel:
        return IsValidPesel(text);
    case Number::Regon:
        return IsValidRegon(text);
    case Number::Account:
        if (c.Kraj != 0 && !Text(r, c.Kraj).isEmpty() && !IsPolska(Text(r, c.Kraj)))
            return true;
        return IsValidAccount(text);
    }
    return true;
}

QString NumberWarning(Number kind);

template <class R> void UpdateStatus(R& r, const NumberCheck<R>& c) {
    FieldStatus& status = r.*(c.Status);
    ResetFieldStatus(status);
    if (!NumberOk(r, c))
        SetFieldWarning(status, NumberWarning(c.Kind));
}

// Stores the text of a number position and sets its status; a position that is not a
// number of that kind is ignored.
template <class R> void Check(R& r, Number kind, int pole, const QString& text) {
    for (const NumberCheck<R>& c : R::Layout().Checks)
        if (c.Pole == pole && c.Kind == kind) {
            Text(r, pole) = text;
            UpdateStatus(r, c);
            return;
        }
}

// The status of every number position again, from the texts the record holds.
template <class R> void UpdateStatuses(R& r) {
    for (const NumberCheck<R>& c : R::Layout().Checks)
        UpdateStatus(r, c);
}

// ---- One-character codes (the special status of the company forms) ---------------------

// "+" or "-" as they are; anything else a blank.
QString StatusChar(const QString& code);

// Code k (1 to 7) takes the code when it is empty, " ", "+" or "-"; anything else, or
// another index, changes nothing.
template <class R> void SetCode(R& r, int k, const QString& code) {
    const int pole = R::Layout().Kody;
    if (k < 1 || k > 7 || !(code.isEmpty() || code == u" " || code == u"+" || code == u"-"))
        return;
    At<QString>(r, pole, k) = code;
}

// The seven codes as one text of seven characters.
template <class R> QString CodeText(const R& r) {
    QString text;
    for (int k = 1; k <= 7; ++k)
        text += StatusChar(At<QString>(r, R::Layout().Kody, k));
    return text;
}

// A stored text of exactly seven characters gives one code each; any other gives blanks.
template <class R> void SetCodes(R& r, const QString& stored) {
    for (int k = 1; k <= 7; ++k)
        SetCode(r, k, stored.size() == 7 ? stored.mid(k - 1, 1) : QStringLiteral(" "));
}

// A table joined from parts (header fields, blocks, the rest).
template <class T, std::size_t... N> constexpr auto Concat(const std::array<T, N>&... parts) {
    std::array<T, (N + ...)> all{};
    std::size_t i = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
    return all;
}

// ---- Field builders --------------------------------------------------------------------

// The ten header columns of an address, in the order of its positions.
inline constexpr std::array<const char*, 10> AddressColumns = {
    "KRAJ", "WOJEW", "POWIAT", "GMINA", "ULICA", "POSESJA", "LOKAL", "MIASTO", "KODPOCZT", "POCZTA"};

// The ten register columns of the address where the accounting records are kept.
inline constexpr std::array<const char*, 10> RecordsAddressColumns = {
    "DOKKRAJ",    "DOKWOJEW", "DOKPOWIAT", "DOKGMINA",    "DOKULICA",
    "DOKPOSESJA", "DOKLOKAL", "DOKMIASTO", "DOKKODPOCZT", "DOKPOCZTA"};

// An address of the register (its ten columns) into positions `first` on.
constexpr std::array<RegisterCopy, 10> AddressCopies(const std::array<const char*, 10>& columns, int first) {
    std::array<RegisterCopy, 10> copies{};
    for (std::size_t i = 0; i < 10; ++i)
        copies[i] = RegisterCopy(columns[i], first + static_cast<int>(i));
    return copies;
}

template <class R> struct Fields : FieldsOf<R> {
    using F = FieldEntry<R>;
    using B = FieldsOf<R>;
    // A header column holding position `pole` (named "P<pole>"). The member may be one a
    // base of the record holds for several forms.
    static constexpr F Header(const char* column, int pole, QString R::*member) {
        return AtPole(B::Header(column, member, {}), pole);
    }
    static constexpr F Header(const char* column, int pole, QDate R::*member) {
        return AtPole(B::Header(column, member, {}), pole);
    }
    static constexpr F Header(const char* column, int pole, QStringList R::*member) {
        return AtPole(B::Header(column, member, {}), pole);
    }
    static constexpr F AtPole(F f, int pole) {
        f.Pole = static_cast<std::int16_t>(pole);
        return f;
    }
    // The address kept in the header columns KRAJ ... POCZTA, from position `first` on.
    static constexpr std::array<F, 10> HeaderAddress(int first, QString R::*const (&members)[10]) {
        std::array<F, 10> f{};
        for (std::size_t i = 0; i < 10; ++i)
            f[i] = Header(AddressColumns[i], first + static_cast<int>(i), members[i]);
        return f;
    }
    // Texts of consecutive positions from `first` on.
    template <std::size_t N>
    static constexpr std::array<F, N> Texts(int first, QString R::*const (&members)[N]) {
        std::array<F, N> f{};
        for (std::size_t i = 0; i < N; ++i)
            f[i] = B::Text(first + static_cast<int>(i), members[i]);
        return f;
    }
    // The boxes 1 to N of a group (read back through the group's rule).
    template <std::size_t N> static constexpr std::array<F, N> Group(int pole, bool R::*const (&boxes)[N]) {
        std::array<F, N> f{};
        for (std::size_t i = 0; i < N; ++i)
            f[i] = B::Check(pole, static_cast<int>(i) + 1, boxes[i]).Exclusive();
        return f;
    }
    // Independent boxes numbered from `first` on.
    template <std::size_t N>
    static constexpr std::array<F, N> Boxes(int pole, int first, bool R::*const (&boxes)[N]) {
        std::array<F, N> f{};
        for (std::size_t i = 0; i < N; ++i)
            f[i] = B::Check(pole, first + static_cast<int>(i), boxes[i]);
        return f;
    }
    // The seven one-character codes kept as one text at `pole` (see SetCode).
    static constexpr std::array<F, 7> Codes(int pole, QString R::*const (&members)[7]) {
        std::array<F, 7> f{};
        for (std::size_t i = 0; i < 7; ++i) {
            f[i] = B::Text(pole, members[i]).NotStored().NotLoaded();
            f[i].Numer = static_cast<std::int8_t>(i + 1);
        }
        return f;
    }
    // A count of attachments: counted on load, never stored.
    static constexpr F Attached(int pole, int R::*member) {
        return B::Count(pole, member).NotStored().NotLoaded();
    }
};

// Whether any text of positions first to last is filled (after trimming when `trim`).
template <class R> bool AnyText(const R& r, int first, int last, bool trim = true) {
    for (int pole = first; pole <= last; ++pole)
        if (!(trim ? Text(r, pole).trimmed() : Text(r, pole)).isEmpty())
            return true;
    return false;
}

// ---- Clearing, loading and saving ------------------------------------------------------

inline constexpr std::array<ValueKind, 4> Tables = {ValueKind::Logiczne, ValueKind::Tekst, ValueKind::Data,
                                                    ValueKind::Opis};

// A date the register or a stored header row keeps as day 0 (30 December 1899) gives no
// date, as an empty one does: every check and section test sees it as not given.
template <class R> void DropDayZero(R& r) {
    for (const FieldEntry<R>& f : R::Fields())
        if (record::HeldType(f) == 4)
            if (QDate& d = record::Ref<QDate>(r, f); !d.isNull() && IsNoDate(d))
                d = QDate();
}

// Every member empty (the ids kept), every status reset.
template <class R> void Clear(R& r) {
    record::Clear(r);
    UpdateStatuses(r);
    if constexpr (requires { r.Cleared(); })
        r.Cleared();
}

// What a NIP record reads and writes of a value table on its own: the codes, kept as one
// text, and after the texts the status of every number position.
template <class R> void ReadOwnValues(R& r, ValueKind kind, int pitId) {
    if (kind != ValueKind::Tekst)
        return;
    if (R::Layout().Kody != 0)
        SetCodes(r, GetTekst(pitId, R::Layout().Kody));
    UpdateStatuses(r);
}

template <class R> void WriteOwnValues(const R& r, ValueKind kind) {
    if (kind == ValueKind::Tekst && R::Layout().Kody != 0)
        SetTekst(r.PitId, R::Layout().Kody, CodeText(r));
}

} // namespace nip

// What every NIP record has, main declaration or attachment: its value tables and the
// operations that run from them. TNipMain and TNipAttachment add loading and saving.
template <class R> class TNipRecord : public TDeklaracja {
public:
    using TDeklaracja::TDeklaracja;
    static constexpr auto Tables = nip::Tables;

    QString KindSymbol() const { return Symbol(); }
    void Clear() { nip::Clear(Self()); }
    void ReadValuesOf(ValueKind kind, int pitId) { nip::ReadOwnValues(Self(), kind, pitId); }
    void WriteValuesOf(ValueKind kind) const { nip::WriteOwnValues(static_cast<const R&>(*this), kind); }

protected:
    R& Self() { return static_cast<R&>(*this); }
};
