#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Where the technician starts or stops the external link server, picks its port and sees who is
// connected. The server itself is ExternalCommLinkController; this dialog only drives it.
class ExternalCommLink : public QDialog
{
    Q_OBJECT

public:
    static ExternalCommLink *instance(QWidget *parent = nullptr);
    ~ExternalCommLink() override;

public slots:
    void onClickedPort();
    void onUpdateClientIp(QString text);

private slots:
    void onListenFailed(const QString &text);

private:
    explicit ExternalCommLink(QWidget *parent = nullptr);
    void updateButtonCaption();

    QLabel *m_label = nullptr;
    QLabel *m_label2 = nullptr;
    QPlainTextEdit *m_serverIpTextEdit = nullptr;
    QPlainTextEdit *m_portNumberEdit = nullptr;
    QPushButton *m_pushButton = nullptr;
    QCheckBox *m_listenAllCheckBox = nullptr;
    QLabel *m_label3 = nullptr;
    QPlainTextEdit *m_clientIpTextEdit = nullptr;
};
