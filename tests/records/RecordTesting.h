#pragma once

// Shared by the record tests: clients in the registers, the warnings shown, and two
// checks that run over any record's field table — its consistency, and a save -> load
// round trip of every member it stores.

#include "platform/Prompt.h"
#include "records/RecordEngine.h"
#include "support/DmFixture.h"
#include "support/EveryField.h"
#include "support/FindingWords.h"

#include <QSet>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

struct TestPerson {
    QString Nazwisko = QStringLiteral("Kowalski");
    QString Imie = QStringLiteral("Jan");
    QDate DataUr = QDate(1970, 5, 17);
    QString Nip = QStringLiteral("526-000-12-46");
    QString Miasto = QStringLiteral("Kraków");
};

// The register of companies (FIRMY) or of taxpayers (PODATNIK), open in a started
// transaction; the caller posts its row and commits.
struct OpenedRegister {
    Table& Rows;
    Transaction& Tr;
};

inline OpenedRegister OpenRegister(bool firma) {
    Table& reg = firma ? DM->Firmy : DM->Podatnik;
    Transaction& tr = firma ? DM->trFirmy : DM->trPodatnik;
    if (!tr.InTransaction())
        tr.StartTransaction();
    if (!reg.Active())
        reg.Open();
    return {reg, tr};
}

// The recording prompt every test binary installs; it serves the whole process.
inline RecordingPrompt& ShownMessages() {
    return static_cast<RecordingPrompt&>(Prompt::Current());
}

class RecordTest : public DmFixture {
protected:
    using Person = TestPerson;

    // Each test starts with no message recorded, also when the binary runs all tests in
    // one process.
    void SetUp() override {
        DmFixture::SetUp();
        ShownMessages().Clear();
    }

    // A taxpayer with a full address; returns the id.
    int AddTaxpayer(const Person& who = Person()) {
        const int id = NewPodatId();
        AddClient(false, id, [&](Table& t) {
            t.FieldByName(u"NAZWISKO").SetAsString(who.Nazwisko);
            t.FieldByName(u"IMIE1").SetAsString(who.Imie);
            t.FieldByName(u"DATAUR").SetAsDate(who.DataUr);
            t.FieldByName(u"NIP").SetAsString(who.Nip);
            t.FieldByName(u"MIASTO").SetAsString(who.Miasto);
        });
        return id;
    }

    int AddCompany(const QString& nazwa = QStringLiteral("Alfa Sp. z o.o.")) {
        const int id = NewPodatId();
        AddClient(true, id, [&](Table& t) {
            t.FieldByName(u"NAZWA").SetAsString(nazwa);
            t.FieldByName(u"NIP").SetAsString(QStringLiteral("123-456-32-18"));
            t.FieldByName(u"MIASTO").SetAsString(QStringLiteral("Gdańsk"));
        });
        return id;
    }

    static RecordingPrompt& Shown() { return ShownMessages(); }

private:
    template <class Fill> static void AddClient(bool firma, int id, Fill fill) {
        const auto [reg, tr] = OpenRegister(firma);
        reg.Insert();
        reg.FieldByName(u"PODATID").SetAsInteger(id);
        reg.FieldByName(u"ULICA").SetAsString(QStringLiteral("Długa"));
        reg.FieldByName(u"POSESJA").SetAsString(QStringLiteral("7"));
        reg.FieldByName(u"KODPOCZT").SetAsString(QStringLiteral("30-001"));
        fill(reg);
        reg.Post();
        tr.Commit();
    }
};

// Every field table: no value-table place (kind, position, box) or named value twice, no
// member name twice, no member shared by two fields, header fields with a column, named
// values with a name, and every name the other parts of the program read exists.
template <class R>
void ExpectFieldTableConsistent(std::initializer_list<const char*> namesReadElsewhere = {}) {
    std::set<std::tuple<int, int, int>> places;
    QSet<QString> names, columns;
    for (const FieldEntry<R>& f : R::Fields()) {
        const QString name = FieldName(f);
        // A copy written elsewhere and never read back shares its member's name.
        const bool copy = f.Stored && !f.Loaded;
        EXPECT_TRUE(copy || !names.contains(name)) << "member twice: " << name.toStdString();
        names.insert(name);
        if (const QString second = SecondName(f); !second.isEmpty()) {
            EXPECT_FALSE(names.contains(second)) << "name twice: " << second.toStdString();
            names.insert(second);
        }
        if (f.Kind == ValueKind::Naglowek || f.Kind == ValueKind::Zmienna) {
            ASSERT_NE(f.Column, nullptr) << name.toStdString();
            const QString column = QString::number(int(f.Kind)) + QLatin1String(f.Column);
            EXPECT_FALSE(columns.contains(column)) << "column twice: " << f.Column;
            columns.insert(column);
        } else if (f.Stored || f.Loaded) { // a field neither saved nor read has no place of its own
            const auto place = std::make_tuple(int(f.Kind), int(f.Pole), int(f.Numer));
            EXPECT_TRUE(places.insert(place).second) << "position twice: " << name.toStdString();
        }
        if (f.Kind == ValueKind::Kwota && f.Print.When == PrintWhen::Custom) {
            EXPECT_NE(f.Print.Test, nullptr) << name.toStdString();
        }
    }
    // Two fields must not share one member (a copy-and-paste slip in a table), unless one
    // of them is a copy that is written and never read back.
    const FieldTable<R> fields = R::Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        for (std::size_t j = i + 1; j < fields.size(); ++j)
            if (fields[i].Member.index() != 0 && fields[i].Member.index() != 7 && fields[i].Loaded &&
                fields[j].Loaded) {
                EXPECT_FALSE(fields[i].Member == fields[j].Member)
                    << FieldName(fields[i]).toStdString() << " and " << FieldName(fields[j]).toStdString();
            }
    for (const char* wanted : namesReadElsewhere) {
        EXPECT_NE(record::FieldByName<R>(QString::fromLatin1(wanted)), nullptr) << "no member " << wanted;
    }
}

// Sets every stored member to a distinct value; the box groups hold box 1.
template <class R> void SetSampleValues(R& written) {
    every_field::Fill(written,
                      [](const FieldEntry<R>& f, std::size_t held, int i) -> std::optional<RecordValue> {
                          if (!f.Stored)
                              return std::nullopt;
                          if (f.Kind == ValueKind::Naglowek && held == 2)
                              return QStringLiteral("h%1").arg(i); // short enough for every header column
                          if (f.Kind == ValueKind::Logiczne && f.IsExclusive)
                              return f.Numer == 1; // one box of an exclusive group
                          return every_field::Distinct(f, held, i);
                      });
}

// Compares every member that is both saved and read back.
template <class R> void ExpectStoredMembersEqual(const R& read, const R& written) {
    for (const FieldEntry<R>& f : R::Fields()) {
        if (!f.Stored || !f.Loaded)
            continue;
        EXPECT_TRUE(record::Get(read, f) == record::Get(written, f))
            << "member " << FieldName(f).toStdString();
    }
}

// Sets every stored member, saves, loads into a fresh record and compares every member
// that is both saved and read back. `make` gives a record keyed to a client.
template <class R, class Make> void ExpectRoundTrip(Make make) {
    R written = make();
    SetSampleValues(written);
    ASSERT_TRUE(record::Save(written));
    R read = make();
    record::LoadStored(read, written.PitId);
    ExpectStoredMembersEqual(read, written);
}

// A fresh record keyed to a client and period, as Load leaves a new one.
template <class R> R NewRecord(int client, int rok = 0, int mies = 0) {
    R r;
    r.PodatId = client;
    r.Rok = rok;
    r.Mies = mies;
    return r;
}

// The round trip of a record keyed to a client and period.
template <class R> void ExpectRoundTripOf(int client, int rok = 0, int mies = 0) {
    ExpectRoundTrip<R>([&] { return NewRecord<R>(client, rok, mies); });
}
