#pragma once

// Captions the VAT forms print in the same words on several forms or editions, under
// different position numbers; each edition's caption table names them.

#include "sheets/SheetCaptions.h"

namespace vatcaption {

inline constexpr const char* Nip = "Numer Identyfikacji Podatkowej podatnika";
inline constexpr const char* NrDokumentu = "Nr dokumentu";
inline constexpr const char* Status = "Status";
// The notices' header and their office.
inline constexpr const char* NipZgloszenia = "Numer Identyfikacji Podatkowej";
inline constexpr const char* NumerDokumentu = "Numer dokumentu";
inline constexpr const char* Naczelnik = "Naczelnik urzędu skarbowego, do którego adresowane jest zgłoszenie";
inline constexpr const char* RodzajZaznaczyc = "Rodzaj podatnika (zaznaczyć właściwy kwadrat):";
inline constexpr const char* Miesiac = "Miesiąc";
inline constexpr const char* Rok = "Rok";
inline constexpr const char* Urzad = "Urząd skarbowy, do którego adresowana jest deklaracja";
inline constexpr const char* Zlozenie = "1. złożenie deklaracji";
inline constexpr const char* Korekta = "2. korekta deklaracji";
inline constexpr const char* NieOsobaFizyczna = "1. podatnik niebędący osobą fizyczną";
inline constexpr const char* OsobaFizyczna = "2. osoba fizyczna";
inline constexpr const char* Nazwa = "Nazwa pełna * / Nazwisko, pierwsze imię, data urodzenia **";

// The notices' address goes on with the telephone, the fax and the e-mail.
inline constexpr const char* TelefonAdresu = "Telefon";
inline constexpr const char* Fax = "Fax";
inline constexpr const char* Email = "Adres e-mail";

inline constexpr const char* WniosekZwrot = "Wniosek o zwrot podatku";
inline constexpr const char* WniosekPrzyspieszenie = "Wniosek o przyspieszenie terminu zwrotu podatku";
inline constexpr const char* Tak = "1. tak";
inline constexpr const char* Nie = "2. nie";
// A period of a month or a quarter.
inline constexpr const char* KwartalMiesiacRok = "Kwartał, miesiąc/rok";
inline constexpr const char* Imie = "Imię";
inline constexpr const char* Nazwisko = "Nazwisko";
inline constexpr const char* Podpis = "Podpis podatnika lub osoby reprezentującej podatnika";
inline constexpr const char* Telefon = "Telefon kontaktowy";
inline constexpr const char* Uwagi = "Uwagi urzędu skarbowego";
inline constexpr const char* Identyfikator = "Identyfikator przyjmującego formularz";
inline constexpr const char* PodpisPrzyjmujacego = "Podpis przyjmującego formularz";

} // namespace vatcaption
