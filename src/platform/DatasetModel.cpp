/*
 * Presents a dataset to Qt views as a read-only table, one model column per configured column.
 * Cell values are read from the dataset on demand, while the row count is a cached copy that
 * changes only where Qt is told of it. Changes come back through one subscription: the dataset
 * raises an event, and the handler turns it into the matching Qt insert, change or reset signals.
 * Requests for more rows go to the dataset and take effect through the same events.
 */
#include "DatasetModel.h"

#include "Dataset.h"

#include <algorithm>

DatasetModel::DatasetModel(Dataset& dataset, QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), dataset_(&dataset), columns_(std::move(columns)) {
    Subscribe();
}

DatasetModel::~DatasetModel() {
    // The listener captures this model, so it must be removed before the model goes; the dataset
    // therefore has to outlive the model.
    dataset_->Unsubscribe(subscription_);
}

void DatasetModel::Subscribe() {
    rows_ = dataset_->Active() ? dataset_->RecordCount() : 0;
    indicated_ = dataset_->Active() ? dataset_->CurrentIndex() : -1;
    subscription_ = dataset_->Subscribe([this](DatasetEvent e) { OnEvent(static_cast<int>(e)); });
}

void DatasetModel::SetSource(Dataset& dataset) {
    if (&dataset == dataset_)
        return;
    beginResetModel();
    // The subscription id belongs to the old dataset, so it is given back before the pointer
    // changes and Subscribe overwrites the id.
    dataset_->Unsubscribe(subscription_);
    dataset_ = &dataset;
    Subscribe();
    endResetModel();
    emit CurrentRowChanged(dataset_->CurrentIndex());
}

void DatasetModel::SetTitle(int column, const QString& title) {
    if (column < 0 || column >= columns_.size() || columns_[column].Title == title)
        return;
    columns_[column].Title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
    // The cached count is used because the dataset already holds new rows when its event arrives,
    // and Qt expects the old count until the insertion is announced.
    return parent.isValid() ? 0 : rows_;
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && dataset_->CanFetchMore();
}

bool DatasetModel::CanFetchBefore() const {
    return dataset_->CanFetchBefore();
}

void DatasetModel::FetchBefore() {
    dataset_->FetchBefore(); // the rows arrive through the dataset's Prepended event
}

void DatasetModel::fetchMore(const QModelIndex& parent) {
    if (!parent.isValid())
        dataset_->FetchMore(); // the rows arrive through the dataset's Fetched event
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QString DatasetModel::Display(int row, int column) const {
    // A computed column gets the dataset and the row and bypasses the field lookup and date
    // format.
    if (columns_[column].Compute)
        return columns_[column].Compute(*dataset_, row);
    const int field = dataset_->FieldIndex(columns_[column].Field);
    if (field < 0)
        return QString();
    const FieldValue& value = dataset_->ValueAt(row, field);
    const FieldDef& def = dataset_->FieldDefAt(field);
    if (value.IsDate() && !def.DisplayFormat.isEmpty()) {
        QString format = def.DisplayFormat;
        // In Qt formats months are MM and mm means minutes, so "dd.mm.yyyy" becomes "dd.MM.yyyy".
        return value.AsDate().toString(format.replace(QLatin1String("mm"), QLatin1String("MM")));
    }
    return value.AsString();
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole && columns_[index.column()].Alignment != Qt::Alignment())
        return QVariant::fromValue(columns_[index.column()].Alignment | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    return Display(index.row(), index.column());
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < columns_.size() ? QVariant(columns_[section].Title) : QVariant();
    // The row indicator: a mark beside the current row.
    return section == dataset_->CurrentIndex() ? QVariant(QStringLiteral("\u25B8")) : QVariant(QString());
}

void DatasetModel::OnEvent(int event) {
    switch (static_cast<DatasetEvent>(event)) {
    case DatasetEvent::Scrolled:
        // Both the row that loses the mark and the one that gains it are repainted; the bounds
        // skip -1 and rows not yet announced to the views.
        if (indicated_ >= 0 && indicated_ < rows_)
            emit headerDataChanged(Qt::Vertical, indicated_, indicated_);
        indicated_ = dataset_->CurrentIndex();
        if (indicated_ >= 0 && indicated_ < rows_)
            emit headerDataChanged(Qt::Vertical, indicated_, indicated_);
        emit CurrentRowChanged(dataset_->CurrentIndex());
        return;
    case DatasetEvent::RowChanged:
        if (dataset_->CurrentIndex() >= 0)
            emit dataChanged(index(dataset_->CurrentIndex(), 0),
                             index(dataset_->CurrentIndex(), columnCount() - 1));
        return;
    case DatasetEvent::Fetched:
        if (dataset_->RecordCount() > rows_) {
            // With 100 rows known and 150 now held, rows 100 to 149 are announced.
            beginInsertRows({}, rows_, dataset_->RecordCount() - 1);
            rows_ = dataset_->RecordCount();
            endInsertRows();
        }
        return;
    case DatasetEvent::Prepended:
        if (dataset_->RecordCount() > rows_) {
            const int added = dataset_->RecordCount() - rows_;
            beginInsertRows({}, 0, added - 1);
            rows_ = dataset_->RecordCount();
            // The current row is still the same row but its index has grown: with 30 rows put in
            // front, row 5 is now row 35.
            indicated_ = dataset_->CurrentIndex();
            endInsertRows();
            emit RowsPrepended(added);
        }
        return;
    case DatasetEvent::RowDeleted: // told once the row is gone
        // The event carries no row position, so the views are reset as a whole.
        beginResetModel();
        rows_ = dataset_->RecordCount();
        endResetModel();
        emit CurrentRowChanged(dataset_->CurrentIndex());
        return;
    default:
        // Opening, closing and inserting a row end here; a closed dataset counts as zero rows.
        beginResetModel();
        rows_ = dataset_->Active() ? dataset_->RecordCount() : 0;
        endResetModel();
        emit CurrentRowChanged(dataset_->CurrentIndex());
    }
}
