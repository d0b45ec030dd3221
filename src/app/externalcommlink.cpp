/*
 * Shows a dialog that mirrors and drives the external link server. The constructor reads the
 * controller's address, port and listen-all option. onClickedPort() checks the port and toggles
 * listening, and the controller's signals fill the status box. After each toggle the button
 * caption is refreshed from the controller's listening state.
 */
#include "app/externalcommlink.h"

#include "link/externalcommlinkcontroller.h"

#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

ExternalCommLink *ExternalCommLink::instance(QWidget *parent)
{
    // QPointer: the dialog dies with its parent, and a later call must not hand out a dangling one.
    static QPointer<ExternalCommLink> s_instance;
    // A null pointer means there is no dialog yet or the last one was destroyed; while one lives,
    // the parent argument is ignored.
    if (!s_instance)
        s_instance = new ExternalCommLink(parent);
    return s_instance;
}

ExternalCommLink::ExternalCommLink(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ExternalCommLink"));
    // Window-modal: it blocks only its parent window, not the whole application.
    setWindowModality(Qt::WindowModal);
    resize(322, 298);
    setWindowTitle(tr("Form"));

    m_label = new QLabel(tr("Server IP"), this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setGeometry(40, 40, 56, 12);

    m_label2 = new QLabel(tr("Port"), this);
    m_label2->setObjectName(QStringLiteral("label_2"));
    m_label2->setGeometry(70, 80, 41, 16);

    m_serverIpTextEdit = new QPlainTextEdit(this);
    m_serverIpTextEdit->setObjectName(QStringLiteral("serverIpTextEdit"));
    m_serverIpTextEdit->setGeometry(100, 30, 151, 31);

    m_portNumberEdit = new QPlainTextEdit(this);
    m_portNumberEdit->setObjectName(QStringLiteral("portNumberEdit"));
    m_portNumberEdit->setGeometry(100, 70, 151, 31);

    m_pushButton = new QPushButton(this);
    m_pushButton->setObjectName(QStringLiteral("pushButton"));
    m_pushButton->setGeometry(100, 120, 151, 23);

    // Listening beyond this computer is a deliberate choice, off unless turned on here.
    m_listenAllCheckBox = new QCheckBox(tr("Accept clients from other computers"), this);
    m_listenAllCheckBox->setObjectName(QStringLiteral("listenAllCheckBox"));
    m_listenAllCheckBox->setGeometry(40, 148, 250, 18);

    m_label3 = new QLabel(tr("Status"), this);
    m_label3->setObjectName(QStringLiteral("label_3"));
    m_label3->setGeometry(40, 170, 56, 12);

    m_clientIpTextEdit = new QPlainTextEdit(this);
    m_clientIpTextEdit->setObjectName(QStringLiteral("clientIpTextEdit"));
    m_clientIpTextEdit->setGeometry(40, 190, 211, 81);

    connect(m_pushButton, &QPushButton::clicked, this, &ExternalCommLink::onClickedPort);

    ExternalCommLinkController *controller = ExternalCommLinkController::instance();
    connect(controller, &ExternalCommLinkController::updateClientIp, this, &ExternalCommLink::onUpdateClientIp);
    connect(controller, &ExternalCommLinkController::listenFailed, this, &ExternalCommLink::onListenFailed);
    // Set before the toggled connection below, so this initial value is not written back to the
    // controller.
    m_listenAllCheckBox->setChecked(controller->listenOnAllAddresses());
    connect(m_listenAllCheckBox, &QCheckBox::toggled, controller, &ExternalCommLinkController::setListenOnAllAddresses);

    m_serverIpTextEdit->setPlainText(controller->serverAddress());
    m_portNumberEdit->setPlainText(QString::number(controller->port()));
    // The caption must match a server that may already be listening when the dialog opens.
    updateButtonCaption();
}

ExternalCommLink::~ExternalCommLink() = default;

void ExternalCommLink::updateButtonCaption()
{
    m_pushButton->setText(ExternalCommLinkController::instance()->isListening() ? tr("Port 해제") : tr("Port 설정"));
}

void ExternalCommLink::onClickedPort()
{
    const QString portText = m_portNumberEdit->toPlainText();
    qDebug() << "onClickedPort.. / ip : " << m_serverIpTextEdit->toPlainText() << " / port : " << portText;

    ExternalCommLinkController *controller = ExternalCommLinkController::instance();
    bool ok = false;
    // The text is trimmed and read as decimal: " 8080 " gives 8080, while "80a" or an empty box
    // leaves ok false.
    const int port = portText.trimmed().toInt(&ok, 10);
    const bool valid = ok && ExternalCommLinkController::isValidPort(port);
    // A valid port is stored before the toggle, so a start uses it.
    if (valid) {
        controller->setPort(port);
    } else if (!controller->isListening()) {
        // Never hand the server a port it would have to guess: say what is wrong instead.
        onListenFailed(tr("Port must be a number from 1 to 65535."));
        return;
    }
    // Also reached with an invalid port while listening, so a running server can still be stopped;
    // the stored port then stays as it was.
    controller->togglePort();
    updateButtonCaption();
}

void ExternalCommLink::onUpdateClientIp(QString text)
{
    qDebug() << "onUpdateClientIp : " << text;
    // Replaces the whole status text; onListenFailed writes into the same box.
    m_clientIpTextEdit->setPlainText(text);
}

void ExternalCommLink::onListenFailed(const QString &text)
{
    m_clientIpTextEdit->setPlainText(text);
}
