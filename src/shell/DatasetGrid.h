#pragma once

// A read-only grid of whole rows over a dataset model. The grid stands on the dataset's
// current row, and moving in the grid moves the dataset; the model may be pointed at
// another dataset later, and the grid follows whichever it shows. No line stays empty below
// the last row while the dataset has rows to fill it, before or after those it holds.

class DatasetModel;
class QTableView;
class QWidget;

QTableView* NewDatasetGrid(DatasetModel* model, QWidget* parent = nullptr);
