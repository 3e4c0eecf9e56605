#pragma once

// Captions the PCC forms print in the same words on both forms, under different position
// numbers; each form's caption table names them.

namespace pcccaption {

inline constexpr const char* Urzad = "Urząd skarbowy, do którego adresowana jest deklaracja";

// An address of a seat, residence or office, from the country (not on every address) to the
// post office.
inline constexpr const char* Kraj = "Kraj";
inline constexpr const char* Wojewodztwo = "Województwo";
inline constexpr const char* Powiat = "Powiat";
inline constexpr const char* Gmina = "Gmina";
inline constexpr const char* Ulica = "Ulica";
inline constexpr const char* NrDomu = "Nr domu";
inline constexpr const char* NrLokalu = "Nr lokalu";
inline constexpr const char* Miejscowosc = "Miejscowość";
inline constexpr const char* KodPocztowy = "Kod pocztowy";
inline constexpr const char* Poczta = "Poczta";

// A statement: the first name and surname of who makes it, and the date of filling.
inline constexpr const char* Imie = "Imię";
inline constexpr const char* Nazwisko = "Nazwisko";
inline constexpr const char* DataWypelnienia = "Data wypełnienia";

} // namespace pcccaption
