/*
 * Fixed tables from which made-up people, firms, addresses and declaration items can be put
 * together without reading any outside file. The tables hold no logic and no changing state: a
 * generator picks a row and joins its parts. Rows of pointers keep together the values that must
 * agree, such as the two forms of a surname or a town with its postal code, while the plain lists
 * can be combined freely. Because generation is meant to be deterministic, adding, removing or
 * reordering entries can change the data produced, and a data file that already exists keeps its
 * old content until it is rebuilt.
 */
#pragma once

// The word lists the office data is drawn from: surnames in their male and female
// forms, first names, towns with their tax office, streets, company name parts and
// descriptions of declared items. Texts are UTF-8 and use the Polish letters.

struct Surname {
    // Points to a string literal with static lifetime, so it can be kept for the whole run and
    // must not be freed. The same holds for the other pointers in these tables.
    const char* Male;
    // Filled in even when it equals the male form, so a reader can take it without a fallback.
    // Where the forms differ, the final "i" becomes "a", as in Kamiński and Kamińska, and the
    // letters before it stay the same.
    const char* Female;
};

// The two forms are written out because the ending alone does not settle the sex: Sikora and Śliwa
// end in "a" and serve for both, and Nowak does not change at all. A new surname needs both
// members, since leaving out the second would compile and leave a null pointer. The array takes
// its length from the initializer, 99 rows here, so code that picks a row should ask for the size
// and not repeat the number.
inline constexpr Surname Surnames[] = {{"Nowak", "Nowak"},
                                       {"Kowalski", "Kowalska"},
                                       {"Wiśniewski", "Wiśniewska"},
                                       {"Wójcik", "Wójcik"},
                                       {"Kowalczyk", "Kowalczyk"},
                                       {"Kamiński", "Kamińska"},
                                       {"Lewandowski", "Lewandowska"},
                                       {"Zieliński", "Zielińska"},
                                       {"Szymański", "Szymańska"},
                                       {"Woźniak", "Woźniak"},
                                       {"Dąbrowski", "Dąbrowska"},
                                       {"Kozłowski", "Kozłowska"},
                                       {"Jankowski", "Jankowska"},
                                       {"Mazur", "Mazur"},
                                       {"Wojciechowski", "Wojciechowska"},
                                       {"Kwiatkowski", "Kwiatkowska"},
                                       {"Krawczyk", "Krawczyk"},
                                       {"Kaczmarek", "Kaczmarek"},
                                       {"Piotrowski", "Piotrowska"},
                                       {"Grabowski", "Grabowska"},
                                       {"Zając", "Zając"},
                                       {"Pawłowski", "Pawłowska"},
                                       {"Michalski", "Michalska"},
                                       {"Król", "Król"},
                                       {"Wieczorek", "Wieczorek"},
                                       {"Jabłoński", "Jabłońska"},
                                       {"Wróbel", "Wróbel"},
                                       {"Nowakowski", "Nowakowska"},
                                       {"Majewski", "Majewska"},
                                       {"Olszewski", "Olszewska"},
                                       {"Stępień", "Stępień"},
                                       {"Malinowski", "Malinowska"},
                                       {"Jaworski", "Jaworska"},
                                       {"Adamczyk", "Adamczyk"},
                                       {"Dudek", "Dudek"},
                                       {"Nowicki", "Nowicka"},
                                       {"Pawlak", "Pawlak"},
                                       {"Górski", "Górska"},
                                       {"Witkowski", "Witkowska"},
                                       {"Walczak", "Walczak"},
                                       {"Sikora", "Sikora"},
                                       {"Baran", "Baran"},
                                       {"Rutkowski", "Rutkowska"},
                                       {"Michalak", "Michalak"},
                                       {"Szewczyk", "Szewczyk"},
                                       {"Ostrowski", "Ostrowska"},
                                       {"Tomaszewski", "Tomaszewska"},
                                       {"Pietrzak", "Pietrzak"},
                                       {"Marciniak", "Marciniak"},
                                       {"Wróblewski", "Wróblewska"},
                                       {"Zalewski", "Zalewska"},
                                       {"Jakubowski", "Jakubowska"},
                                       {"Jasiński", "Jasińska"},
                                       {"Zawadzki", "Zawadzka"},
                                       {"Sadowski", "Sadowska"},
                                       {"Bąk", "Bąk"},
                                       {"Chmielewski", "Chmielewska"},
                                       {"Włodarczyk", "Włodarczyk"},
                                       {"Borkowski", "Borkowska"},
                                       {"Czarnecki", "Czarnecka"},
                                       {"Sawicki", "Sawicka"},
                                       {"Sokołowski", "Sokołowska"},
                                       {"Urbański", "Urbańska"},
                                       {"Kubiak", "Kubiak"},
                                       {"Maciejewski", "Maciejewska"},
                                       {"Szczepański", "Szczepańska"},
                                       {"Kucharski", "Kucharska"},
                                       {"Wilk", "Wilk"},
                                       {"Kalinowski", "Kalinowska"},
                                       {"Lis", "Lis"},
                                       {"Mazurek", "Mazurek"},
                                       {"Wysocki", "Wysocka"},
                                       {"Adamski", "Adamska"},
                                       {"Kaźmierczak", "Kaźmierczak"},
                                       {"Wasilewski", "Wasilewska"},
                                       {"Sobczak", "Sobczak"},
                                       {"Czerwiński", "Czerwińska"},
                                       {"Andrzejewski", "Andrzejewska"},
                                       {"Cieślak", "Cieślak"},
                                       {"Głowacki", "Głowacka"},
                                       {"Zakrzewski", "Zakrzewska"},
                                       {"Kołodziej", "Kołodziej"},
                                       {"Sikorski", "Sikorska"},
                                       {"Krajewski", "Krajewska"},
                                       {"Gajewski", "Gajewska"},
                                       {"Szymczak", "Szymczak"},
                                       {"Szulc", "Szulc"},
                                       {"Baranowski", "Baranowska"},
                                       {"Laskowski", "Laskowska"},
                                       {"Brzeziński", "Brzezińska"},
                                       {"Makowski", "Makowska"},
                                       {"Ziółkowski", "Ziółkowska"},
                                       {"Przybylski", "Przybylska"},
                                       {"Łukasik", "Łukasik"},
                                       {"Żak", "Żak"},
                                       {"Śliwa", "Śliwa"},
                                       {"Gołębiowski", "Gołębiowska"},
                                       {"Kędzierski", "Kędzierska"},
                                       {"Ćwik", "Ćwik"}};

// A name from this list belongs with the Male member of a Surname row. The sex has to be chosen
// once for a person and used for the first name, the surname and the PESEL, whose tenth digit is
// odd for men; choosing separately could give a record that contradicts itself.
inline constexpr const char* MaleNames[] = {
    "Jan",       "Piotr",   "Krzysztof", "Andrzej",  "Tomasz",    "Paweł",     "Michał",   "Marcin",
    "Stanisław", "Józef",   "Marek",     "Grzegorz", "Jerzy",     "Tadeusz",   "Adam",     "Łukasz",
    "Zbigniew",  "Ryszard", "Dariusz",   "Henryk",   "Mariusz",   "Kazimierz", "Wojciech", "Robert",
    "Mateusz",   "Marian",  "Rafał",     "Jacek",    "Janusz",    "Mirosław",  "Maciej",   "Sławomir",
    "Jarosław",  "Kamil",   "Wiesław",   "Roman",    "Władysław", "Jakub",     "Artur",    "Zdzisław"};

// Goes with the Female member of a Surname row and an even tenth PESEL digit. This list and the
// male one both have 40 entries at present, but nothing in the declarations ties their lengths
// together, so an index should be limited by the size of the list it is used on.
inline constexpr const char* FemaleNames[] = {
    "Anna",     "Maria",   "Katarzyna", "Małgorzata", "Agnieszka", "Krystyna",   "Barbara", "Ewa",
    "Elżbieta", "Zofia",   "Janina",    "Teresa",     "Joanna",    "Magdalena",  "Monika",  "Jadwiga",
    "Danuta",   "Irena",   "Halina",    "Helena",     "Beata",     "Aleksandra", "Marta",   "Dorota",
    "Marianna", "Grażyna", "Jolanta",   "Stanisława", "Iwona",     "Karolina",   "Bożena",  "Urszula",
    "Justyna",  "Renata",  "Alicja",    "Paulina",    "Sylwia",    "Natalia",    "Wanda",   "Agata"};

// One row keeps an address, its tax office, the NIP prefix and the dialling code consistent, so
// the members should be read from the same row. The rows below are filled by position and all six
// members have the same type: two swapped values would still compile, and a value left off the end
// would become a null pointer.
struct Town {
    // Stored in the basic form of the name, with spaces and hyphens where it has them, as in "Nowy
    // Sącz" and "Bielsko-Biała". Text length in bytes is not its length in letters: "Łódź" has 4
    // letters but takes 7 bytes in UTF-8.
    const char* Miasto; // also the commune, county and post office of the address
    // Text and not a number, because of the hyphen and the leading zeros: "00-950" for Warszawa
    // would lose both as an integer. Each entry is two digits, a hyphen and three digits.
    const char* KodPoczt;
    // Not unique to a row: Radom, Warszawa, Płock and Siedlce all have "Mazowieckie", so it cannot
    // serve as a key to a town.
    const char* Wojew;
    // Written out in full because it cannot be built from Miasto: Polish inflects the town's name,
    // so "Radom" becomes "w Radomiu", and the large cities name a district instead, as in
    // "Kraków-Śródmieście".
    const char* Urzad;
    // These digits count towards the NIP's check digit, so they must be in place before it is
    // worked out. With the weights 6, 5 and 7, the prefix "796" adds 42 + 45 + 42 = 129 to the
    // weighted sum. A remainder of 10 modulo 11 has no check digit, and the digits after the
    // prefix must then be chosen again.
    const char* NipPrefix; // the first three digits of the NIPs its tax office gave
    // The telephone area code as two digits, with no leading 0, such as "22" for Warszawa. A
    // number that needs a trunk prefix or a separator has to get it where it is put together.
    const char* Kierunkowy;
};

// The office's own town comes first: about half of its clients live there.
inline constexpr Town Towns[] = {
    {"Radom", "26-600", "Mazowieckie", "Pierwszy Urząd Skarbowy w Radomiu", "796", "48"},
    {"Warszawa", "00-950", "Mazowieckie", "Pierwszy Urząd Skarbowy Warszawa-Śródmieście", "525", "22"},
    {"Płock", "09-400", "Mazowieckie", "Urząd Skarbowy w Płocku", "774", "24"},
    {"Siedlce", "08-110", "Mazowieckie", "Urząd Skarbowy w Siedlcach", "821", "25"},
    {"Kraków", "31-015", "Małopolskie", "Urząd Skarbowy Kraków-Śródmieście", "676", "12"},
    {"Tarnów", "33-100", "Małopolskie", "Pierwszy Urząd Skarbowy w Tarnowie", "873", "14"},
    {"Nowy Sącz", "33-300", "Małopolskie", "Urząd Skarbowy w Nowym Sączu", "734", "18"},
    {"Łódź", "90-001", "Łódzkie", "Urząd Skarbowy Łódź-Śródmieście", "725", "42"},
    {"Piotrków Trybunalski", "97-300", "Łódzkie", "Urząd Skarbowy w Piotrkowie Trybunalskim", "771", "44"},
    {"Wrocław", "50-001", "Dolnośląskie", "Urząd Skarbowy Wrocław-Stare Miasto", "896", "71"},
    {"Jelenia Góra", "58-500", "Dolnośląskie", "Urząd Skarbowy w Jeleniej Górze", "611", "75"},
    {"Poznań", "60-101", "Wielkopolskie", "Urząd Skarbowy Poznań-Grunwald", "779", "61"},
    {"Kalisz", "62-800", "Wielkopolskie", "Urząd Skarbowy w Kaliszu", "618", "62"},
    {"Gdańsk", "80-001", "Pomorskie", "Pierwszy Urząd Skarbowy w Gdańsku", "583", "58"},
    {"Słupsk", "76-200", "Pomorskie", "Urząd Skarbowy w Słupsku", "839", "59"},
    {"Szczecin", "70-001", "Zachodniopomorskie", "Pierwszy Urząd Skarbowy w Szczecinie", "851", "91"},
    {"Koszalin", "75-001", "Zachodniopomorskie", "Urząd Skarbowy w Koszalinie", "669", "94"},
    {"Bydgoszcz", "85-001", "Kujawsko-Pomorskie", "Pierwszy Urząd Skarbowy w Bydgoszczy", "554", "52"},
    {"Toruń", "87-100", "Kujawsko-Pomorskie", "Pierwszy Urząd Skarbowy w Toruniu", "879", "56"},
    {"Lublin", "20-001", "Lubelskie", "Pierwszy Urząd Skarbowy w Lublinie", "712", "81"},
    {"Zamość", "22-400", "Lubelskie", "Urząd Skarbowy w Zamościu", "922", "84"},
    {"Białystok", "15-001", "Podlaskie", "Pierwszy Urząd Skarbowy w Białymstoku", "542", "85"},
    {"Łomża", "18-400", "Podlaskie", "Urząd Skarbowy w Łomży", "718", "86"},
    {"Katowice", "40-001", "Śląskie", "Pierwszy Urząd Skarbowy w Katowicach", "634", "32"},
    {"Częstochowa", "42-200", "Śląskie", "Pierwszy Urząd Skarbowy w Częstochowie", "573", "34"},
    {"Bielsko-Biała", "43-300", "Śląskie", "Pierwszy Urząd Skarbowy w Bielsku-Białej", "547", "33"},
    {"Kielce", "25-001", "Świętokrzyskie", "Pierwszy Urząd Skarbowy w Kielcach", "657", "41"},
    {"Rzeszów", "35-001", "Podkarpackie", "Pierwszy Urząd Skarbowy w Rzeszowie", "813", "17"},
    {"Przemyśl", "37-700", "Podkarpackie", "Urząd Skarbowy w Przemyślu", "795", "16"},
    {"Olsztyn", "10-001", "Warmińsko-Mazurskie", "Urząd Skarbowy w Olsztynie", "739", "89"},
    {"Elbląg", "82-300", "Warmińsko-Mazurskie", "Urząd Skarbowy w Elblągu", "578", "55"},
    {"Opole", "45-001", "Opolskie", "Pierwszy Urząd Skarbowy w Opolu", "754", "77"},
    {"Zielona Góra", "65-001", "Lubuskie", "Urząd Skarbowy w Zielonej Górze", "929", "68"},
    {"Gorzów Wielkopolski", "66-400", "Lubuskie", "Urząd Skarbowy w Gorzowie Wielkopolskim", "599", "95"}};

// Bare names with no "ul." and no house number. Some contain spaces or digits, such as "3 Maja"
// and "Jana Pawła II", so a joined address cannot be split back reliably at the first space or the
// first digit. No street is tied to a town.
inline constexpr const char* Streets[] = {
    "Marszałkowska", "Mickiewicza", "Słowackiego", "Kościuszki",       "Piłsudskiego",  "Sienkiewicza",
    "Kopernika",     "Polna",       "Leśna",       "Ogrodowa",         "Lipowa",        "Szkolna",
    "Kościelna",     "Długa",       "Krótka",      "Żeromskiego",      "Reymonta",      "Prusa",
    "Konopnickiej",  "3 Maja",      "Grunwaldzka", "Wojska Polskiego", "Jana Pawła II", "Armii Krajowej",
    "Partyzantów",   "Różana",      "Łąkowa",      "Źródlana",         "Wiejska",       "Świętojańska"};

// Pairs the long and the abbreviated way to write the same line of business, so that a company's
// full and short names can be made from one row and describe the same firm.
struct CompanyKind {
    // Begins with a capital and has no space at the end, so whatever follows it in a company name
    // needs its own separator.
    const char* Full;
    // The initials of Full, with each half of a hyphenated word counted: "Zakład Usług
    // Remontowo-Budowlanych" gives "ZURB". It is stored and not computed, so a change to Full has
    // to be carried over here by hand.
    const char* Short;
};

// Both the long names and the abbreviations are distinct across the rows, but a kind alone does
// not identify a company; the rest of its name has to do that.
inline constexpr CompanyKind CompanyKinds[] = {{"Przedsiębiorstwo Handlowo-Usługowe", "PHU"},
                                               {"Przedsiębiorstwo Produkcyjno-Handlowe", "PPH"},
                                               {"Zakład Usług Remontowo-Budowlanych", "ZURB"},
                                               {"Firma Handlowa", "FH"},
                                               {"Biuro Rachunkowe", "BR"},
                                               {"Przedsiębiorstwo Transportowe", "PT"},
                                               {"Hurtownia Spożywcza", "HS"},
                                               {"Zakład Stolarski", "ZS"},
                                               {"Przedsiębiorstwo Budowlane", "PB"},
                                               {"Zakład Mechaniki Pojazdowej", "ZMP"}};

// The leading space is part of the text, so a form is appended directly to a name: "Kowalski" and
// " Sp. j." give "Kowalski Sp. j.". A separator added while joining would double the space.
inline constexpr const char* LegalForms[] = {" Sp. z o.o.", " Sp. j.", " s.c.", " S.A.", ""};

// The entries mix sales, purchases, wages, interest and refunds, so a text drawn from here says
// nothing dependable about the amount or the kind of declaration beside it. The longest is the
// last, with 45 characters but 50 bytes in UTF-8, which matters wherever a width is counted in
// bytes.
inline constexpr const char* ItemTexts[] = {"Sprzedaż towarów handlowych",
                                            "Usługi transportowe",
                                            "Najem lokalu użytkowego",
                                            "Roboty budowlano-montażowe",
                                            "Usługi księgowe",
                                            "Handel detaliczny artykułami spożywczymi",
                                            "Wynagrodzenia pracowników",
                                            "Odsetki od zaległości podatkowych",
                                            "Dostawa towarów na terytorium kraju",
                                            "Nabycie środków trwałych",
                                            "Zwrot różnicy podatku na rachunek bankowy",
                                            "Działalność gospodarcza - przychód miesięczny"};
