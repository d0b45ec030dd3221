#pragma once

#include <QStyledItemDelegate>

// Paints list rows in the wizard's look from item data roles: white 52-pixel rows with a grey title and, by
// kind, a check mark, an editable value, a value with an arrow or a status lamp; 26-pixel transparent gaps.
// Keeps no state; selection and hover do not change a row's look.
class ConnectionSettingListDelegateView : public QStyledItemDelegate
{
public:
    enum Role
    {
        RowKindRole = Qt::UserRole + 100,
        RowValueRole = Qt::UserRole + 101,
    };

    enum RowKind
    {
        CheckRow = 0,
        EditRow = 1,
        LinkRow = 2,
        HeaderRow = 4,
        StatusRow = 5,
        GapRow = 6,
    };

    static constexpr int kRowHeight = 52;
    static constexpr int kGapHeight = 26;

    explicit ConnectionSettingListDelegateView(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    static bool isUsable(const QModelIndex &index);
    static int rowKind(const QModelIndex &index);
};
