/*
 * Shows the given text in a browser that scrolls by touch, centred on the first screen. OK writes
 * the checkbox state under the key "show" in the Ostrel/Notice settings, then closes the dialog.
 */
#include "app/noticedialog.h"
#include "ui_scene_notice_dialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScroller>
#include <QSettings>

NoticeDialog::NoticeDialog(const QString &text, QWidget *parent) : QDialog(parent), ui(new Ui::scene_notice_dialog)
{
    ui->setupUi(this);
    ui->textBrowser->setText(text);
    // Lets a finger drag scroll the text, as on a touch screen.
    QScroller::grabGesture(ui->textBrowser->viewport(), QScroller::TouchGesture);
    connect(ui->pushButton_ok, &QPushButton::clicked, this, &NoticeDialog::onOkClicked);

    // Centred in the first screen's available area, measured from its origin.
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (!screens.isEmpty()) {
        const QRect available = screens.first()->availableGeometry();
        move((available.width() - width()) / 2, (available.height() - height()) / 2);
    }
}

NoticeDialog::~NoticeDialog()
{
    // The dialog owns ui and frees it here.
    delete ui;
}

void NoticeDialog::onOkClicked()
{
    QSettings settings(QStringLiteral("Ostrel"), QStringLiteral("Notice"));
    settings.setValue(QStringLiteral("show"), ui->checkBox->isChecked());
    close();
}
