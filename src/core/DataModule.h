#pragma once

// The data module: the one connection of the program and every dataset, transaction,
// update object and id procedure that the rest of the program reads and writes
// through. One instance, DM, lives for the whole run.

#include "HeaderLists.h"
#include "Messages.h"
#include "SuggestionList.h"
#include "platform/Database.h"
#include "platform/DbError.h"
#include "platform/IBUpdateSQLW.h"
#include "platform/MemTable.h"
#include "platform/Query.h"
#include "platform/StoredProc.h"
#include "platform/Transaction.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class TDM {
public:
    TDM();
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // A message box with the caption "Uwaga", an OK button and the exclamation icon.
    void ShowWarning(const QString& text);
    // A message box with the caption "Potwierdzenie" and Yes / No; true on Yes.
    bool Confirm(const QString& text);
    // Before the header row opens: the date of entry is shown dd-mm-yyyy.
    void PityBeforeOpen(Dataset& dataset);

    // Connects to the database at `name` (a file path, or host:/path on a server).
    void Connect(const QString& name, const QString& user, const QString& password);
    // Starts reading the suggestion lists of the declaration headers on a connection of
    // their own, so that they are there when the user first types into a completing edit.
    void ReadSuggestionsAhead() { Podpowiedzi.ReadAhead(); }

    // Saving one declaration as one unit. While a save is open, the header dataset and
    // the value tables run in one shared transaction: their open and close operations
    // no longer commit, and Commit writes everything at once. A save left without
    // Commit (an error on the way) is rolled back, leaving the database as it was.
    class Save {
    public:
        explicit Save(TDM& dm);
        ~Save();
        Save(const Save&) = delete;
        Save& operator=(const Save&) = delete;
        void Commit();

    private:
        void Restore();
        TDM& dm_;
        bool done_ = false;
        std::uint64_t began_ = 0; // trSave's start that this save began
    };
    bool Saving() const { return saving_; }
    // A declaration id drawn inside the running save: no value rows can have it yet.
    void DrawnInSave(int pitId) { drawnInSave_.push_back(pitId); }
    // Whether opening `query` for `pitId` now can find no rows, because the id was drawn in
    // the running save and the query has not been opened for it since; the opening counts.
    bool OpensEmpty(const Query& query, int pitId);

    // Reading one declaration as one unit. While a read is open, the header dataset and
    // the value tables read through one read-only transaction, which the database starts
    // and ends at almost no cost; the tables' open and close operations no longer start
    // and commit transactions of their own. Reads nest, and a read inside a save uses
    // the save's transaction.
    class Read {
    public:
        explicit Read(TDM& dm);
        ~Read();
        Read(const Read&) = delete;
        Read& operator=(const Read&) = delete;

    private:
        TDM& dm_;
        bool outer_ = false;
    };

    Database Baza;

    Transaction trPodatnik{&Baza}, trFirmy{&Baza}, trPity{&Baza};
    Transaction trLiczby{&Baza}, trKwoty{&Baza}, trTeksty{&Baza}, trOpisy{&Baza}, trDaty{&Baza},
        trLogiczne{&Baza}, trZmienne{&Baza};
    Transaction trMargin{&Baza}, trq{&Baza}, TrFunc{&Baza};
    Transaction trImiona{&Baza}, trMeskie{&Baza}, trZenskie{&Baza};
    Transaction trSave{&Baza};
    Transaction trRead{&Baza};
    // The registers read through trPodatnik and trFirmy, read-only; each change of a
    // register row is written and committed on its own in this one.
    Transaction trZapisRejestru{&Baza};

    TIBUpdateSQLW upPity, upLiczby, upKwoty, upTeksty, upOpisy, upDaty, upLogiczne, upZmienne, upMargin;

    Table Podatnik, Firmy;
    Query Pity, qLiczby, qKwoty, qTeksty, qOpisy, qDaty, qLogiczne, Zmienne;
    Query Margin, q;
    Query Imiona, Meskie, Zenskie;
    // The suggestion lists drawn from the declaration headers, kept for the whole run.
    SuggestionList Urzedy{QStringLiteral("Urzedy"), QStringLiteral("URZAD"), 80};
    SuggestionList Kraje{QStringLiteral("Kraje"), QStringLiteral("KRAJ"), 50};
    SuggestionList Powiaty{QStringLiteral("Powiaty"), QStringLiteral("POWIAT"), 50};
    SuggestionList Gminy{QStringLiteral("Gminy"), QStringLiteral("GMINA"), 50};
    SuggestionList Miasta{QStringLiteral("Miasta"), QStringLiteral("MIASTO"), 50};
    SuggestionList Ulice{QStringLiteral("Ulice"), QStringLiteral("ULICA"), 50};
    SuggestionList Poczty{QStringLiteral("Poczty"), QStringLiteral("POCZTA"), 50};
    // Reads and keeps them; the offices first, the list most screens offer.
    HeaderLists Podpowiedzi{Baza, {&Urzedy, &Kraje, &Powiaty, &Gminy, &Miasta, &Ulice, &Poczty}};

    StoredProc GetNewPodatId{&Baza, &TrFunc};
    StoredProc GetNewPitId{&Baza, &TrFunc};

    MemTable BledyTbl;

private:
    bool saving_ = false;
    bool reading_ = false;
    std::vector<int> drawnInSave_;
    std::vector<std::pair<const Query*, int>> openedInSave_;
    // The registers' current rows (0: none) while a lost connection is attached again;
    // nothing for a register that was closed.
    std::optional<int> podatnikAt_, firmyAt_;
};

// True when a connection failed because another running program has the database file
// open: the embedded engine keeps a file it opens to its own process.
bool HeldByAnotherProgram(const DbError& error);

// How a save met another user's work on the same declaration or register row. Transactions
// do not wait for locks, so a row another user's open save has changed fails at once
// (Concurrent); a row another user deleted is no longer there to change (Deleted).
enum class SaveConflict { None, Concurrent, Deleted };
SaveConflict ConflictOf(const DbError& error);

// Whether the stored row of `item` with this id (a declaration's PITID, a register row's
// PODATID) is there now, as committed: read in a read-only transaction of its own. Nothing
// when it cannot be read.
std::optional<bool> StoredNow(SavedItem item, int id);

// The record version of the stored row of `item` with this id (a declaration's PITID, a
// register row's PODATID) as committed now, read in a read-only transaction of its own;
// nothing where no such row is stored. A connection that cannot be had raises its failure.
std::optional<std::int64_t> StoredVersion(SavedItem item, int id);

// Called inside the handler that caught `error` from a save: a conflict with another user
// raises a DbError with its Polish message for `item`; anything else is raised again as it
// is. Either way the caller's rollback has already left the database as it was. For the
// save of a row already stored (`id` not 0), whether that row is still there decides, read
// afresh, whatever the engine said: a save racing another user's deletion fails with one of
// several codes, sometimes one of the engine's own consistency checks. A row gone was
// deleted meanwhile; a row still there whose change found nothing to change (its record
// version moved) was changed meanwhile.
[[noreturn]] void RethrowSaveFailure(const DbError& error, SavedItem item, int id = 0);

// The one data module of the run.
extern TDM* DM;
