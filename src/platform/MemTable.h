#pragma once

// A table kept in memory only, with fields defined by the program.

#include "Dataset.h"

class MemTable : public Dataset {
public:
    explicit MemTable(std::vector<FieldDef> fields) : fields_(std::move(fields)) {}
    // Opens empty.
    void Open() override {
        if (!Active())
            Activate(fields_, {});
    }
    // Removes every row and stays open.
    void EmptyTable() {
        Close();
        Open();
    }

private:
    std::vector<FieldDef> fields_;
};
