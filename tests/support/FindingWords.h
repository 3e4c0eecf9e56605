#pragma once

// A finding's words and its position go together: a finding whose words begin with a position
// ("Pozycja 6 - urząd skarbowy nie podany") is made with that position, the one a double click
// on it leads to. A test that holds a verification's words holds its positions through
// Verified(r); the tests over every edition check each finding they meet (FindingsOf).

#include "core/DataModule.h"
#include "core/Findings.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

namespace finding_words {

struct Found {
    int Pole;
    QString Text;
};

// The position a finding's words begin with, or 0 when they begin with none.
inline int NamedPosition(const QString& text) {
    static const QRegularExpression named(QStringLiteral("^Pozycja\\s+(\\d+)"));
    const QRegularExpressionMatch match = named.match(text.trimmed());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The findings of r's last verification: those it gives with their positions, or the rows it
// put into the findings table.
template <class R> std::vector<Found> LastFindings(const R& r) {
    std::vector<Found> found;
    if constexpr (requires { r.Findings(); }) {
        for (const FindingLine& line : r.Findings())
            found.push_back({line.NrPola, line.Text.trimmed()});
    } else {
        MemTable& t = DM->BledyTbl;
        for (int row = 0; row < t.RecordCount(); ++row)
            found.push_back({t.ValueAt(row, t.FieldIndex(u"NrPola")).AsInteger(),
                             t.ValueAt(row, t.FieldIndex(u"Opis")).AsString()});
    }
    return found;
}

// r's findings, verified now.
template <class R> std::vector<Found> FindingsOf(R& r) {
    if constexpr (!requires { r.Findings(); })
        r.Validate();
    return LastFindings(r);
}

// Why the finding is not made with the position its words begin with, or nothing.
inline std::string Disagreement(const Found& f) {
    const int named = NamedPosition(f.Text);
    if (named == 0 || named == f.Pole)
        return {};
    std::string why = f.Text.toStdString();
    why.append(" is made with position ").append(std::to_string(f.Pole));
    return why;
}

} // namespace finding_words

// r's verification (its text, where it gives one), each of whose findings is made with the
// position its words begin with.
template <class R> auto Verified(R&& r) {
    const auto agree = [&r] {
        for (const finding_words::Found& f : finding_words::LastFindings(r))
            EXPECT_EQ(finding_words::Disagreement(f), std::string());
    };
    if constexpr (std::is_void_v<decltype(r.Validate())>) {
        r.Validate();
        agree();
    } else {
        QString text = r.Validate();
        agree();
        return text;
    }
}
