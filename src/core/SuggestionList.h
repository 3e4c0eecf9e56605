#pragma once

// One suggestion list of the entry screens: every value of one declaration-header column
// once, in the database's order of that column. The list is read once and then kept: a
// saved header adds its value at the place the database's order gives it, so the kept
// list stays what reading it again would give.

#include "platform/Dataset.h"

#include <QSet>
#include <functional>

class SuggestionList : public Dataset {
public:
    // column: the header column and the list's one field (e.g. "URZAD"); size: its width.
    SuggestionList(QString name, QString column, int size);

    const QString& Column() const { return column_; }
    int Size() const { return size_; }

    // Fills the list when it opens: set by the owner, which reads the values or hands over
    // those read ahead.
    std::function<void(SuggestionList&)> Reads;
    void Open() override;
    void Close() override;

    // Replaces the rows by these values, in the database's order, and opens.
    void Fill(std::vector<FieldValue> values);
    // True when the list holds exactly this value.
    bool Holds(const FieldValue& value) const;
    // Adds the value at its place unless the list holds it already. compare answers as the
    // column's order does: below 0 when the first text sorts first, 0 when the database takes
    // both for the same value. A null value sorts before every text.
    void Add(const FieldValue& value, const std::function<int(const QString&, const QString&)>& compare);

private:
    QString column_;
    int size_;
    QSet<QString> texts_; // the non-null values, for the common case of a value already held
    bool hasNull_ = false;
};
