/*
 * Checks the conversion between Unicode text and code page 1250, first in memory and then through
 * a database. Decoding and encoding must be exact inverses for each nonzero byte, including the
 * five without a character, or a load followed by a save would alter older data. Text that has no
 * byte in the code page is found before it is written and worded for the user. The database tests
 * write and read in separate committed transactions, so what they compare has really been stored.
 */
#include "platform/Win1250.h"

#include "platform/Database.h"
#include "platform/Query.h"
#include "platform/Transaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
// The bytes code page 1250 leaves without a character, which older data hold.
const unsigned char Undefined[] = {0x81, 0x83, 0x88, 0x90, 0x98};
} // namespace

TEST(Win1250, PolishLettersRoundTripThroughOneByteEach) {
    const QString text = QStringLiteral("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ € „”");
    const std::string bytes = Win1250::Encode(text);
    // The sizes match because each of these characters is one UTF-16 unit and becomes one byte.
    EXPECT_EQ(bytes.size(), std::size_t(text.size()));
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 0xBF); // ż
    EXPECT_EQ(Win1250::Decode(bytes), text);
    EXPECT_TRUE(Win1250::FirstUnencodable(text).isEmpty());
}

TEST(Win1250, EveryByteReadsAsOneCharacterAndWritesBackUnchanged) {
    std::string all;
    // Starting at 1 leaves out the NUL character, which the database test below covers, and puts
    // byte b at index b - 1 of the decoded text.
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const QString text = Win1250::Decode(all);
    ASSERT_EQ(text.size(), qsizetype(all.size()));
    EXPECT_TRUE(Win1250::FirstUnencodable(text).isEmpty());
    EXPECT_EQ(Win1250::Encode(text), all);
    // The undefined bytes become characters a text edit keeps (no control characters),
    // each its own.
    QString undefined;
    // A repeated character would mean that two bytes decode alike, and then encoding could not
    // tell which one to write back.
    for (const unsigned char b : Undefined) {
        const QChar c = text[b - 1];
        EXPECT_NE(c.category(), QChar::Other_Control) << int(b);
        EXPECT_NE(c, QChar::ReplacementCharacter) << int(b);
        EXPECT_FALSE(undefined.contains(c)) << int(b);
        undefined.append(c);
    }
}

TEST(Win1250, TheRefusalNamesTheFieldAndShowsTheWholeCharacter) {
    struct Case {
        const char* text;
        const char* character; // as the refusal shows it
        const char* code;
    };
    // The first offending character is the one reported: "Señor Ñandú" names ñ, though Ñ is
    // outside the code page too. A character beyond U+FFFF takes two QChars, so the result must
    // hold both halves, and its code has five digits.
    const Case cases[] = {
        {"Señor Ñandú", "ñ", "U+00F1"},
        {"Москва", "М", "U+041C"},
        {"Kot \xF0\x9F\x98\x80 i pies", "\xF0\x9F\x98\x80", "U+1F600"}, // outside the basic plane
        {"\xF0\x9D\x90\x80", "\xF0\x9D\x90\x80", "U+1D400"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString character = QString::fromUtf8(c.character);
        EXPECT_EQ(Win1250::FirstUnencodable(text), character) << c.text;
        EXPECT_EQ(Win1250::Refusal(QStringLiteral("Nazwisko"), text),
                  QStringLiteral("Nie można zapisać pola „Nazwisko”: znak „%1” (%2) nie należy do strony "
                                 "kodowej Windows-1250. Usuń go lub zastąp innym.")
                      .arg(character, QLatin1String(c.code)));
        // Refused as it is typed, the field named as the user knows it.
        EXPECT_EQ(Win1250::TypedRefusal(QStringLiteral("Pozycja 4"), text),
                  QStringLiteral("Pozycja 4 - znak „%1” (%2) nie należy do strony kodowej Windows-1250 i "
                                 "nie może być wpisany.")
                      .arg(character, QLatin1String(c.code)));
    }
    // An empty result means there is nothing to refuse.
    EXPECT_TRUE(Win1250::Refusal(QStringLiteral("Nazwisko"), QStringLiteral("Źdźbło")).isEmpty());
    EXPECT_TRUE(Win1250::TypedRefusal(QStringLiteral("Pozycja 4"), QStringLiteral("Źdźbło")).isEmpty());
    EXPECT_TRUE(Win1250::FirstUnencodable(QString()).isEmpty());
}

// Texts through the database: what the binding writes is what a later read gives back.
class Win1250DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.DatabaseName = file.Path();
        db.UserName = QStringLiteral("SYSDBA");
        db.Connect();
    }

    // The statement must name its parameter :T. The transaction commits before returning, so a
    // following Read sees the row.
    void Write(const QString& sql, const FieldValue& value) {
        Transaction tr(&db);
        Query q(&db, &tr);
        q.SetSQL({sql});
        q.ParamByName(QStringLiteral("T")) = value;
        q.ExecSQL();
        tr.Commit();
    }
    // Returns the first column of the first row, so the query must find one. The value is taken
    // out before the commit.
    FieldValue Read(const QString& sql) {
        Transaction tr(&db);
        Query q(&db, &tr);
        q.SetSQL({sql});
        q.Open();
        const FieldValue value = q.ValueAt(0, 0);
        tr.Commit();
        return value;
    }

    // Members are destroyed in reverse order, so the connection goes before the database file it
    // uses.
    TestDatabase file;
    Database db;
};

TEST_F(Win1250DatabaseTest, UndefinedBytesOfOlderDataSurviveALoadAndASave) {
    // In the loop below, substring counts from 1, hence i + 1: the character at position 2 must
    // give 129, the value of 0x81.
    std::string bytes = "A";
    for (const unsigned char b : Undefined)
        bytes.push_back(static_cast<char>(b));
    const QString text = Win1250::Decode(bytes);
    Write(QStringLiteral("insert into TEKSTY (PITID, POLE, TEKST) values (1, 1, :T)"), text);
    Write(QStringLiteral("insert into OPISY (PITID, POLE, OPIS) values (1, 1, :T)"), text);
    // Stored as the very bytes: the database sees one character per byte.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        EXPECT_EQ(
            Read(QStringLiteral("select ascii_val(substring(TEKST from %1 for 1)) from TEKSTY").arg(i + 1))
                .AsInteger(),
            static_cast<unsigned char>(bytes[i]))
            << i;
    const QString loaded = Read(QStringLiteral("select TEKST from TEKSTY")).AsString();
    EXPECT_EQ(loaded, text);
    EXPECT_EQ(Read(QStringLiteral("select OPIS from OPISY")).AsString(), text);
    // Saved back as loaded: unchanged.
    Write(QStringLiteral("update TEKSTY set TEKST = :T"), loaded);
    EXPECT_EQ(Read(QStringLiteral("select TEKST from TEKSTY")).AsString(), text);
}

// The pasted text has nine characters and eight are stored.
TEST_F(Win1250DatabaseTest, ANulCharacterIsDroppedAndTheRowStaysWritable) {
    const QString pasted = QStringLiteral("Nowak") + QChar(u'\0') + QStringLiteral("owa");
    Write(QStringLiteral("insert into TEKSTY (PITID, POLE, TEKST) values (1, 1, :T)"), pasted);
    EXPECT_EQ(Read(QStringLiteral("select TEKST from TEKSTY")).AsString(), QStringLiteral("Nowakowa"));
    EXPECT_EQ(Read(QStringLiteral("select char_length(TEKST) from TEKSTY")).AsInteger(), 8);
    // The condition compares with the plain text. If a hidden character were left in the row,
    // nothing would match and the last read would still give "Nowakowa".
    Write(QStringLiteral("update TEKSTY set TEKST = :T where TEKST = 'Nowakowa'"), QStringLiteral("Nowak"));
    EXPECT_EQ(Read(QStringLiteral("select TEKST from TEKSTY")).AsString(), QStringLiteral("Nowak"));
}
