/*
 * Draws the rows of list views from two custom roles: RowKindRole picks the layout and
 * RowValueRole holds the value that is shown or edited. paint fills the row, draws the title from
 * DisplayRole, adds a separator when the next row is a plain row, then draws the part for the
 * row's kind. Only EditRow rows get an editor. createEditor builds a QLineEdit, setEditorData and
 * setModelData move text between it and RowValueRole, and updateEditorGeometry lays it over the
 * same value column that paint uses. Each entry point first rejects invalid indexes through
 * isUsable.
 */
#include "connection/connectionsettinglistdelegateview.h"

#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace {

const QColor kTitleColor(100, 100, 100);
const QColor kSeparatorColor(241, 241, 241);
const QColor kArrowColor(166, 166, 166);

QFont rowFont()
{
    QFont font;
    font.setWeight(QFont::Normal);
    font.setPixelSize(13);
    return font;
}

// Places the text by its bounding rectangle in box, then draws it there with the same flags.
QRect drawText(QPainter *painter, const QRect &box, int flags, const QString &text, const QColor &color)
{
    painter->setPen(QPen(color, 1, Qt::SolidLine));
    const QRect bounds = painter->fontMetrics().boundingRect(box, flags, text);
    painter->drawText(bounds, flags, text);
    return bounds;
}

// The 100-pixel value box that ends 10 pixels before the row's right edge.
QRect valueBox(const QRect &row)
{
    // The corners are inclusive. For a row whose right edge is 400, the box runs from x 291 to
    // 390, which is 100 pixels.
    return QRect(QPoint(row.right() - 109, row.top()), QPoint(row.right() - 10, row.bottom()));
}

} // namespace

ConnectionSettingListDelegateView::ConnectionSettingListDelegateView(QObject *parent) : QStyledItemDelegate(parent) {}

bool ConnectionSettingListDelegateView::isUsable(const QModelIndex &index)
{
    // A default-constructed index has no model and fails this check.
    return index.row() >= 0 && index.column() >= 0 && index.model();
}

int ConnectionSettingListDelegateView::rowKind(const QModelIndex &index)
{
    // A row without a kind reads as 0, so it is drawn as a CheckRow.
    return index.data(RowKindRole).toInt();
}

void ConnectionSettingListDelegateView::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    if (!isUsable(index))
        return;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QRect rect = option.rect;
    const int kind = rowKind(index);
    // Header rows stay transparent but still get a title below; gap rows get nothing beyond the
    // fill.
    const bool transparent = kind == GapRow || kind == HeaderRow;
    painter->fillRect(QRectF(rect), transparent ? QColor(0, 0, 0, 0) : QColor(255, 255, 255));
    if (kind == GapRow) {
        painter->restore();
        return;
    }

    painter->setFont(rowFont());
    drawText(painter, rect.translated(10, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString(),
             kTitleColor);

    const QAbstractItemModel *model = index.model();
    // The separator goes only between two plain rows, so the last row before a gap, a header or
    // the end of the list has no line. The kind is read from column 0 of the next row.
    if (index.row() < model->rowCount() - 1) {
        const int nextKind = model->index(index.row() + 1, 0).data(RowKindRole).toInt();
        if (nextKind != GapRow && nextKind != HeaderRow) {
            painter->setPen(QPen(kSeparatorColor, 1, Qt::SolidLine));
            painter->drawLine(QPoint(rect.left(), rect.bottom() - 1), QPoint(rect.right() + 1, rect.bottom() - 1));
        }
    }

    switch (kind) {
    case CheckRow:
        // A checked row gets a 52-pixel mark at the right edge, square with the row height.
        if (index.data(Qt::CheckStateRole).toBool())
            painter->drawPixmap(QRect(rect.right() - 51, rect.top(), 52, 52),
                                QPixmap(QStringLiteral(":/resource/image/idu/icon_chk.png")));
        break;
    case EditRow:
        drawText(painter, valueBox(rect), Qt::AlignRight | Qt::AlignVCenter, index.data(RowValueRole).toString(),
                 kTitleColor);
        break;
    case LinkRow: {
        const QRect arrow =
            drawText(painter, valueBox(rect), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral(">"), kArrowColor);
        const QVariant value = index.data(RowValueRole);
        bool isNumber = false;
        // Both the number -1 and the string "-1" convert with isNumber true and show "Auto"; any
        // other value shows as text.
        const bool automatic = value.toInt(&isNumber) == -1 && isNumber;
        // The value is right-aligned in a box whose width is the arrow's left x minus 10, so it
        // ends before the arrow.
        const QRect box(rect.left(), rect.top(), arrow.left() - 10, rect.height());
        drawText(painter, box, Qt::AlignRight | Qt::AlignVCenter, automatic ? QStringLiteral("Auto") : value.toString(),
                 kTitleColor);
        break;
    }
    case StatusRow: {
        const QString led = index.data(Qt::CheckStateRole).toBool()
                                ? QStringLiteral(":/resource/image/data/icon_led_g.png")
                                : QStringLiteral(":/resource/image/data/icon_led_r.png");
        // A true CheckStateRole shows the green lamp and anything else shows the red one.
        painter->drawPixmap(QRect(rect.right() - 51, rect.top() + 3, 44, 44), QPixmap(led));
        break;
    }
    default:
        break;
    }
    painter->restore();
}

QSize ConnectionSettingListDelegateView::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!isUsable(index))
        return QSize(-1, -1);
    // Width comes from the view's option rectangle; height is 26 pixels for a gap and 52 for every
    // other kind.
    return QSize(option.rect.width(), rowKind(index) == GapRow ? kGapHeight : kRowHeight);
}

QWidget *ConnectionSettingListDelegateView::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                         const QModelIndex &index) const
{
    // Returning null for other kinds keeps them read-only even when the view starts an edit.
    if (!isUsable(index) || rowKind(index) != EditRow)
        return nullptr;
    auto *editor = new QLineEdit(parent);
    QFont font;
    font.setWeight(QFont::Normal);
    font.setPixelSize(13);
    editor->setFont(font);
    editor->setStyleSheet(QStringLiteral("background-color: #FFFFFF;border: 0px;color: #969696"));
    // This size is provisional; updateEditorGeometry places the editor over the row's value
    // column.
    editor->setGeometry(0, 0, 100, kRowHeight);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return editor;
}

void ConnectionSettingListDelegateView::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (edit && isUsable(index) && rowKind(index) == EditRow)
        edit->setText(index.data(RowValueRole).toString());
}

void ConnectionSettingListDelegateView::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                     const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (edit && model && isUsable(index) && rowKind(index) == EditRow)
        model->setData(index, edit->text(), RowValueRole);
}

void ConnectionSettingListDelegateView::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                             const QModelIndex &index) const
{
    if (!isUsable(index) || rowKind(index) != EditRow)
        return;
    const QRect &r = option.rect;
    // The columns match valueBox, inset by one pixel at the top and bottom.
    editor->setGeometry(QRect(QPoint(r.right() - 109, r.top() + 1), QPoint(r.right() - 10, r.bottom() - 1)));
}
