#include "Nip1_4Layout.h"

#include "Nip4Person.h"

namespace {

using namespace nip4;

// The report margins of the four pages, the band and the footer places on it.
const PageMargins Margins{5, 10, 10, 10};
constexpr double BandW = 190;
constexpr double BandH = 290.25;
constexpr double FooterW = 38.10, FooterH = 6.09;

PageDescription NewNip1Page(int pageNo, double footerLeft, double footerTop, double bandH = BandH) {
    PageDescription p = NewPage("NIP-1", Margins, BandW, bandH);
    p.Footer = FooterDescription{
        TFormularz::fmNip1, pageNo, QStringLiteral("4"), {footerLeft, footerTop, FooterW, FooterH}};
    return p;
}

// Where the paper NIP-1 has its entries.
const Grid& Nip1Grid() {
    static const Grid grid = {
        {"1", 22, 16.5},       {"5", 101, 93.5},      {"7", 20, 110.5},      {"8", 26, 136},
        {"9", 88, 136},        {"10", 20, 144.5},     {"11", 111, 144.5},    {"12", 20, 153},
        {"13", 111, 153},      {"14", 36, 161.5},     {"15", 86, 161.5},     {"17", 86, 170},
        {"18", 20, 178.5},     {"19", 116, 178.5},    {"20", 20, 187},       {"22", 20, 221.5},
        {"23", 55, 221.5},     {"24", 111, 221.5},    {"25", 146.5, 221.5},  {"26", 86.5, 238.5},
        {"27", 20, 247},       {"28", 59, 247},       {"29", 140, 247},      {"30", 20, 255.5},
        {"31", 68, 255.5},     {"32", 162, 255.5},    {"33", 182, 255.5},    {"34", 20, 264},
        {"35", 116, 264},      {"36", 141, 264},      {"37", 23.5, 33},      {"38", 90.5, 33},
        {"39", 149.5, 34},     {"40", 18.5, 42.5},    {"41", 57.5, 42.5},    {"42", 138.5, 42.5},
        {"43", 18.5, 51},      {"44", 66.5, 51},      {"45", 160.5, 51},     {"46", 180.5, 51},
        {"47", 18.5, 59.5},    {"48", 110, 59.5},     {"49", 140, 59.5},     {"50", 24.5, 76.5},
        {"51", 18.5, 85},      {"52", 110, 85},       {"53", 18.5, 119},     {"54", 81.5, 119},
        {"55", 18.5, 127.5},   {"56", 33.5, 136},     {"57", 187.5, 137},    {"4_1", 23, 94},
        {"4_2", 60.5, 94},     {"6_1", 69, 102},      {"6_2", 138, 102},     {"16_1", 30, 170.5},
        {"16_2", 58, 170.5},   {"21_8", 33.5, 204},   {"21_9", 46.5, 204},   {"21_10", 60, 204},
        {"21_11", 73.5, 204},  {"21_12", 87, 204},    {"21_13", 100.5, 204}, {"21_14", 113.5, 204},
        {"21_15", 127, 204},   {"21_17", 140.5, 204}, {"21_18", 153.5, 204}, {"21_19", 167.5, 204},
        {"21_20", 180.5, 204},
    };
    return grid;
}

} // namespace

const PageDescription& Nip1_4Page1() {
    static const PageDescription page = [] {
        PageDescription p = NewNip1Page(1, 151.9, 271.73);
        Sheet s{p};
        const Grid& g = Nip1Grid();
        s.Row(g.Y(1),
              {Nip(1, g.X(1), "1. Numer Identyfikacji Podatkowej (NIP)").Named("FNIP").Stored(),
               Office(100, "2. Numer dokumentu"), Office(160, "3. Status")},
              16);
        s.Plain(15, 22, 30, 10, "NIP-1", 18, true);
        s.Plain(48, 22, 152, 5, "ZGŁOSZENIE IDENTYFIKACYJNE / ZGŁOSZENIE AKTUALIZACYJNE", 10, true);
        s.Plain(48, 27.5, 152, 4, "osoby fizycznej prowadzącej jednoosobowo działalność gospodarczą", 8);
        s.Note(34, 4, "Podstawa prawna:", 7, 10, 30);
        s.Note(34, 8,
               "Ustawa z dnia 13 października 1995 r. o zasadach ewidencji i identyfikacji podatników i "
               "płatników (Dz. U. z 2004 r. Nr 269, poz. 2681, z późn. zm.), zwana dalej „ustawą”.",
               7, 40, 0);
        s.Note(42, 4, "Składający:", 7, 10, 30);
        s.Note(
            42, 12,
            "Formularz przeznaczony dla osób fizycznych prowadzących jednoosobowo działalność gospodarczą, "
            "będących podatnikami lub płatnikami podatków albo płatnikami składek na ubezpieczenia społeczne "
            "lub ubezpieczenie zdrowotne.",
            7, 40, 0);
        s.Note(54, 4, "Termin składania:", 7, 10, 30);
        s.Note(
            54, 8,
            "Przed dokonaniem pierwszej czynności podlegającej opodatkowaniu lub przed złożeniem pierwszej "
            "deklaracji; zgłoszenie aktualizacyjne w terminie 7 dni od dnia, w którym nastąpiła zmiana "
            "danych.",
            7, 40, 0);
        s.Note(62, 4, "Miejsce składania:", 7, 10, 30);
        s.Note(62, 12,
               "Urząd skarbowy według miejsca zamieszkania składającego; zgłoszenie aktualizacyjne - urząd "
               "skarbowy właściwy w dniu składania zgłoszenia.",
               7, 40, 0);
        PersonPage1(s, g, true);
        return p;
    }();
    return page;
}

const PageDescription& Nip1_4Page2() {
    static const PageDescription page = [] {
        PageDescription p = NewNip1Page(2, 0, 274.37);
        Sheet s{p};
        PersonPage2(s, Nip1Grid());

        s.Head(140.5, "C. DANE DOTYCZĄCE PROWADZONEJ DZIAŁALNOŚCI GOSPODARCZEJ");
        s.SubHead(145.5, "C.1. INFORMACJE O DZIAŁALNOŚCI GOSPODARCZEJ, W TYM O REJESTRACJI W EWIDENCJI");
        s.SubHead(150, "DZIAŁALNOŚCI GOSPODARCZEJ");
        s.Row(162, {Date(58, 85.5, "58. Data rozpoczęcia działalności (dzień - miesiąc - rok)").From(15)});
        s.Row(170.5,
              {Cells(59, 9, 85.5, "59. Numer identyfikacyjny REGON nadany składającemu (osobie fizycznej)")
                   .From(15)});
        s.Row(194,
              {Memo(60, 18.5,
                    "60. Rodzaj przeważającej działalności (należy podać zgodnie z Polską Klasyfikacją "
                    "Działalności)")
                   .At(188),
               Cells(61, 5, 163.5, "61. Kod PKD").From(150).At(194)},
              19);
        s.Row(205,
              {Frame(20, "62. Status szczególny prowadzonej działalności (zaznaczyć właściwe kwadraty):")});
        s.Squares(205, {{"P62_1", 23.5, "1. prowadzi zakład pracy chronionej"},
                        {"P62_2", 71.5, "2. nie prowadzi zakładu pracy chronionej"},
                        {"P62_3", 122.5, "3. prowadzi zagraniczne przedsiębiorstwo drobnej wytwórczości"}});

        s.Head(209.5, "C.2. RACHUNKI ZWIĄZANE Z DZIAŁALNOŚCIĄ GOSPODARCZĄ");
        s.SubHead(214.5, "C.2.1. RACHUNEK NA KTÓRY BĘDZIE DOKONYWANY ZWROT PODATKU");
        s.Note(219, 5,
               "Rachunek może być prowadzony przez bank lub spółdzielczą kasę oszczędnościowo-kredytową.");
        s.Row(228, {Text(63, 18.5, "63. Kraj siedziby banku (oddziału)"),
                    Text(64, 81.5, "64. Pełna nazwa banku (oddziału)")});
        s.Row(236.5, {Text(65, 18.5, "65. Posiadacz rachunku")});
        s.Row(245, {Text(66, 43.5, "66. Pełny numer rachunku")});
        s.Note(
            249.5, 7,
            "W przypadku zmiany rachunku do zwrotu podatku należy podać numer rachunku bankowego poprzednio "
            "wskazanego do zwrotu.");
        s.Row(261, {Text(67, 43.5, "67. Numer rachunku bankowego poprzednio wskazanego do zwrotu")});
        return p;
    }();
    return page;
}

const PageDescription& Nip1_4Page3() {
    static const PageDescription page = [] {
        PageDescription p = NewNip1Page(3, 151.9, 264.32);
        Sheet s{p};
        s.SubHead(BandTop, "C.2.2. RACHUNKI ZWIĄZANE Z DZIAŁALNOŚCIĄ");
        s.Note(BandTop + 4.5, 11.5,
               "Należy podać rachunki związane z prowadzoną działalnością gospodarczą (inne niż wskazany w "
               "części C.2.1). Zaznaczenie kwadratu w poz. 72 lub 77 oznacza likwidację rachunku.",
               7);
        s.Row(25, {Text(68, 19.5, "68. Kraj siedziby banku (oddziału)"),
                   Text(69, 81.5, "69. Pełna nazwa banku (oddziału)")});
        s.Row(33.5, {Text(70, 19.5, "70. Posiadacz rachunku")});
        s.Row(42, {Text(71, 27.5, "71. Pełny numer rachunku"), Frame(176, "72. Likwidacja rachunku")});
        s.Squares(43, {{"P72", 183.5, ""}});
        s.Row(50.5, {Text(73, 19.5, "73. Kraj siedziby banku (oddziału)"),
                     Text(74, 81.5, "74. Pełna nazwa banku (oddziału)")});
        s.Row(59, {Text(75, 19.5, "75. Posiadacz rachunku")});
        s.Row(67.5, {Text(76, 27.5, "76. Pełny numer rachunku"), Frame(176, "77. Likwidacja rachunku")});
        s.Squares(68, {{"P77", 183.5, ""}});

        s.Head(72, "C.3. RODZAJ PROWADZONEJ DOKUMENTACJI RACHUNKOWEJ I MIEJSCE JEJ PRZECHOWYWANIA");
        s.SubHead(77, "C.3.1. PROWADZENIE DOKUMENTACJI RACHUNKOWEJ");
        s.Row(93,
              {Frame(19.5, "78. Rodzaj prowadzonej dokumentacji rachunkowej (zaznaczyć właściwy kwadrat):")});
        s.Squares(93, {{"P78_1", 22.5, "1. księgi rachunkowe"},
                       {"P78_2", 61.5, "2. podatkowa księga przychodów i rozchodów"},
                       {"P78_3", 128.5, "3. inne ewidencje"},
                       {"P78_4", 163, "4. nie jest prowadzona"}});
        s.Row(102, {Frame(19.5, "79. Prowadzenie dokumentacji rachunkowej (zaznaczyć właściwy kwadrat):")});
        s.Squares(102, {{"P79_1", 46.5, "1. w biurze rachunkowym lub przez inny podmiot"},
                        {"P79_2", 136.5, "2. we własnym zakresie"}});
        s.SubHead(106.5, "C.3.2. BIURO RACHUNKOWE");
        s.Note(111, 3.5, "* - dotyczy podmiotu niebędącego osobą fizyczną     ** - dotyczy osoby fizycznej");
        s.Row(118.5,
              {Nip(80, 25.5, "80. NIP").Stored(), Text(81, 83.5, "81. Nazwa pełna* / Nazwisko i imię**")});
        s.SubHead(123, "C.3.3. ADRES MIEJSCA PRZECHOWYWANIA DOKUMENTACJI RACHUNKOWEJ");
        s.Row(135,
              {Text(82, 19.5, "82. Kraj"), Text(83, 58.5, "83. Województwo"), Text(84, 139.5, "84. Powiat")});
        s.Row(143.5, {Text(85, 19.5, "85. Gmina"), Text(86, 67.5, "86. Ulica"),
                      Text(87, 161.5, "87. Nr domu").Centred(),
                      Text(88, 181.5, "88. Nr lokalu").Centred().Named("f88")});
        s.Row(152, {Text(89, 19.5, "89. Miejscowość"), Text(90, 98, "90. Kod pocztowy").Centred(),
                    Text(91, 128, "91. Poczta")});

        s.Head(156.5, "C.4. INFORMACJA O WPISIE DO EWIDENCJI DZIAŁALNOŚCI GOSPODARCZEJ LUB DO INNEJ", 4.5);
        s.Head(161, "EWIDENCJI LUB REJESTRU", 4.5);
        s.Note(
            165.5, 7.5,
            "Należy podać dane o wpisie do ewidencji działalności gospodarczej albo do innej ewidencji lub "
            "rejestru, do którego wpis jest wymagany przepisami prawa.",
            7);
        s.Row(177, {Text(92, 19.5, "92. Nazwa organu prowadzącego ewidencję lub rejestr")});
        s.Row(185.5, {Text(93, 19.5, "93. Nazwa ewidencji lub rejestru")});
        s.Row(194, {Date(94, 60.5, "94. Data rejestracji lub data zmiany (dzień - miesiąc - rok)"),
                    Cells(95, 11, 126.5, "95. Numer w ewidencji lub w rejestrze")});
        s.Row(202.5, {Text(96, 19.5, "96. Nazwa pełna (firma przedsiębiorcy)")});
        s.Row(211, {Text(97, 19.5, "97. Nazwa skrócona")});

        s.Head(215.5, "C.5. ADRESY MIEJSC WYKONYWANIA DZIAŁALNOŚCI");
        s.SubHead(220.5, "C.5.1. ADRES GŁÓWNEGO MIEJSCA WYKONYWANIA DZIAŁALNOŚCI");
        s.Note(225, 7.5,
               "Zaznaczenie kwadratu w poz. 98 oznacza, że korespondencja ma być kierowana na adres głównego "
               "miejsca wykonywania działalności.",
               7);
        s.Row(236.5, {Frame(20, "98."), Date(99, 151.5, "99. Adres ważny od (dzień - miesiąc - rok)")});
        s.Squares(235,
                  {{"P98", 28.5,
                    "Kwadrat należy zaznaczyć, jeżeli korespondencja ma być wysyłana na poniższy adres."}},
                  151.5 - Lead);
        s.Row(245, {Text(100, 19.5, "100. Kraj"), Text(101, 58.5, "101. Województwo"),
                    Text(102, 139.5, "102. Powiat")});
        s.Row(253.5,
              {Text(103, 19.5, "103. Gmina"), Text(104, 67.5, "104. Ulica"),
               Text(105, 161.5, "105. Nr domu").Centred(), Text(106, 181.5, "106. Nr lokalu").Centred()});
        s.Row(262, {Text(107, 19.5, "107. Miejscowość"), Text(108, 100.5, "108. Kod pocztowy").Centred(),
                    Text(109, 130.5, "109. Poczta")});
        return p;
    }();
    return page;
}

const PageDescription& Nip1_4Page4() {
    static const PageDescription page = [] {
        PageDescription p = NewNip1Page(4, 0, 270.93, 290.51);
        Sheet s{p};
        s.SubHead(BandTop, "C.5.2. ADRESY POZOSTAŁYCH MIEJSC WYKONYWANIA DZIAŁALNOŚCI");
        s.Note(
            BandTop + 4.5, 20.5,
            "Należy podać adres miejsca wykonywania działalności innego niż główne. W przypadku większej "
            "liczby takich miejsc należy wypełnić załącznik NIP-C lub dołączyć listę tych miejsc zawierającą "
            "dane wymagane w tej części. Nie dotyczy miejsc wykonywania działalności bez stałego adresu.",
            7);
        s.Row(34, {Frame(18, "110. Powód zgłoszenia adresu (zaznaczyć właściwy kwadrat):")});
        s.Squares(34, {{"P110_1", 30, "1. prowadzenie działalności pod tym adresem"},
                       {"P110_2", 119, "2. zakończenie działalności pod tym adresem"}});
        s.Row(42,
              {Text(111, 18, "111. Kraj"), Text(112, 57, "112. Województwo"), Text(113, 138, "113. Powiat")},
              8);
        s.Row(50.5, {Text(114, 18, "114. Gmina"), Text(115, 66, "115. Ulica"),
                     Text(116, 160, "116. Nr domu").Centred(), Text(117, 180, "117. Nr lokalu").Centred()});
        s.Row(59, {Text(118, 18, "118. Miejscowość"), Text(119, 97, "119. Kod pocztowy").Centred(),
                   Text(120, 127.5, "120. Poczta")});
        s.Row(67.5, {Text(121, 18, "121. Określenie opisowe adresu nietypowego")});

        s.Head(72, "D. INFORMACJA O ZAŁĄCZNIKACH");
        s.SubHead(77, "D.1. DOŁĄCZONE FORMULARZE");
        s.Note(81.5, 3.5, "Należy podać liczbę dołączonych formularzy.");
        s.Row(93, {Count(122, 58, "122. NIP-B"),
                   Count(123, 150, "123. NIP-C lub lista, o której mowa w części C.5.2").From(105)});
        s.SubHead(97.5,
                  "D.2. DOŁĄCZONE DOKUMENTY (NALEŻY ZAZNACZYĆ KWADRATY OZNACZAJĄCE DOKUMENTY DOŁĄCZONE");
        s.SubHead(102, "DO ZGŁOSZENIA)");
        s.Note(
            106.5, 11.5,
            "Do zgłoszenia identyfikacyjnego należy dołączyć dokumenty potwierdzające dane w nim zawarte, a "
            "do zgłoszenia aktualizacyjnego - dokumenty potwierdzające zmianę danych, jeżeli są one "
            "wymagane.",
            7);
        s.Row(145.5, {Frame(18, "124. Dołączone dokumenty (zaznaczyć właściwe kwadraty):")}, 32);
        s.Squares(129.5, {{"P124_1", 23.5, "1. pełnomocnictwo"}}, 112);
        s.Squares(134.5, {{"P124_2", 23.5, "2. postanowienie sądu o ustanowieniu kuratora"}}, 112);
        s.Squares(139.5, {{"P124_3", 23.5, "3. wpis do ewidencji działalności gospodarczej lub rejestru"}},
                  112);
        s.Squares(144.5, {{"P124_4", 23.5, "4. zaświadczenie o numerze identyfikacyjnym REGON"}}, 112);
        s.Squares(126.5, {{"P124_5", 115, ""}});
        s.Plain(
            118, 125.3, 81, 8,
            "5. dokument potwierdzający uprawnienia do korzystania z lokalu lub nieruchomości wskazanej w "
            "części C.5.1",
            6);
        s.Squares(135.5, {{"P124_6", 115, ""}});
        s.Plain(
            118, 134.3, 81, 8,
            "6. umowa z bankiem lub zaświadczenie dotyczące prowadzenia rachunku wskazanego w części C.2.1",
            6);
        s.Squares(143.5, {{"P124_7", 115, "7. inne"}});

        s.Head(150, "E. PODPIS SKŁADAJĄCEGO / DANE I PODPIS OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO");
        s.Row(161, {Text(125, 18, "125. Imię"), Text(126, 110, "126. Nazwisko")});
        s.Row(169.5, {Cells(127, 10, 82, "127. NIP").Stored()});
        s.Row(178, {Text(128, 18, "128. Adres do korespondencji")});
        s.Row(195,
              {Date(129, 39, "129. Data wypełnienia zgłoszenia (dzień - miesiąc - rok)"),
               Frame(95, "130. Podpis (i pieczątka) składającego / osoby reprezentującej składającego "
                         "(niepotrzebne skreślić).")},
              12.5);

        s.Head(199.5, "F. ADNOTACJE URZĘDU SKARBOWEGO");
        s.Row(220, {Office(15, "131. Uwagi urzędu skarbowego")}, 20);
        s.Row(230,
              {Office(15, "132. Identyfikator przyjmującego formularz"),
               Office(110, "133. Podpis przyjmującego formularz")},
              10);
        s.Row(240,
              {Office(15, "134. Data rejestracji w systemie (dzień - miesiąc - rok)"),
               Office(87, "135. Identyfikator rejestrującego formularz "),
               Office(150, "136. Podpis rejestrującego formularz w systemie")},
              10);
        return p;
    }();
    return page;
}
