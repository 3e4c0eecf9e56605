#pragma once

// Small tests and texts the records of every family share.

#include <QDate>
#include <QString>
#include <QStringList>

// No date given: an empty date, or the stored date 0 (30 December 1899).
bool IsNoDate(const QDate& date);
// True when the text holds nothing but blanks.
bool IsBlankText(const QString& text);
// The first line, trimmed; empty when there is no line.
QString FirstLineTrimmed(const QStringList& lines);
// True when the lines, joined, hold nothing but blanks.
bool LinesBlank(const QStringList& lines);
// "<father's name>, <mother's name>"; the separator stays when one is empty.
QString ParentsNames(const QString& ojciec, const QString& matka);

// A text column of the register's current row (FIRMY for a company, else PODATNIK): the
// columns the shared header copy leaves to the record (short name, REGON, PESEL, parents).
QString RegisterText(bool firma, const char* column);
