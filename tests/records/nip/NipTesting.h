#pragma once

// Shared by the NIP record tests: register rows with any columns, declarations stored as an
// older edition left them, the rows of the findings table, and a save -> load round trip
// of every stored member of a NIP record (main declaration or attachment).

#include "core/Findings.h"
#include "core/Lookups.h"
#include "records/RecordTesting.h"
#include "support/HeaderRow.h"

#include <utility>
#include <vector>

using Columns = std::vector<std::pair<const char*, FieldValue>>;

// Numbers with a right check digit (and an account with a wrong one) that the register rows
// and declarations of the tests hold.
inline const QString GoodNip = QStringLiteral("526-104-08-28");
inline const QString GoodPesel = QStringLiteral("44051401359"); // a man born on 14 May 1944
inline const QString GoodAccount = QStringLiteral("61109010140000071219812874");
inline const QString BadAccount = QStringLiteral("61109010140000071219812875");

// A register row (FIRMY for a company, else PODATNIK) with the given columns; the id.
inline int AddRegisterRow(bool firma, const Columns& columns) {
    const int id = NewPodatId();
    const auto [reg, tr] = OpenRegister(firma);
    reg.Insert();
    reg.FieldByName(u"PODATID").SetAsInteger(id);
    if (!firma) {
        reg.FieldByName(u"NAZWISKO").SetAsString(QStringLiteral("Nowak"));
        reg.FieldByName(u"IMIE1").SetAsString(QStringLiteral("Anna"));
    }
    for (const auto& [column, value] : columns)
        reg.FieldByName(QString::fromLatin1(column)).SetValue(value);
    reg.Post();
    tr.Commit();
    return id;
}

// A man in the taxpayer register with GoodNip, GoodPesel, names, birth and country, then
// the columns of `own` and `extra` in that order (a later column overrides an earlier one).
inline int AddRegisteredPerson(const Columns& own, const Columns& extra = {}) {
    Columns columns = {{"NIP", GoodNip},
                       {"NAZWISKO", "Wiśniewski"},
                       {"IMIE1", "Jan"},
                       {"IMIE2", "Piotr"},
                       {"IMIEOJCA", "Adam"},
                       {"IMIEMATKI", "Ewa"},
                       {"DATAUR", QDate(1944, 5, 14)},
                       {"MIEJSCEUR", "Łódź"},
                       {"PESEL", GoodPesel},
                       {"PLEC", "M"},
                       {"KRAJ", "Polska"},
                       {"MIASTO", "Kraków"}};
    columns.insert(columns.end(), own.begin(), own.end());
    columns.insert(columns.end(), extra.begin(), extra.end());
    return AddRegisterRow(false, columns);
}

// A declaration written straight into the tables, as another edition of the program left
// it: its header row and the values given. Returns its id.
struct StoredDeclaration {
    int PodatId = 0;
    const char* Symbol = "N1";
    const char* Wersja = "3";
    int GlPitId = 0;
    Columns Header;
    std::vector<std::pair<int, QString>> Texts;
    std::vector<std::pair<int, QDate>> Dates;
    std::vector<std::pair<int, int>> Boxes; // boxes set: position, box

    int Store() const {
        TDM::Save save(*DM);
        const int id = NewPitId();
        Query& p = InsertHeader({id, Symbol, Wersja, PodatId, "N", QDate::currentDate()});
        if (GlPitId)
            p.FieldByName(u"GLPITID").SetAsInteger(GlPitId);
        for (const auto& [column, value] : Header)
            p.FieldByName(QString::fromLatin1(column)).SetValue(value);
        p.Post();
        ClosePity();
        OpenTeksty(id);
        for (const auto& [pole, text] : Texts)
            SetTekst(id, pole, text);
        CloseTeksty();
        OpenDaty(id);
        for (const auto& [pole, date] : Dates)
            SetData(id, pole, date);
        CloseDaty();
        OpenLogiczne(id);
        for (const auto& [pole, box] : Boxes)
            SetLogiczne(id, pole, box, true);
        CloseLogiczne();
        save.Commit();
        return id;
    }
};

// A column of a declaration's header row.
inline FieldValue HeaderColumn(int pitId, const char* column) {
    OpenPity(pitId);
    FieldValue v;
    if (DM->Pity.Locate(QStringLiteral("PitId"), FieldValue(pitId)))
        v = DM->Pity.FieldByName(QString::fromLatin1(column)).Value();
    ClosePity();
    return v;
}

using Finding = std::pair<int, QString>;

// The findings table, row by row.
inline std::vector<Finding> FindingRows() {
    std::vector<Finding> rows;
    MemTable& t = DM->BledyTbl;
    for (t.First(); !t.Eof(); t.Next())
        rows.emplace_back(t.FieldByName(u"NrPola").AsInteger(), t.FieldByName(u"Opis").AsString());
    return rows;
}

inline std::vector<int> FindingPositions() {
    std::vector<int> positions;
    for (const Finding& f : FindingRows())
        positions.push_back(f.first);
    return positions;
}

// The messages found at one position.
inline QStringList FindingsAt(int pole) {
    QStringList messages;
    for (const Finding& f : FindingRows())
        if (f.first == pole)
            messages << f.second;
    return messages;
}

// The findings at `pole` include `message` or, without a message, there is none; `what`
// names the case in a failure.
inline void ExpectFindingAt(int pole, const char* message, const char* what) {
    const QStringList found = FindingsAt(pole);
    if (message)
        EXPECT_TRUE(found.contains(QString::fromUtf8(message))) << what;
    else
        EXPECT_TRUE(found.isEmpty()) << what;
}

// Every stored member set to a distinct value, saved, loaded into a fresh record and
// compared; the box groups hold box 1. `make` gives a record keyed to its client (and, for
// an attachment, to its main declaration).
template <class R, class Make> void ExpectNipRoundTrip(Make make) {
    R written = make();
    SetSampleValues(written);
    ASSERT_TRUE(written.Save());
    ASSERT_GT(written.PitId, 0);
    R read = make();
    if constexpr (requires { read.GlPitId; })
        read.Load(written.GlPitId, written.PitId);
    else
        read.Load(written.PitId, written.PodatId);
    ExpectStoredMembersEqual(read, written);
}
