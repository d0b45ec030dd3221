#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace ostrel::test {

// Answers every message box that pops up while a test runs (a modal box would otherwise wait forever):
// presses the chosen button when the box has it, otherwise ends the box with OK. Counts the boxes.
class ModalBoxAnswerer : public QObject
{
public:
    explicit ModalBoxAnswerer(QObject *parent = nullptr) : QObject(parent)
    {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (!box || !box->isVisible())
                    continue;
                ++m_answered;
                m_lastText = box->text();
                if (QAbstractButton *button = box->button(m_answer))
                    button->click();
                else
                    box->done(QMessageBox::Ok);
            }
        });
        timer->start(20);
    }

    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }
    int answered() const { return m_answered; }
    QString lastText() const { return m_lastText; }

private:
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
    int m_answered = 0;
    QString m_lastText;
};

} // namespace ostrel::test
