/*
 * Moves the office's texts between the object and the named-value table. One list of name and
 * member-pointer pairs drives clearing, loading and saving alike, and both transfers need the
 * value table open around their loop.
 */
#include "TBiuro.h"

#include "core/ValueStore.h"

#include <array>
#include <utility>

namespace {

// The office data's declaration id.
constexpr int BiuroPitId = 0;

// The named values in the order they are read and written, with their fields.
using Member = QString TBiuro::*;
// The size must match the entries: with too few, the loops would meet a null name and member
// pointer.
const std::array<std::pair<const char*, Member>, 17> Names = {{
    {"BIURO_NIP", &TBiuro::Nip},
    {"BIURO_NAZWA", &TBiuro::Nazwa},
    {"BIURO_KRAJ", &TBiuro::Kraj},
    {"BIURO_WOJEW", &TBiuro::Wojew},
    {"BIURO_POWIAT", &TBiuro::Powiat},
    {"BIURO_GMINA", &TBiuro::Gmina},
    {"BIURO_ULICA", &TBiuro::Ulica},
    {"BIURO_POSESJA", &TBiuro::Posesja},
    {"BIURO_LOKAL", &TBiuro::Lokal},
    {"BIURO_MIASTO", &TBiuro::Miasto},
    {"BIURO_KOD_POCZT", &TBiuro::KodPoczt},
    {"BIURO_POCZTA", &TBiuro::Poczta},
    {"BIURO_ADRES_KOR", &TBiuro::AdresKor},
    {"BIURO_NIP_FIZ", &TBiuro::NipFiz},
    {"BIURO_NAZWISKO", &TBiuro::Nazwisko},
    {"BIURO_IMIE", &TBiuro::Imie},
    {"BIURO_ADRES_FIZ", &TBiuro::AdresFiz},
}};

} // namespace

void TBiuro::Clear() {
    for (const auto& [name, member] : Names)
        (this->*member).clear();
}

void TBiuro::Load() {
    Clear();
    OpenZmienne(BiuroPitId);
    for (const auto& [name, member] : Names)
        this->*member = GetZmienna(BiuroPitId, QString::fromLatin1(name));
    CloseZmienne();
}

void TBiuro::Save() const {
    OpenZmienne(BiuroPitId);
    // A field emptied since loading overwrites its existing row, so the old text does not return.
    for (const auto& [name, member] : Names)
        SetZmienna(BiuroPitId, QString::fromLatin1(name), this->*member);
    // Commits the rows, unless a shared transaction is in use, which stays open.
    CloseZmienne();
}

QString TBiuro::Digits(const QString& text) {
    QString digits;
    // Compares with ASCII digits, so "12-3 a4" gives "1234" and other scripts' digits are dropped.
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits += c;
    return digits;
}
