/*
 * Keeps a flat list of QVariants as a Qt item model and manages the lifetime of the QObjects among
 * them through QObject parentage. Each change runs between the matching begin and end calls of the
 * model and is followed by countChanged, so bound views stay in step. Parentless objects get the
 * list as parent on the way in; on the way out takeAt() hands them back, while removeAt() and
 * clear() free those the list owns.
 */
#include "vo/ObservableList.h"

#include <QObject>

ObservableList::ObservableList(QObject *parent)
    : QAbstractListModel(parent)
{
}

ObservableList::~ObservableList() = default; // owned records go with their parent

QVariant ObservableList::at(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return m_items.at(index);
}

void ObservableList::adopt(const QVariant &item)
{
    if (auto *object = item.value<QObject *>(); object && !object->parent())
        object->setParent(this);
}

void ObservableList::release(const QVariant &item)
{
    // Deferred: a binding or a reply handler may still read it in this turn.
    if (auto *object = item.value<QObject *>(); object && object->parent() == this) {
        object->setParent(nullptr);
        object->deleteLater();
    }
}

void ObservableList::append(const QVariant &item)
{
    insert(count(), item);
}

void ObservableList::append(const QList<QVariant> &items)
{
    if (items.isEmpty())
        return;
    // The last row is inclusive: 3 items added to a list of 4 announce rows 4 to 6.
    beginInsertRows(QModelIndex(), count(), count() + int(items.size()) - 1);
    for (const QVariant &item : items) {
        adopt(item);
        m_items.append(item);
    }
    endInsertRows();
    emit countChanged();
}

void ObservableList::insert(int index, const QVariant &item)
{
    // Out-of-range positions are pulled in: with 4 items, -3 becomes 0 and 9 becomes 4, which
    // appends.
    index = qBound(0, index, count());
    beginInsertRows(QModelIndex(), index, index);
    adopt(item);
    m_items.insert(index, item);
    endInsertRows();
    emit countChanged();
}

void ObservableList::removeAt(int index)
{
    if (index < 0 || index >= count())
        return;
    auto *object = m_items.at(index).value<QObject *>();
    // Read before takeAt(), which clears the parent when the last entry goes.
    const bool owned = object && object->parent() == this;
    takeAt(index);
    // A record listed twice stays with the list until its last entry goes.
    if (owned && !containsObject(object))
        object->deleteLater();
}

QVariant ObservableList::takeAt(int index)
{
    if (index < 0 || index >= count())
        return {};
    beginRemoveRows(QModelIndex(), index, index);
    QVariant item = m_items.takeAt(index);
    endRemoveRows();
    emit countChanged();
    // The caller gets a parentless object only if no other entry still holds it; otherwise the
    // list stays its owner.
    if (auto *object = item.value<QObject *>(); object && object->parent() == this && !containsObject(object))
        object->setParent(nullptr);
    return item;
}

void ObservableList::clear()
{
    if (m_items.isEmpty())
        return;
    beginResetModel();
    // Emptied before anything is released, so views rereading after the reset find no old rows. An
    // object listed twice is freed once: its parent is already null on the second pass.
    const QList<QVariant> old = std::exchange(m_items, {});
    endResetModel();
    emit countChanged();
    for (const QVariant &item : old)
        release(item);
}

bool ObservableList::containsObject(const QObject *object) const
{
    for (const QVariant &item : m_items) {
        if (item.value<QObject *>() == object)
            return true;
    }
    return false;
}

int ObservableList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ObservableList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QVariant &item = m_items.at(index.row());
    if (role == ModelDataRole)
        return item;
    // What a plain view would print: page numbers and texts; a record has no display text.
    if (role == Qt::DisplayRole && !item.value<QObject *>())
        return item;
    return {};
}

QHash<int, QByteArray> ObservableList::roleNames() const
{
    return {{ModelDataRole, "modelData"}, {Qt::DisplayRole, "display"}};
}
