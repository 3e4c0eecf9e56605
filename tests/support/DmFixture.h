#pragma once

// A test with the data module connected to a fresh embedded database.

#include "core/DataModule.h"
#include "platform/DbError.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

class DmFixture : public ::testing::Test {
protected:
    void SetUp() override {
        db_ = std::make_unique<TestDatabase>();
        dm_ = std::make_unique<TDM>();
        DM = dm_.get();
        DM->Connect(db_->Path(), QStringLiteral("SYSDBA"), QString());
    }

    void TearDown() override {
        dm_.reset();
        DM = nullptr;
        db_.reset();
    }

    const QString& DatabasePath() const { return db_->Path(); }

private:
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<TDM> dm_;
};
