#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

// One filter list of the event-log screens: named entries with a selected
// flag, framed by "Select None" (first) and "Select All" (last). Selecting
// "Select None" clears every other entry; selecting "Select All" sets them
// all; any other selection clears "Select None", any clearing clears
// "Select All". Every flag that changes is announced with sigDataUpdate so
// the owner can store it.
class EventFilterModel_c : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum enum_ProfileRoles {
        NAME_ROLE = Qt::UserRole + 1, // 257, "name"
        ENABLED_ROLE,                 // 258, "selected"
    };
    Q_ENUM(enum_ProfileRoles)

    struct struct_Sequence {
        QString name;
        bool enabled = false;
    };

    static const QString SelectNone;
    static const QString SelectAll;

    explicit EventFilterModel_c(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // QML calls setData by row (a list view's delegate has no model index).
    Q_INVOKABLE bool setSelected(int row, bool selected);

    void addSequence(const QString &name, bool enabled);
    void clear();
    void resync();

    const QVector<struct_Sequence> &entries() const { return m_FilteredTable; }

signals:
    void sigDataUpdate(int sequence, int role, QVariant data);

private:
    QVector<struct_Sequence> m_FilteredTable;
};
