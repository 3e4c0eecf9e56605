#include "DatasetGrid.h"

#include "ErrorBox.h"
#include "platform/Dataset.h"
#include "platform/DatasetModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

namespace {
// Reads the rows before the first one shown when the user goes up from there: with the
// arrow or page keys on the first row, or scrolling to the top; Ctrl+Home goes to the
// first row of all.
class RowsBeforeReader : public QObject {
public:
    RowsBeforeReader(QTableView* grid, DatasetModel* model) : QObject(grid), grid_(grid), model_(model) {
        grid->installEventFilter(this);
        QScrollBar* bar = grid->verticalScrollBar();
        connect(bar, &QAbstractSlider::actionTriggered, this, [this] {
            QTimer::singleShot(0, this, [this] {
                if (grid_->verticalScrollBar()->value() == grid_->verticalScrollBar()->minimum())
                    Read();
            });
        });
        connect(model, &DatasetModel::RowsPrepended, this, [this](int count) {
            // The rows shown stay where they were.
            const int top = grid_->rowAt(0);
            if (top >= 0)
                grid_->scrollTo(model_->index(top + count, 0), QAbstractItemView::PositionAtTop);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == grid_ && event->type() == QEvent::KeyPress) {
            const auto* keyEvent = static_cast<QKeyEvent*>(event);
            const int key = keyEvent->key();
            if (key == Qt::Key_Home && keyEvent->modifiers().testFlag(Qt::ControlModifier) &&
                model_->CanFetchBefore()) {
                // The first row of all, not the first one read.
                Guarded([&] { model_->Source().First(); });
                return true;
            }
            if ((key == Qt::Key_Up || key == Qt::Key_PageUp) && grid_->currentIndex().row() <= 0)
                Read();
        }
        return false;
    }

private:
    void Read() {
        if (model_->CanFetchBefore())
            Guarded([&] { model_->FetchBefore(); });
    }
    QTableView* grid_;
    DatasetModel* model_;
};
} // namespace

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
    // Wide enough for the row indicator wherever the current row is: the header measures
    // only some of its rows.
    grid->verticalHeader()->setMinimumWidth(grid->fontMetrics().horizontalAdvance(QChar(0x25B8)) + 8);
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
    new RowsBeforeReader(grid, model);
    return grid;
}
