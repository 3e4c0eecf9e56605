#pragma once

// Repeated blocks of a NIP form (accounts, places of business, partners, units): one
// description of a block's positions gives the fields and box groups of every block. The
// values live in slots by position (ValueSlots), so by-name access ("P21", "P20_3")
// reaches them through the field table and code reaches them by position (nip::Text).

#include "NipRecord.h"

namespace nip {

// Texts, dates and boxes (0 to 5) of positions up to Last, for the positions a record
// keeps without a member of their own.
template <int Last> class ValueSlots {
public:
    QString& SlotOf(int pole, int, std::type_identity<QString>) { return Teksty.at(Index(pole)); }
    QDate& SlotOf(int pole, int, std::type_identity<QDate>) { return Daty.at(Index(pole)); }
    bool& SlotOf(int pole, int box, std::type_identity<bool>) {
        return Pola.at(Index(pole)).at(static_cast<std::size_t>(box));
    }

private:
    static std::size_t Index(int pole) { return static_cast<std::size_t>(pole); }
    std::array<QString, Last + 1> Teksty{};
    std::array<QDate, Last + 1> Daty{};
    std::array<std::array<bool, 6>, Last + 1> Pola{};
};

// One position of a repeated block: a text, a date, or a group of boxes 1 to Boxes (a
// single box kept under box 1 when Single).
struct BlockSlot {
    std::int8_t Offset = 0;
    ValueKind Kind = ValueKind::Tekst;
    std::int8_t Boxes = 0;
    GroupRule Rule = GroupRule::Exclusive;
    bool Grouped = true; // false: independent boxes
    bool Single = false;
};

constexpr BlockSlot TextAt(int offset) {
    return {.Offset = static_cast<std::int8_t>(offset), .Kind = ValueKind::Tekst};
}
constexpr BlockSlot DateAt(int offset) {
    return {.Offset = static_cast<std::int8_t>(offset), .Kind = ValueKind::Data};
}
constexpr BlockSlot BoxesAt(int offset, int boxes, GroupRule rule = GroupRule::Exclusive) {
    return {.Offset = static_cast<std::int8_t>(offset),
            .Kind = ValueKind::Logiczne,
            .Boxes = static_cast<std::int8_t>(boxes),
            .Rule = rule};
}
constexpr BlockSlot IndependentAt(int offset, int boxes) {
    BlockSlot s = BoxesAt(offset, boxes);
    s.Grouped = false;
    return s;
}
constexpr BlockSlot SingleBoxAt(int offset) {
    BlockSlot s = BoxesAt(offset, 1);
    s.Grouped = false;
    s.Single = true;
    return s;
}
// Texts at offsets first to last.
template <int First, int Last> constexpr std::array<BlockSlot, Last - First + 1> TextsAt() {
    std::array<BlockSlot, Last - First + 1> texts{};
    for (int i = First; i <= Last; ++i)
        texts[static_cast<std::size_t>(i - First)] = TextAt(i);
    return texts;
}

// Count blocks of one shape: block k (0-based) starts at First + k * Stride.
template <std::size_t S> struct Block {
    std::int16_t First = 0;
    std::int16_t Stride = 0;
    std::int8_t Count = 0;
    std::array<BlockSlot, S> Slots{};

    constexpr int Start(int k) const { return First + k * Stride; }
};

template <std::size_t S> constexpr std::size_t FieldCount(const Block<S>& b) {
    std::size_t n = 0;
    for (const BlockSlot& s : b.Slots)
        n += s.Kind == ValueKind::Logiczne ? static_cast<std::size_t>(s.Boxes) : 1;
    return n * static_cast<std::size_t>(b.Count);
}

template <std::size_t S> constexpr std::size_t GroupCount(const Block<S>& b) {
    std::size_t n = 0;
    for (const BlockSlot& s : b.Slots)
        n += s.Kind == ValueKind::Logiczne && s.Grouped ? 1 : 0;
    return n * static_cast<std::size_t>(b.Count);
}

// The fields of every block, kept in slots, block by block in the order of the slots.
template <class R, const auto& B> constexpr auto BlockFields() {
    std::array<FieldEntry<R>, FieldCount(B)> fields{};
    std::size_t i = 0;
    for (int k = 0; k < B.Count; ++k)
        for (const BlockSlot& s : B.Slots) {
            const int pole = B.Start(k) + s.Offset;
            if (s.Kind != ValueKind::Logiczne) {
                fields[i++] = FieldsOf<R>::Slot(s.Kind, pole);
                continue;
            }
            for (int box = 1; box <= s.Boxes; ++box) {
                FieldEntry<R> f = FieldsOf<R>::Slot(ValueKind::Logiczne, pole, box);
                if (s.Single)
                    f = f.Single();
                else if (s.Grouped)
                    f = f.Exclusive();
                fields[i++] = f;
            }
        }
    return fields;
}

// The box groups of every block.
template <const auto& B> constexpr auto BlockGroups() {
    std::array<BoxGroup, GroupCount(B)> groups{};
    std::size_t i = 0;
    for (int k = 0; k < B.Count; ++k)
        for (const BlockSlot& s : B.Slots)
            if (s.Kind == ValueKind::Logiczne && s.Grouped)
                groups[i++] = {static_cast<std::int16_t>(B.Start(k) + s.Offset), s.Boxes, s.Rule};
    return groups;
}

// Whether a block holds anything: a box set, a date given, or a text that is not empty
// (after trimming when `trim`).
template <class R, std::size_t S> bool BlockFilled(const R& r, const Block<S>& b, int k, bool trim) {
    for (const BlockSlot& s : b.Slots) {
        const int pole = b.Start(k) + s.Offset;
        switch (s.Kind) {
        case ValueKind::Logiczne:
            if (AnyBox(r, pole))
                return true;
            break;
        case ValueKind::Data:
            if (!Date(r, pole).isNull())
                return true;
            break;
        default:
            if (!(trim ? Text(r, pole).trimmed() : Text(r, pole)).isEmpty())
                return true;
            break;
        }
    }
    return false;
}

} // namespace nip
