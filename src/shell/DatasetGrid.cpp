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
// Reads the rows at either end of a dataset that holds only some of them. Going up from
// the first row held (the arrow or page keys on it, or scrolling to the top) reads the
// rows before it; Ctrl+Home goes to the first row of all. Ctrl+End, or the scroll bar
// dragged to its end, goes to the last row of all, reading only the last rows; the rows
// between are read when they are scrolled to.
class RowsBeforeReader : public QObject {
public:
    RowsBeforeReader(QTableView* grid, DatasetModel* model) : QObject(grid), grid_(grid), model_(model) {
        grid->installEventFilter(this);
        QScrollBar* bar = grid->verticalScrollBar();
        connect(bar, &QAbstractSlider::actionTriggered, this, [this](int action) {
            // The slider has moved, the value follows once the action is done.
            const QScrollBar* slider = grid_->verticalScrollBar();
            const bool toEnd =
                (action == QAbstractSlider::SliderMove || action == QAbstractSlider::SliderToMaximum) &&
                slider->sliderPosition() >= slider->maximum() && slider->maximum() > 0;
            QTimer::singleShot(0, this, [this, toEnd] {
                if (toEnd)
                    ToEnd();
                else if (grid_->verticalScrollBar()->value() == grid_->verticalScrollBar()->minimum())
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
            const bool control = keyEvent->modifiers().testFlag(Qt::ControlModifier);
            if (key == Qt::Key_Home && control && model_->CanFetchBefore()) {
                // The first row of all, not the first one read.
                Guarded([&] { model_->Source().First(); });
                return true;
            }
            if (key == Qt::Key_End && control && model_->canFetchMore({})) {
                ToEnd(); // the last row of all, not the last one read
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
    void ToEnd() {
        if (model_->canFetchMore({}))
            Guarded([&] { model_->Source().MoveToEnd(); });
    }
    QTableView* grid_;
    DatasetModel* model_;
};

// A grid whose lines stay filled: while a line below the last row would be empty, the rows
// still to come are read, and then the rows before the first one held (a dataset that has
// moved on to a row among its last ones), until the lines are full or every row is held.
// Rows read before for that put the grid at its end, which keeps in sight the rows shown
// until then, the current one among them, with the scroll bar at its end as well.
class FilledGrid : public QTableView {
public:
    FilledGrid(DatasetModel* model, QWidget* parent) : QTableView(parent), model_(model) {}

    // Called where no one holds a position among the rows: a window grown, the dataset moved
    // to another row (a search, a save, a jump to an end) or given other rows.
    void Fill() {
        Dataset& dataset = model_->Source();
        bool read = false, readBefore = false;
        while (model_->rowCount() > 0 && dataset.State() == DatasetState::Browse && EmptyLine()) {
            const int held = model_->rowCount();
            if (model_->canFetchMore({})) {
                Guarded([&] { model_->fetchMore({}); });
            } else if (model_->CanFetchBefore()) {
                Guarded([&] { model_->FetchBefore(); });
                readBefore = true;
            }
            if (model_->rowCount() == held)
                break;
            read = true;
        }
        if (read) // the rows read laid out now, not after the next paint
            updateGeometries();
        if (readBefore)
            verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QTableView::resizeEvent(event);
        Fill();
    }

private:
    // Whether a whole line below the last row would stay empty with the grid at its end.
    bool EmptyLine() const {
        const int line = verticalHeader()->defaultSectionSize();
        return line > 0 && verticalHeader()->length() + line <= viewport()->height();
    }

    DatasetModel* model_;
};
} // namespace

QTableView* NewDatasetGrid(DatasetModel* model, QWidget* parent) {
    auto* grid = new FilledGrid(model, parent);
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
    QObject::connect(model, &DatasetModel::CurrentRowChanged, grid, [grid, model] {
        grid->Fill(); // rows read before it move the current row on
        const int row = model->Source().CurrentIndex();
        if (row < 0 || row >= model->rowCount())
            return;
        const QModelIndex index = model->index(row, 0);
        // A row out of sight (one a search, a save or a jump to an end has moved to) is
        // shown among its neighbours, in the middle of the grid.
        const bool shown = grid->viewport()->rect().intersects(grid->visualRect(index));
        grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
        grid->scrollTo(index, shown ? QAbstractItemView::EnsureVisible : QAbstractItemView::PositionAtCenter);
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
