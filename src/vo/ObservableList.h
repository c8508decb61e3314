#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The one list type of the app: records (QObject*), page numbers (int) or
// line texts (QString). Views bind to it directly and follow inserts,
// removals and resets.
//
// Records without a parent are adopted by the list; a record the list owns is
// freed (deferred) when it is removed, unless it is taken out with takeAt().
class ObservableList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("lists are made by the logic")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // An emptied list that waits for the reply that fills it: no "nothing
    // here" text while it does.
    Q_PROPERTY(bool awaiting READ isAwaiting NOTIFY awaitingChanged)

public:
    enum Roles { ModelDataRole = Qt::UserRole + 1 };

    explicit ObservableList(QObject *parent = nullptr);
    ~ObservableList() override;

    int count() const { return int(m_items.size()); }
    bool isAwaiting() const { return m_awaiting; }
    void setAwaiting(bool awaiting)
    {
        if (m_awaiting == awaiting)
            return;
        m_awaiting = awaiting;
        emit awaitingChanged();
    }
    bool isEmpty() const { return m_items.isEmpty(); }
    Q_INVOKABLE QVariant at(int index) const;
    template<typename T>
    T *objectAt(int index) const
    {
        if (index < 0 || index >= count())
            return nullptr;
        return qobject_cast<T *>(m_items.at(index).value<QObject *>());
    }
    QObject *objectAt(int index) const { return objectAt<QObject>(index); }
    const QList<QVariant> &items() const { return m_items; }

    void append(const QVariant &item);
    void append(QObject *item) { append(QVariant::fromValue(item)); }
    void append(const QList<QVariant> &items);
    void insert(int index, const QVariant &item);
    void insert(int index, QObject *item) { insert(index, QVariant::fromValue(item)); }
    void removeAt(int index);
    QVariant takeAt(int index);
    int indexOf(const QVariant &item) const { return int(m_items.indexOf(item)); }
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void awaitingChanged();

private:
    bool m_awaiting = false;
    void adopt(const QVariant &item);
    void release(const QVariant &item);
    bool containsObject(const QObject *object) const;

    QList<QVariant> m_items;
};
