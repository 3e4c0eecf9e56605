#include "DatasetGrid.h"

#include "ErrorBox.h"
#include "platform/Dataset.h"
#include "platform/DatasetModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

QTableView* NewDatasetGrid(DatasetModel* model, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setShowGrid(true);
    grid->setWordWrap(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QObject::connect(model, &DatasetModel::CurrentRowChanged, grid, [grid, model](int row) {
        if (row < 0 || row >= model->rowCount())
            return;
        grid->selectionModel()->setCurrentIndex(model->index(row, 0), QItemSelectionModel::ClearAndSelect |
                                                                          QItemSelectionModel::Rows);
        grid->scrollTo(model->index(row, 0));
    });
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
                     [model](const QModelIndex& current) {
                         // Only a dataset at rest follows the grid: while a row is being
                         // edited, inserted or given up, the grid merely shows its own moves.
                         Dataset& dataset = model->Source();
                         if (current.isValid() && dataset.State() == DatasetState::Browse &&
                             current.row() != dataset.CurrentIndex())
                             Guarded([&] { dataset.SetCurrentIndex(current.row()); });
                     });
    return grid;
}
