/*
 * Builds a Firebird database of generated taxpayers, companies and declarations, or keeps the one
 * already at the path and sees that it has the suggestion lists' table. A new database is created
 * by a script under a temporary name, filled in one transaction, given fresh index statistics and
 * only then renamed, so a failed run leaves no half-filled file under the final name. Clients are
 * generated first and held in memory, because their declarations repeat their names and addresses.
 * One random engine serves every draw, so adding or moving a draw changes the data generated after
 * it.
 */
#include "OfficeData.h"

#include "OfficeNames.h"
#include "RawStatement.h"
#include "core/HeaderListsTable.h"
#include "core/Kinds.h"
#include "platform/FbApi.h"
#include "platform/Win1250.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using namespace Firebird;

namespace {

// The attachment declares WIN1250, so UTF-8 literals with Polish letters must be encoded before
// they are bound.
std::string W(const char* utf8) {
    return Win1250::Encode(QString::fromUtf8(utf8));
}

// The columns of a client's address, in the order SetAddress fills them.
const std::string AddressColumns =
    "KRAJ, WOJEW, POWIAT, GMINA, ULICA, POSESJA, LOKAL, MIASTO, KODPOCZT, POCZTA";

// "INSERT INTO T (A, B) VALUES (?, ?)" for a comma-separated list of columns.
std::string InsertSql(const char* table, const std::string& columns) {
    // One mark stands for the first column and one more for each comma: "A, B, C" gives "?, ?, ?".
    // The list must therefore hold at least one column and no comma inside an expression.
    std::string marks = "?";
    for (char c : columns)
        if (c == ',')
            marks += ", ?";
    return std::string("INSERT INTO ") + table + " (" + columns + ") VALUES (" + marks + ")";
}

// The wait fails after two minutes, and also when bash cannot be started; both end in the same
// exception as a script that exits with an error.
void CreateDatabase(const QString& path) {
    QProcess isql;
    isql.start(QStringLiteral("bash"), {QStringLiteral(EWIDAR_CREATE_DB_SCRIPT), path});
    if (!isql.waitForFinished(120000) || isql.exitCode() != 0)
        throw DbError(QStringLiteral("cannot create %1: %2")
                          .arg(path, QString::fromLocal8Bit(isql.readAllStandardError())));
}

// An attachment of its own, detached when it goes. Forced writes are a setting of the
// database file that an attachment by its owner may change.
class Attachment {
public:
    Attachment(const QString& path, bool forcedWrites) {
        const std::string name = path.toLocal8Bit().toStdString();
        handle_ = fbapi::Check([&](ThrowStatusWrapper* st) {
            IXpbBuilder* dpb = fbapi::Util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
            dpb->insertString(st, isc_dpb_user_name, DatabaseOwner);
            dpb->insertString(st, isc_dpb_lc_ctype, "WIN1250");
            dpb->insertInt(st, isc_dpb_force_write, forcedWrites ? 1 : 0);
            IAttachment* a = fbapi::Provider()->attachDatabase(st, name.c_str(), dpb->getBufferLength(st),
                                                               dpb->getBuffer(st));
            dpb->dispose();
            return a;
        });
    }
    ~Attachment() {
        try {
            // A successful detach also frees the interface. After a failed one the reference is
            // still held and is released below; the error stops here because a destructor must not
            // throw.
            fbapi::Check([&](ThrowStatusWrapper* st) {
                handle_->detach(st);
                return 0;
            });
        } catch (const DbError&) {
            handle_->release();
        }
    }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    IAttachment* operator->() const { return handle_; }
    IAttachment* get() const { return handle_; }

private:
    IAttachment* handle_;
};

// What a declaration repeats from its client, with the text already encoded. Nazwisko, Imie and
// DataUr stay unset for a company, Nazwa and NazwaSkr for a person. The Dekl names are the
// taxpayer's own, or those of a person drawn for the company. Miejsce points into Towns and owns
// nothing.
struct Client {
    int PodatId = 0;
    bool Firma = false;
    const Town* Miejsce = nullptr;
    std::string Nip, Nazwisko, Imie, Nazwa, NazwaSkr, DeklNazwisko, DeklImie;
    std::string Wojew, Miasto, KodPoczt, Ulica, Posesja, Lokal, Urzad, Telefon;
    QDate DataUr;
};

struct KindEdition {
    std::uint8_t Kind;
    int Edition2004; // the edition number of 2004; one more each year after
};
constexpr KindEdition PersonDeclarations[] = {
    {Kind::Pit5, 15}, {Kind::Vat7, 8}, {Kind::Pit4, 11}, {Kind::Pit5L, 1}};
constexpr KindEdition CompanyDeclarations[] = {{Kind::Vat7, 8}, {Kind::Pit4, 11}, {Kind::Cit2, 13}};
constexpr int FirstYear = 2004, Months = 36; // 2004 to 2006

// Each table has one statement, prepared in the constructor and executed again for every row, with
// SetNull binding the columns a row lacks. The attachment and the transaction are borrowed and
// must outlive the generator; committing is left to the caller.
class OfficeGenerator {
public:
    OfficeGenerator(IAttachment* a, ITransaction* t)
        : a_(a), t_(t),
          podatnik_(
              a, t,
              InsertSql("PODATNIK", "PODATID, NAZWISKO, IMIE1, IMIE2, DATAUR, MIEJSCEUR, PLEC, IMIEOJCA, "
                                    "IMIEMATKI, NIP, PESEL, TELEFON, " +
                                        AddressColumns)
                  .c_str()),
          firmy_(
              a, t,
              InsertSql("FIRMY", "PODATID, NIP, NAZWA, NAZWASKR, REGON, TELEFON, " + AddressColumns).c_str()),
          pity_(a, t,
                InsertSql("PITY",
                          "PITID, SYMBOL, WERSJA, ROK, MIES, PODATID, FIRMA, NIP, NAZWISKO, IMIE, DATAUR, "
                          "NAZWA, NAZWASKR, URZAD, DATA_DEKL, NAZW_DEKL, IMIE_DEKL, DOZAPLATY, DATA_WPR, " +
                              AddressColumns)
                    .c_str()),
          kwoty_(a, t, "INSERT INTO KWOTY (PITID, POLE, KWOTA) VALUES (?, ?, ?)"),
          teksty_(a, t, "INSERT INTO TEKSTY (PITID, POLE, TEKST) VALUES (?, ?, ?)"),
          liczby_(a, t, "INSERT INTO LICZBY (PITID, POLE, LICZBA) VALUES (?, ?, ?)"),
          daty_(a, t, "INSERT INTO DATY (PITID, POLE, DATA) VALUES (?, ?, ?)"),
          logiczne_(a, t, "INSERT INTO LOGICZNE (PITID, POLE, NUMER, ZAZNACZ) VALUES (?, ?, ?, ?)") {}

    // Needs at least one client, since the declarations are divided among them, and few enough
    // declarations for the rounds to fit into Months.
    void Run(const OfficeScale& scale) {
        // Taxpayers and companies share one block of ids, so within a run a PodatId names either a
        // person or a company, never both.
        int id = ReserveIds("SELECT GEN_ID(GEN_PODATID, CAST(? AS INTEGER)) FROM RDB$DATABASE",
                            scale.Taxpayers + scale.Companies);
        for (int i = 0; i < scale.Taxpayers; ++i)
            AddTaxpayer(id++);
        for (int i = 0; i < scale.Companies; ++i)
            AddCompany(id++);
        id = ReserveIds("SELECT GEN_ID(GEN_PITID, CAST(? AS INTEGER)) FROM RDB$DATABASE", scale.Declarations);
        // Rounded up: 10 declarations for 4 clients take (10 + 4 - 1) / 4 = 3 rounds, the last one
        // incomplete.
        const int rounds = (scale.Declarations + int(clients_.size()) - 1) / int(clients_.size());
        std::vector<int> start(clients_.size());
        // The first month is drawn so that the last round still falls within the 36: with 3 rounds
        // it is 0 to 33, and 33 + 2 = 35 is December 2006.
        for (int& s : start)
            s = Pick(Months - rounds + 1);
        // Each client in turn gets its next declaration, a month after its last one.
        for (int k = 0; k < scale.Declarations; ++k) {
            // With 4 clients, k = 9 is client 1 in round 2.
            const std::size_t c = std::size_t(k) % clients_.size();
            const int round = k / int(clients_.size());
            AddDeclaration(id++, clients_[c], start[c] + round, round);
        }
    }

private:
    // Answers 0 to n - 1, so n must be at least 1. The standard fixes the engine's sequence but
    // not how the distribution maps it, so another standard library may generate other data from
    // the same seed.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    template <typename T, std::size_t N> const T& PickOf(const T (&list)[N]) { return list[Pick(int(N))]; }
    std::string Digits(int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += char('0' + Pick(10));
        return s;
    }

    int ReserveIds(const char* sql, int count) {
        RawStatement reserve(a_, t_, sql);
        reserve.SetInt(0, count);
        // GEN_ID answers the generator's value after the step, which is the last id of the block:
        // from 100, a step of 5 gives 105, and 105 - 5 + 1 = 101 is the first id to use.
        return int(reserve.SelectInt(t_)) - count + 1;
    }

    // A NIP of the town's tax office: weights 6 5 7 2 3 4 5 6 7, a sum of 10 modulo 11 is never given.
    std::string Nip(const char* prefix) {
        static constexpr int Weights[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
        for (;;) {
            // The prefix must be three digits: with the six drawn here it makes the nine that the
            // weights cover.
            const std::string d = prefix + Digits(6);
            int sum = 0;
            for (int i = 0; i < 9; ++i)
                sum += Weights[i] * (d[std::size_t(i)] - '0');
            // For example 123456789 sums to 230, which is 10 modulo 11, and is drawn again;
            // 123456788 sums to 223, leaving 3, and becomes 123-456-78-83.
            if (sum % 11 == 10)
                continue;
            const std::string n = d + char('0' + sum % 11);
            return n.substr(0, 3) + '-' + n.substr(3, 3) + '-' + n.substr(6, 2) + '-' + n.substr(8, 2);
        }
    }

    std::string Regon() {
        static constexpr int Weights[] = {8, 9, 2, 3, 4, 5, 6, 7};
        const std::string d = std::to_string(1 + Pick(9)) + Digits(7);
        int sum = 0;
        for (int i = 0; i < 8; ++i)
            sum += Weights[i] * (d[std::size_t(i)] - '0');
        // A remainder of 10 is written as 0 here, so no number is drawn again as in Nip. 12345678
        // sums to 192, leaving 5, and becomes 123456785.
        return d + char('0' + sum % 11 % 10);
    }

    std::string Pesel(const QDate& born, bool male) {
        static constexpr int Weights[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
        // The month is written unchanged, which is right for births from 1900 to 1999 only;
        // AddTaxpayer draws years from 1940 to 1985. Later centuries need an offset added to the
        // month.
        char date[16];
        std::snprintf(date, sizeof date, "%02d%02d%02d", born.year() % 100, born.month(), born.day());
        // The tenth digit carries the sex, odd for a man and even for a woman: a draw of 3 gives 7
        // or 6.
        const std::string d = date + Digits(3) + char('0' + 2 * Pick(5) + (male ? 1 : 0));
        int sum = 0;
        for (int i = 0; i < 10; ++i)
            sum += Weights[i] * (d[std::size_t(i)] - '0');
        // The outer modulo turns 10 into 0: a sum of 123 gives 7, a sum of 120 gives 0.
        return d + char('0' + (10 - sum % 10) % 10);
    }

    // A Polish account number with its IBAN check digits, grouped in fours.
    std::string Account() {
        const std::string number = Digits(24);
        int rest = 0;
        // Thirty digits fit no built-in integer, so the remainder is carried from digit to digit,
        // which gives the same result as dividing the whole number.
        for (char c : number + "252100") // "PL" as 25 21, then the check digits 00
            rest = (rest * 10 + (c - '0')) % 97;
        char check[8];
        // The remainder is 0 to 96, so the check number is 98 down to 2 and may need its leading
        // zero: 95 gives "03".
        std::snprintf(check, sizeof check, "%02d", 98 - rest);
        std::string grouped = check;
        for (std::size_t i = 0; i < number.size(); i += 4)
            grouped += ' ' + number.substr(i, 4);
        return grouped;
    }

    std::int64_t Grosze() {
        static constexpr int Sizes[] = {100, 1000, 10000, 100000, 1000000};
        // The size is drawn first and the amount within it, so small amounts are not drowned by
        // large ones. A size of 1000 and a draw of 249 make 250 zloty, answered as 25000; about
        // one amount in four also gets odd grosze.
        const std::int64_t zloty = 1 + Pick(PickOf(Sizes));
        return zloty * 100 + (Pick(4) == 0 ? Pick(100) : 0);
    }

    void Place(Client& c) {
        // About half of the clients live in the first town; the rest are drawn from all towns, the
        // first included.
        c.Miejsce = Pick(2) == 0 ? &Towns[0] : &PickOf(Towns);
        c.Wojew = W(c.Miejsce->Wojew);
        c.Miasto = W(c.Miejsce->Miasto);
        c.KodPoczt = c.Miejsce->KodPoczt;
        c.Urzad = W(c.Miejsce->Urzad);
        c.Ulica = W(PickOf(Streets));
        c.Posesja = std::to_string(1 + Pick(150)) + (Pick(8) == 0 ? "a" : "");
        c.Lokal = Pick(2) == 0 ? std::to_string(1 + Pick(80)) : std::string();
        c.Telefon =
            std::string("(") + c.Miejsce->Kierunkowy + ") " + Digits(3) + '-' + Digits(2) + '-' + Digits(2);
    }

    // Binds ten places in a row from `first`, which must equal the number of columns the statement
    // names before AddressColumns: 12 for PODATNIK, 6 for FIRMY, 19 for PITY. A column added
    // before the address moves it.
    void SetAddress(RawStatement& s, unsigned first, const Client& c) {
        s.SetText(first, W("Polska"));
        s.SetText(first + 1, c.Wojew);
        s.SetText(first + 2, c.Miasto); // county
        s.SetText(first + 3, c.Miasto); // commune
        s.SetText(first + 4, c.Ulica);
        s.SetText(first + 5, c.Posesja);
        if (c.Lokal.empty())
            s.SetNull(first + 6);
        else
            s.SetText(first + 6, c.Lokal);
        s.SetText(first + 7, c.Miasto);
        s.SetText(first + 8, c.KodPoczt);
        s.SetText(first + 9, c.Miasto); // post office
    }

    std::pair<std::string, std::string> Person(bool male) {
        // One entry holds both forms of a surname, so the surname and the first name agree with
        // the sex.
        const Surname& s = PickOf(Surnames);
        return {W(male ? s.Male : s.Female), W(male ? PickOf(MaleNames) : PickOf(FemaleNames))};
    }

    void AddTaxpayer(int podatId) {
        Client c;
        c.PodatId = podatId;
        const bool male = Pick(2) == 0;
        std::tie(c.Nazwisko, c.Imie) = Person(male);
        c.DeklNazwisko = c.Nazwisko;
        c.DeklImie = c.Imie;
        // Days stop at 28 so that the date is valid in every month.
        c.DataUr = QDate(1940 + Pick(46), 1 + Pick(12), 1 + Pick(28));
        Place(c);
        c.Nip = Nip(c.Miejsce->NipPrefix);
        RawStatement& s = podatnik_;
        s.SetInt(0, podatId);
        s.SetText(1, c.Nazwisko);
        s.SetText(2, c.Imie);
        if (Pick(3) == 0)
            s.SetText(3, W(male ? PickOf(MaleNames) : PickOf(FemaleNames)));
        else
            s.SetNull(3);
        s.SetDate(4, c.DataUr);
        s.SetText(5, W(PickOf(Towns).Miasto));
        s.SetText(6, male ? "M" : "K");
        s.SetText(7, W(PickOf(MaleNames)));
        s.SetText(8, W(PickOf(FemaleNames)));
        s.SetText(9, c.Nip);
        s.SetText(10, Pesel(c.DataUr, male));
        s.SetText(11, c.Telefon);
        SetAddress(s, 12, c);
        s.Execute(t_);
        // Kept for the declarations, and moved from only after the row is written; `c` must not be
        // read after this.
        clients_.push_back(std::move(c));
    }

    void AddCompany(int podatId) {
        Client c;
        c.PodatId = podatId;
        c.Firma = true;
        Place(c);
        c.Nip = Nip(c.Miejsce->NipPrefix);
        const CompanyKind& kind = PickOf(CompanyKinds);
        const char* owner = PickOf(Surnames).Male;
        const char* form = PickOf(LegalForms);
        c.Nazwa = W(kind.Full) + ' ' + W("„") + W(owner) + W("”") + W(form);
        c.NazwaSkr = std::string(kind.Short) + ' ' + W(owner) + W(form);
        std::tie(c.DeklNazwisko, c.DeklImie) = Person(Pick(2) == 0);
        RawStatement& s = firmy_;
        s.SetInt(0, podatId);
        s.SetText(1, c.Nip);
        s.SetText(2, c.Nazwa);
        s.SetText(3, c.NazwaSkr);
        s.SetText(4, Regon());
        s.SetText(5, c.Telefon);
        SetAddress(s, 6, c);
        s.Execute(t_);
        clients_.push_back(std::move(c));
    }

    void AddDeclaration(int pitId, const Client& c, int monthIndex, int round) {
        // The kinds take turns by round. A person's turn is shifted by the id, so neighbouring
        // clients start with different kinds: PodatId 101 starts at 101 % 4 = 1, Vat7, and reaches
        // Pit5 in round 3. A company starts with Vat7.
        const KindEdition& kind =
            c.Firma ? CompanyDeclarations[std::size_t(round) % std::size(CompanyDeclarations)]
                    : PersonDeclarations[std::size_t(round + c.PodatId) % std::size(PersonDeclarations)];
        // Month index 14 is March 2005: 14 / 12 = 1 year on, and 14 % 12 + 1 = 3.
        const int year = FirstYear + monthIndex / 12;
        const int month = monthIndex % 12 + 1;
        // The day before the next month's first is the month's last, whatever its length; 20 days
        // more is the 20th of the next month. March 2005 ends on the 31st and is filed on 20
        // April.
        const QDate periodEnd = QDate(year, month, 1).addMonths(1).addDays(-1);
        const QDate filed = periodEnd.addDays(20);
        RawStatement& s = pity_;
        s.SetInt(0, pitId);
        s.SetText(1, KindSymbols[kind.Kind].toStdString());
        // A Vat7 of 2005 gets edition 8 + 2005 - 2004 = 9.
        s.SetText(2, std::to_string(kind.Edition2004 + year - FirstYear));
        s.SetInt(3, year);
        s.SetInt(4, month);
        s.SetInt(5, c.PodatId);
        s.SetText(6, c.Firma ? "T" : "N");
        s.SetText(7, c.Nip);
        if (c.Firma) {
            s.SetNull(8);
            s.SetNull(9);
            s.SetNull(10);
            s.SetText(11, c.Nazwa);
            s.SetText(12, c.NazwaSkr);
        } else {
            s.SetText(8, c.Nazwisko);
            s.SetText(9, c.Imie);
            s.SetDate(10, c.DataUr);
            s.SetNull(11);
            s.SetNull(12);
        }
        s.SetText(13, c.Urzad);
        s.SetDate(14, filed);
        s.SetText(15, c.DeklNazwisko);
        s.SetText(16, c.DeklImie);
        s.SetInt(17, Grosze());
        s.SetDate(18, filed);
        SetAddress(s, 19, c);
        s.Execute(t_);
        AddValues(pitId, periodEnd, filed);
    }

    // About 60 values: amounts mostly, a few texts, numbers, dates and check boxes.
    void AddValues(int pitId, const QDate& periodEnd, const QDate& filed) {
        // Makes 40 to 52 amounts in fields 20 to 71. The lower numbers belong to the other tables:
        // texts 1 to 5, numbers 6 to 8, dates 9 and 10, check boxes 11 and 12.
        const int amounts = 40 + Pick(13);
        for (int pole = 20; pole < 20 + amounts; ++pole)
            Insert(Key(kwoty_, pitId, pole), Grosze());
        Insert(Key(teksty_, pitId, 1), Account());
        for (int pole = 2; pole <= 5; ++pole)
            Insert(Key(teksty_, pitId, pole), W(PickOf(ItemTexts)));
        for (int pole = 6; pole <= 8; ++pole)
            Insert(Key(liczby_, pitId, pole), std::int64_t(1 + Pick(50)));
        Insert(Key(daty_, pitId, 9), periodEnd);
        Insert(Key(daty_, pitId, 10), filed);
        for (int box = 0; box < 4; ++box) {
            // Two boxes share a field and are told apart by NUMER: the four are 11/1, 11/2, 12/1
            // and 12/2.
            Key(logiczne_, pitId, 11 + box / 2).SetInt(2, 1 + box % 2);
            logiczne_.SetText(3, Pick(3) == 0 ? "N" : "T");
            logiczne_.Execute(t_);
        }
    }

    // Binds the two leading places that the value tables share and hands the statement back, so
    // that the call can stand inside Insert.
    static RawStatement& Key(RawStatement& s, int pitId, int pole) {
        s.SetInt(0, pitId);
        s.SetInt(1, pole);
        return s;
    }
    // The overloads bind the value at place 2 and execute; they count on Key having bound places 0
    // and 1 for this row.
    void Insert(RawStatement& s, std::int64_t value) {
        s.SetInt(2, value);
        s.Execute(t_);
    }
    void Insert(RawStatement& s, const std::string& text) {
        s.SetText(2, text);
        s.Execute(t_);
    }
    void Insert(RawStatement& s, const QDate& date) {
        s.SetDate(2, date);
        s.Execute(t_);
    }

    IAttachment* a_;
    ITransaction* t_;
    std::mt19937 rng_{20061231};
    std::vector<Client> clients_;
    RawStatement podatnik_, firmy_, pity_, kwoty_, teksty_, liczby_, daty_, logiczne_;
};

} // namespace

namespace {
// A data file generated before the database kept the suggestion lists gets their table and
// its fill once, as an office's database does at its first connection by the program.
void KeepListsIn(const QString& path) {
    Database db;
    db.DatabaseName = path;
    db.UserName = QString::fromLatin1(DatabaseOwner);
    db.CharacterSet = QStringLiteral("WIN1250");
    db.Connect();
    QElapsedTimer timer;
    timer.start();
    // Any other answer means that the lists are not kept in the table, and the benchmarks must not
    // go on with such a file.
    if (KeepHeaderLists(db) != HeaderListSource::Table)
        throw DbError(QStringLiteral("cannot add the suggestion lists' table to %1").arg(path));
    db.Disconnect();
    if (timer.elapsed() > 1000)
        std::fprintf(stderr, "Suggestion lists' table added in %.1f s\n", double(timer.elapsed()) / 1000.0);
}
} // namespace

// An existing file is kept whatever its size, and `scale` is then ignored: to get another scale,
// pass `rebuild`.
void EnsureOfficeData(const QString& path, bool rebuild, const OfficeScale& scale) {
    if (QFile::exists(path) && !rebuild) {
        KeepListsIn(path);
        return;
    }
    // The old file goes first because QFile::rename does not overwrite, so a rebuild that fails
    // leaves no data file at all. A partial file left by an interrupted run is removed too, before
    // the script creates its own.
    QFile::remove(path);
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    std::fprintf(stderr, "Generating the office data in %s ...\n", qPrintable(path));
    QElapsedTimer timer;
    timer.start();
    CreateDatabase(partial);
    {
        // Filling runs with forced writes off; the file gets them back after, as every new database has them.
        Attachment attachment(partial, false);
        ITransaction* fill = StartRawTransaction(attachment.get());
        // The generator is a temporary: its statements are destroyed at the end of this line,
        // before the commit and the detach.
        OfficeGenerator(attachment.get(), fill).Run(scale);
        CommitRaw(fill);
        // The indexes were made on empty tables: give the optimizer the selectivity of the real data.
        ITransaction* stats = StartRawTransaction(attachment.get());
        for (const char* index : {"PITY_PODATID", "PITY_GLPITID", "PODATNIK_NAZWISKO", "FIRMY_NAZWA"})
            fbapi::Check([&](ThrowStatusWrapper* st) {
                const std::string sql = std::string("SET STATISTICS INDEX ") + index;
                attachment->execute(st, stats, 0, sql.c_str(), SQL_DIALECT_V6, nullptr, nullptr, nullptr,
                                    nullptr);
                return 0;
            });
        CommitRaw(stats);
    }
    // The filling attachment ended with the block above, and this one ends with its own statement,
    // so neither holds the file when it is renamed.
    Attachment{partial, true}; // attaching sets forced writes back on
    if (!QFile::rename(partial, path))
        throw DbError(QStringLiteral("cannot rename %1 to %2").arg(partial, path));
    std::fprintf(stderr, "Generated in %.1f s\n", double(timer.elapsed()) / 1000.0);
}
