#pragma once

// New ids from the database's two id procedures, and the questions the records and the
// declarations list ask about the declarations. Every value is sent as a bound parameter;
// each look-up is asked in the read transaction kept open between reads.

#include "platform/Currency.h"

#include <QString>
#include <QStringList>
#include <span>
#include <utility>
#include <vector>

// A new client id, shared by the taxpayer and the company registers.
int NewPodatId();
// A new declaration id, for declarations and attachments alike.
int NewPitId();

bool PodatnikExists(int podatId);
// The stored edition of a declaration as a number; 0 when there is no such declaration.
int GetWersja(int pitId);
bool HasDeclaration(int kind, int podatId);
int MaxPitIdBySymbol(int podatId, const QString& symbol);
int MaxPitIdBySymbolYear(int podatId, const QString& symbol, int year);
int MaxAttachmentPitId(int mainPitId);
// The declaration of that kind, client and period with the lowest id; 0 when none.
int FindPitId(int kind, int podatId, int year, int month);
int LastPitId(int kind, int podatId);
// FindPitId for the month before (December of the year before for January).
int PreviousMonthPitId(int kind, int podatId, int year, int month);
// The named values (name, text) among `names` (one to four) of the client's declarations of
// that kind for the months 1 to month - 1 of the year, in month order; a month's declaration
// is the one FindPitId finds (the lowest id), a month without one adds nothing. One query
// for all the months.
std::vector<std::pair<QString, QString>> EarlierMonthsNamedValues(int kind, int podatId, int year, int month,
                                                                  const QStringList& names);
// The amounts at positions `poles` of declaration `pitId`, in that order, as stored: 0 for a
// position without a row or with no amount. Only those rows are read, by the table's key.
std::vector<Currency> StoredAmounts(int pitId, std::span<const int> poles);
// The amount at position `pole` of declaration `pitId`, read the same way.
Currency StoredAmount(int pitId, int pole);
// The amounts at positions `poles` of the declaration FindPitId finds for that kind, client
// and period, read as StoredAmounts reads them (every one 0 when there is no declaration),
// in one statement that finds it.
std::vector<Currency> PeriodAmounts(int kind, int podatId, int year, int month, std::span<const int> poles);
int CountAttachments(int mainPitId, int kind);
// The 1-based place of an attachment among its kind's attachments, in id order; 0 when absent.
int AttachmentOrdinal(int mainPitId, int pitId, int kind);
// Tax office and declarant of the client's latest declaration of that kind.
QString LastUrzad(int kind, int podatId);
QString LastImieDekl(int kind, int podatId);
QString LastNazwDekl(int kind, int podatId);
