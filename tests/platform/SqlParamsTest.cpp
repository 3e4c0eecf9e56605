/*
 * Checks how named parameters turn into positional placeholders. Names come back in upper case and
 * in order of appearance, one for each placeholder, so a name used twice is listed twice and
 * values can be bound by index.
 */
#include "platform/SqlStatement.h"

#include <gtest/gtest.h>

TEST(ParseParams, NamesBecomePlaceholdersOutsideQuotesAndComments) {
    struct Case {
        const char* sql;
        const char* text;
        QStringList names;
    };
    // The doubled quote in 'it''s :x' does not end the literal, and the line comment ends at its
    // newline.
    const Case cases[] = {
        {"select * from PITY where PitId=:PitId", "select * from PITY where PitId=?", {"PITID"}},
        {"update T set A = :A where A = :OLD_A", "update T set A = ? where A = ?", {"A", "OLD_A"}},
        {"select ':x' from T where N=:n", "select ':x' from T where N=?", {"N"}},
        {"select 'it''s :x' from T", "select 'it''s :x' from T", {}},
        {"select \"A:B\" from T -- :c\nwhere X=:x /* :y */",
         "select \"A:B\" from T -- :c\nwhere X=? /* :y */",
         {"X"}},
        {"where A=:p and B=:P", "where A=? and B=?", {"P", "P"}},
    };
    for (const Case& c : cases) {
        const ParsedSql parsed = ParseParams(QString::fromUtf8(c.sql));
        EXPECT_EQ(parsed.Text, c.text) << c.sql;
        EXPECT_EQ(parsed.ParamNames, c.names) << c.sql;
    }
}
