#pragma once

// A test with the data module connected to a fresh database: embedded, or on the test
// server for a fixture that runs there (Where() answers Server; skipped when the test
// environment names no server).

#include "core/DataModule.h"
#include "platform/DbError.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

class DmFixture : public ::testing::Test {
protected:
    void SetUp() override {
        db_ = std::make_unique<TestDatabase>();
        if (Where() == TestDatabase::Where::Server && !db_->PlaceOnServer())
            GTEST_SKIP() << TestDatabase::ServerMissing().toStdString();
        dm_ = std::make_unique<TDM>();
        DM = dm_.get();
        DM->Connect(db_->Path(), db_->User(), db_->Password());
    }

    void TearDown() override {
        dm_.reset();
        DM = nullptr;
        db_.reset();
    }

    virtual TestDatabase::Where Where() const { return TestDatabase::Where::Embedded; }

    const QString& DatabasePath() const { return db_->Path(); }
    const TestDatabase& Db() const { return *db_; }

private:
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<TDM> dm_;
};
