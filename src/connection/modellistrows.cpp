/*
 * Builds and drives single-choice lists whose rows are listItemSelectModelName widgets set on
 * QListWidget items; the row widget, not the item, holds the text and check mark.
 */
#include "connection/modellistrows.h"

#include "connection/listitemselectmodelname.h"

#include <QListWidget>

namespace modellistrows {

namespace {
constexpr int kRowHeight = 44;

listItemSelectModelName *rowWidget(QListWidget *list, QListWidgetItem *item)
{
    // Null when the item has no widget or its widget is another type; each caller skips such rows.
    return qobject_cast<listItemSelectModelName *>(list->itemWidget(item));
}
} // namespace

void fill(QListWidget *list, const QStringList &names, QObject *context,
          const std::function<void(QListWidgetItem *)> &onSelected)
{
    for (const QString &name : names) {
        auto *item = new QListWidgetItem;
        // The width is the list's width at fill time; the height is fixed at 44 pixels.
        item->setSizeHint(QSize(list->width(), kRowHeight));
        auto *row = new listItemSelectModelName;
        // The connection ends when context is destroyed; the row itself is owned by the list after
        // setItemWidget.
        QObject::connect(row, &listItemSelectModelName::clicked, context, [onSelected, item] { onSelected(item); });
        row->setText(name);
        list->addItem(item);
        list->setItemWidget(item, row);
    }
}

void checkMatching(QListWidget *list, const QString &value)
{
    for (int i = 0; i < list->count(); ++i) {
        listItemSelectModelName *row = rowWidget(list, list->item(i));
        if (row && row->text() == value)
            row->setChecked(true);
    }
}

bool select(QListWidget *list, QListWidgetItem *item, const std::function<void(const QString &)> &store)
{
    listItemSelectModelName *chosen = item ? rowWidget(list, item) : nullptr;
    if (!chosen)
        return false;
    for (int i = 0; i < list->count(); ++i) {
        if (listItemSelectModelName *row = rowWidget(list, list->item(i)))
            row->setChecked(false);
    }
    store(chosen->text());
    chosen->setChecked(true);
    return true;
}

} // namespace modellistrows
