#pragma once

#include "app/slidingstackedwidget.h"
#include "connection/connectionsettingscene.h"
#include "model/settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace wizardtest {

// Loads the merged English translation, so tests see the texts the technician sees.
inline bool installEnglish(QObject *owner)
{
    auto *translator = new QTranslator(owner);
    if (!translator->load(QStringLiteral(":/resource/localization/ostrel_en.qm")))
        return false;
    return QCoreApplication::installTranslator(translator);
}

// Answers the message boxes the wizard runs modally: records title and text and presses OK.
class MessageBoxCatcher : public QObject
{
public:
    MessageBoxCatcher()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const auto widgets = QApplication::topLevelWidgets();
            for (QWidget *w : widgets) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (!box || !box->isVisible() || m_seen.contains(box))
                    continue;
                m_seen << box;
                titles << box->windowTitle();
                texts << box->text();
                icons << box->icon();
                if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                    ok->click();
                else
                    box->reject();
            }
        });
        m_timer.start();
    }

    QStringList titles;
    QStringList texts;
    QList<QMessageBox::Icon> icons;

private:
    QTimer m_timer;
    QList<QPointer<QMessageBox>> m_seen;
};

// The stack has come to rest on its top page and that page has been enabled.
inline bool settled(ConnectionSettingScene *scene)
{
    SlidingStackedWidget *stack = scene->pageStack();
    return !stack->isSliding() && stack->currentIndex() == stack->count() - 1 && stack->currentWidget()->isEnabled();
}

template <typename Page> Page *currentPage(ConnectionSettingScene *scene)
{
    return qobject_cast<Page *>(scene->pageStack()->currentWidget());
}

inline void press(QWidget *widget)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

template <typename T> T *child(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

inline void pressTitleButton(QWidget *page, bool forward)
{
    QTest::mouseClick(child<QAbstractButton>(page, forward ? "titleRightButton" : "titleLeftButton"), Qt::LeftButton);
}

// Plays the main widget's side of the check in the simplest way: the check succeeds one event-loop turn later
// with the plant online. Tests of the real check use the end-to-end fixtures instead.
inline void answerChecksAtOnce(ConnectionSettingScene *scene, int result = 0)
{
    QObject::connect(scene, &ConnectionSettingScene::checkAndNoticeDisconnect, scene, [] { return true; });
    QObject::connect(scene, &ConnectionSettingScene::checkedProtocol, scene, [scene, result] {
        QTimer::singleShot(0, scene, [scene, result] {
            if (result == 0)
                Settings::instance()->setCommunicationOnline(true);
            scene->onCheckedProtocolComplete(result);
        });
    });
}

} // namespace wizardtest
