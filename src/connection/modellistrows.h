#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QObject;

// The single-choice lists of the model type and model name pages: one listItemSelectModelName per name.
namespace modellistrows {

// Appends one row per name; a click on a row calls onSelected with its item, while context lives.
void fill(QListWidget *list, const QStringList &names, QObject *context,
          const std::function<void(QListWidgetItem *)> &onSelected);
// Checks every row whose text equals value exactly; never unchecks.
void checkMatching(QListWidget *list, const QString &value);
// The selection of one row: unchecks all rows, stores the row's text, checks the row. False when the item
// carries no row widget (nothing is done then).
bool select(QListWidget *list, QListWidgetItem *item, const std::function<void(const QString &)> &store);

} // namespace modellistrows
