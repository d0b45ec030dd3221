/*
 * Serial-port page. The constructor takes the port names once and adds one clickable row per name,
 * each with a check mark. updateSelection shows the mark on the row whose name equals the stored
 * port, falling back to the first port when none matches. Clicking a row stores its label text and
 * emits titleLeftClicked. portNames and checkWidgets are filled in the same order, so one index
 * addresses both.
 */
#include "connection/connectionsettingcomportlistview.h"

#include "app/mouseeventview.h"
#include "connection/wizardpagepainting.h"
#include "link/iodevicemanager.h"
#include "model/settings.h"
#include "ui_view_connection_comportlist.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

ConnectionSettingComPortListView::ConnectionSettingComPortListView(QWidget *parent)
    : QWidget(parent), ui(new Ui::view_connection_comportlist)
{
    ui->setupUi(this);
    ui->verticalLayout->setAlignment(Qt::AlignTop);
    connect(ui->titleLeftButton, &QPushButton::clicked, this, &ConnectionSettingComPortListView::titleLeftClicked);

    // Read once: ports that appear later are not listed until a new page is built.
    portNames = IODeviceManager::instance()->portNameList();
    for (const QString &name : qAsConst(portNames))
        addPortRow(name);
    updateSelection();
    connect(Settings::instance(), &Settings::communicationComportChanged, this,
            &ConnectionSettingComPortListView::updateSelection);
}

ConnectionSettingComPortListView::~ConnectionSettingComPortListView()
{
    delete ui;
}

void ConnectionSettingComPortListView::addPortRow(const QString &name)
{
    // The title bar and the gap under it come first; every later row gets a line above it.
    if (ui->verticalLayout->count() > 2) {
        auto *line = new QFrame(this);
        line->setObjectName(QStringLiteral("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setMinimumHeight(2);
        line->setMaximumHeight(2);
        line->setStyleSheet(QStringLiteral("color: #dfdfdf;"));
        ui->verticalLayout->addWidget(line);
    }

    auto *row = new MouseEventView(this);
    row->setObjectName(QStringLiteral("baseWidget"));
    row->setStyleSheet(QStringLiteral("background-color: #ffffff;"));
    auto *layout = new QHBoxLayout(row);
    layout->setObjectName(QStringLiteral("baseLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(10, 0, 10, 0);

    auto *label = new QLabel(name, row);
    label->setObjectName(QStringLiteral("name"));
    label->setMinimumHeight(42);
    label->setMargin(5);
    label->setStyleSheet(QStringLiteral("color: #646464;"));
    layout->addWidget(label);

    auto *check = new QWidget(row);
    check->setObjectName(QStringLiteral("checkWidget"));
    check->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    check->setMinimumSize(42, 42);
    check->setStyleSheet(
        QStringLiteral("border-image: url(\":/resource/image/idu/icon_chk.png\") 0 0 0 0 stretch stretch;"));
    layout->addWidget(check);
    // Appended in the order of portNames, which updateSelection relies on to turn a name's index
    // into its mark.
    checkWidgets.append(check);

    ui->verticalLayout->addWidget(row);
    // The label is captured, so the stored port is exactly the text the row shows.
    connect(row, &MouseEventView::clicked, this, [this, label] {
        Settings::instance()->setCommunicationComport(label->text());
        emit titleLeftClicked();
    });
}

void ConnectionSettingComPortListView::updateSelection()
{
    for (QWidget *check : qAsConst(checkWidgets))
        check->hide();

    Settings *settings = Settings::instance();
    // -1 when the stored port is not among the listed names.
    int index = portNames.indexOf(settings->communicationComport());
    if (index < 0 || index >= checkWidgets.size()) {
        // Setting the first port re-enters through the change signal, which then finds it.
        settings->setCommunicationComport(portNames.value(0));
        // With no ports, value(0) gives a null string, indexOf finds nothing and no mark is shown.
        index = portNames.indexOf(settings->communicationComport());
    }
    // Checked again because the fallback can still fail to match, as with an empty list.
    if (index >= 0 && index < checkWidgets.size())
        checkWidgets.at(index)->show();
}

void ConnectionSettingComPortListView::paintEvent(QPaintEvent *)
{
    wizardpage::paintStyledBackground(this);
}

// Base set-up first, then the shared helper adjusts the painter for antialiasing.
void ConnectionSettingComPortListView::initPainter(QPainter *painter) const
{
    QWidget::initPainter(painter);
    wizardpage::initAntialiasedPainter(painter);
}
