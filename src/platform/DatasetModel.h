#pragma once

// A Qt table model over a dataset, for grids: one column per chosen field with its
// title; the current row of the dataset is reported so a view can follow it, and is
// marked in the vertical header (the row indicator). A dataset that reads its rows on
// demand is asked for more as the view scrolls towards its end (and towards its start,
// when its rows begin further on than the first). A column may show a text
// computed from its row instead of a field, and the model may be pointed at another
// dataset with the same columns (a grid that lists one of several queries).

#include <QAbstractTableModel>
#include <functional>

class Dataset;

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString Field;
        QString Title;
        // When set, the column shows this text of the row instead of the field's.
        std::function<QString(const Dataset&, int row)> Compute = {};
        Qt::Alignment Alignment = {};
    };

    DatasetModel(Dataset& dataset, QList<Column> columns, QObject* parent = nullptr);
    ~DatasetModel() override;

    // Shows another dataset through the same columns.
    void SetSource(Dataset& dataset);
    void SetTitle(int column, const QString& title);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // Rows before the first one shown (a dataset that has moved on to a row a search found).
    bool CanFetchBefore() const;
    void FetchBefore();

    Dataset& Source() const { return *dataset_; }

signals:
    void CurrentRowChanged(int row);
    // Rows were put before the first one; the views keep showing the rows they showed.
    void RowsPrepended(int count);

private:
    void OnEvent(int event);
    QString Display(int row, int column) const;

    void Subscribe();

    Dataset* dataset_;
    QList<Column> columns_;
    int subscription_;
    int rows_ = 0;       // the rows the views have been told of
    int indicated_ = -1; // the row the indicator last marked
};
