#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

// The text dialog of the settings menu: glossary (7), terms of service (8) or open-source licences (9),
// read from the compiled-in texts of the user's language. On the first start the terms open in first-run
// mode: modal, no close button, an OK button, and the first-run store records that they were shown.
class sceneInfoDialogView : public QDialog
{
    Q_OBJECT

public:
    enum InfoType
    {
        Glossary = 7,
        ServiceTerms = 8,
        OpenSourceLicense = 9,
    };

    explicit sceneInfoDialogView(int type, QWidget *parent = nullptr);

    int type() const { return m_type; }
    bool isFirstRunMode() const { return m_firstRun; }
    QString text() const;
    QPushButton *okButton() const { return m_okButton; }

    // Whether the first-run store holds "firstRun" (either value): the terms were shown before.
    static bool firstRunRecorded();
    // The compiled-in text of that type in the language: HTML for the glossary, plain text otherwise.
    static QString infoText(int type, bool korean);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_type;
    bool m_firstRun = false;
    QTextBrowser *m_browser = nullptr;
    QPushButton *m_okButton = nullptr;
};
