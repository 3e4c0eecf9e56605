/*
 * Turns a row of field values into one block of bytes and back. The constructor runs each value
 * through Put, which writes a kind byte and then the value's bytes. At and Unpack read them with
 * Take, and At steps over the fields before the wanted one with Skip. The block holds no table of
 * offsets, so Put, Take and Skip have to agree on the length of every kind.
 */
#include "PackedRow.h"

#include <cstring>
#include <vector>

namespace {

enum Kind : std::uint8_t { Null, Integer, Amount, Float, Text, NullText, Date };

void PutNumber(std::vector<std::uint8_t>& out, std::int64_t value) {
    // Zigzag, so that small negative numbers stay short, then seven bits a byte.
    std::uint64_t v = (std::uint64_t(value) << 1) ^ std::uint64_t(value >> 63);
    // Each byte carries the low seven bits, with the top bit set while more follow: -3 becomes 5
    // and takes one byte, 300 becomes 600 and takes 0xD8, 0x04.
    while (v >= 0x80) {
        out.push_back(std::uint8_t(v | 0x80));
        v >>= 7;
    }
    out.push_back(std::uint8_t(v));
}

std::int64_t TakeNumber(const std::uint8_t*& p) {
    std::uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t b = *p++;
        v |= std::uint64_t(b & 0x7F) << shift;
        if (!(b & 0x80))
            break;
    }
    // Undoes the zigzag: 5 gives 2 ^ -1, which is -3, and 600 gives 300 ^ 0.
    return std::int64_t(v >> 1) ^ -std::int64_t(v & 1);
}

void SkipNumber(const std::uint8_t*& p) {
    while (*p++ & 0x80) {
    }
}

void Put(std::vector<std::uint8_t>& out, const FieldValue& value) {
    if (value.IsNull()) {
        out.push_back(Null);
    } else if (value.IsInteger()) {
        out.push_back(Integer);
        PutNumber(out, value.AsInt64());
    } else if (value.IsCurrency()) {
        out.push_back(Amount);
        PutNumber(out, value.AsCurrency().Raw());
    } else if (value.IsFloat()) {
        out.push_back(Float);
        const double d = value.AsFloat();
        std::uint8_t bytes[sizeof d];
        std::memcpy(bytes, &d, sizeof d);
        out.insert(out.end(), bytes, bytes + sizeof d);
    } else if (value.IsDate()) {
        out.push_back(Date);
        PutNumber(out, value.AsDate().toJulianDay());
    } else {
        const QString text = value.AsString();
        // A null text has a kind of its own, since a text of length zero reads back as empty but
        // not null.
        if (text.isNull()) {
            out.push_back(NullText);
            return;
        }
        out.push_back(Text);
        const QByteArray utf8 = text.toUtf8();
        PutNumber(out, utf8.size());
        out.insert(out.end(), utf8.begin(), utf8.end());
    }
}

// Reads the value at p and moves past it.
FieldValue Take(const std::uint8_t*& p) {
    switch (*p++) {
    case Integer:
        return FieldValue(TakeNumber(p));
    case Amount:
        return FieldValue(Currency::FromRaw(TakeNumber(p)));
    case Float: {
        double d;
        // A double may start at any address in the block, so its bytes are copied out rather than
        // read in place.
        std::memcpy(&d, p, sizeof d);
        p += sizeof d;
        return FieldValue(d);
    }
    case Date:
        return FieldValue(QDate::fromJulianDay(TakeNumber(p)));
    case Text: {
        const auto size = TakeNumber(p);
        const char* at = reinterpret_cast<const char*>(p);
        p += size;
        return FieldValue(QString::fromUtf8(at, qsizetype(size)));
    }
    case NullText:
        return FieldValue(QString());
    default:
        return FieldValue();
    }
}

void Skip(const std::uint8_t*& p) {
    switch (*p++) {
    case Integer:
    case Amount:
    case Date:
        SkipNumber(p);
        return;
    case Float:
        p += sizeof(double);
        return;
    case Text:
        // The right side is evaluated first, so p already stands past the length when the size is
        // added.
        p += TakeNumber(p);
        return;
    default:
        return;
    }
}

} // namespace

PackedRow::PackedRow(const Row& row) : count_(std::uint32_t(row.size())) {
    // The values are put together in a buffer kept for the thread, so that packing each
    // row of a dataset read costs one allocation, that of the row's own block.
    thread_local std::vector<std::uint8_t> out;
    out.clear();
    for (const FieldValue& value : row)
        Put(out, value);
    size_ = std::uint32_t(out.size());
    bytes_ = std::make_unique_for_overwrite<std::uint8_t[]>(size_);
    std::memcpy(bytes_.get(), out.data(), size_);
    if (out.capacity() > 65536)
        std::vector<std::uint8_t>().swap(out); // a row with a long text keeps no buffer that size
}

PackedRow::PackedRow(const PackedRow& other) : size_(other.size_), count_(other.count_) {
    if (size_ > 0) {
        bytes_ = std::make_unique_for_overwrite<std::uint8_t[]>(size_);
        std::memcpy(bytes_.get(), other.bytes_.get(), size_);
    }
}

PackedRow& PackedRow::operator=(const PackedRow& other) {
    // The copy is made first and then moved in, so a failed allocation leaves this row as it was.
    if (this != &other)
        *this = PackedRow(other);
    return *this;
}

FieldValue PackedRow::At(std::size_t field) const {
    // This also keeps a default row, which has no block, from being read.
    if (field >= count_)
        return FieldValue();
    const std::uint8_t* p = bytes_.get();
    for (std::size_t f = 0; f < field; ++f)
        Skip(p);
    return Take(p);
}

Row PackedRow::Unpack(std::size_t fields) const {
    Row row(fields);
    const std::uint8_t* p = bytes_.get();
    // Stops at the shorter of the two counts: three values unpacked to five fields leave the last
    // two as Row made them, and values past `fields` are dropped.
    for (std::size_t f = 0; f < fields && f < count_; ++f)
        row[f] = Take(p);
    return row;
}
