/*
 * Runs the single bottom bar. instance() builds the desktop or phone variant and hooks it into
 * Settings. The variant's constructor fills the button members and calls initialize(), and clicks
 * then go through setState() to the show signals. selectTab() is the entry Settings reaches
 * through the hook, and the slots follow the recording and IDU-control status.
 */
#include "app/bottombar.h"

#include "app/bottombarlandscape.h"
#include "app/bottombarportrait.h"
#include "link/controller.h"
#include "model/settings.h"

#include <QLabel>
#include <QPushButton>
#include <QtDebug>

namespace {
BottomBar *s_instance = nullptr;
}

BottomBar *BottomBar::instance(QWidget *parent)
{
    if (!s_instance) {
        // The variant is chosen once; a later change of device kind does not replace the bar.
        if (Trivak::device::Controller::instance()->isDesktop())
            s_instance = new BottomBarLandscape(parent);
        else
            s_instance = new BottomBarPortrait(parent);
        Settings *settings = Settings::instance();
        settings->setBottomBarHook(s_instance);
        // Kept as a QPointer so the destructor can tell whether Settings still exists before
        // clearing the hook.
        s_instance->m_hookOwner = settings;
    }
    return s_instance;
}

BottomBar::BottomBar(QWidget *parent) : QWidget(parent) {}

BottomBar::~BottomBar()
{
    // Settings may outlive the bar; it must not call into a deleted one.
    if (m_hookOwner && m_hookOwner->bottomBarHook() == this)
        m_hookOwner->setBottomBarHook(nullptr);
    // Clearing the static lets a later instance() call build a new bar instead of returning a
    // deleted one.
    if (s_instance == this)
        s_instance = nullptr;
}

void BottomBar::initialize()
{
    connect(m_dataButton, &QPushButton::clicked, this, [this] {
        setState(MonitoringTab::Data);
        emit showData();
    });
    connect(m_chartButton, &QPushButton::clicked, this, [this] {
        setState(MonitoringTab::Chart);
        emit showChart();
    });
    connect(m_cycleButton, &QPushButton::clicked, this, [this] {
        setState(MonitoringTab::Cycle);
        emit showCycle();
    });
    connect(m_iduControlButton, &QPushButton::clicked, this, &BottomBar::onIduControlClicked);
    // Starts with the data tab checked, without emitting showData.
    setState(MonitoringTab::Data);
}

void BottomBar::onIduControlClicked()
{
    // The control window needs a live plant with valid data.
    const Settings *settings = Settings::instance();
    const int status = settings->saveDataStatus();
    // The click is ignored while a recording is played back or has finished playing back.
    if (status == settings::savedata::E_SAVEDATA_PLAYBACK || status == settings::savedata::E_SAVEDATA_PLAYBACK_END)
        return;
    // A validate count of 0 or 1 also leaves the click without effect.
    if (settings->validateCount() > 1)
        emit showIDUControl();
}

void BottomBar::clearTabs()
{
    for (QPushButton *button : {m_dataButton, m_chartButton, m_cycleButton, m_iduControlButton})
        button->setChecked(false);
}

void BottomBar::setState(int tab)
{
    // Only the launcher is unchecked, so whichever tab was checked before stays checked.
    if (tab == MonitoringTab::IduControl) {
        m_iduControlButton->setChecked(false);
        return;
    }
    clearTabs();
    switch (tab) {
    case MonitoringTab::Chart:
        m_chartButton->setChecked(true);
        break;
    case MonitoringTab::Cycle:
        m_cycleButton->setChecked(true);
        break;
    // clearTabs() above already left every button unchecked, and none of the four buttons belongs
    // to the settings page.
    case MonitoringTab::Setting:
        break;
    default:
        // Data, and whatever else is asked for: the data page is always there.
        m_dataButton->setChecked(true);
        break;
    }
}

void BottomBar::selectTab(int tab)
{
    setState(tab);
    switch (tab) {
    case MonitoringTab::Data:
        emit showData();
        break;
    case MonitoringTab::Chart:
        emit showChart();
        break;
    case MonitoringTab::Cycle:
        emit showCycle();
        break;
    case MonitoringTab::IduControl:
        emit showIDUControl();
        break;
    case MonitoringTab::Setting:
        emit showSetting();
        break;
    default:
        break;
    }
}

void BottomBar::onSaveStatusChanged()
{
    qDebug() << "onSaveStatusChanged";
    if (!m_fileNameLabel)
        return;
    const Settings *settings = Settings::instance();
    if (settings->saveDataStatus() != settings::savedata::E_SAVEDATA_RECORDING) {
        m_fileNameLabel->setText(QString());
        return;
    }
    const QString name = settings->saveFileName();
    // For example, a 60-character name becomes "..." plus its last 51 characters, 54 in all.
    if (name.size() <= kFileNameMax)
        m_fileNameLabel->setText(name);
    else
        m_fileNameLabel->setText(QStringLiteral("...") + name.right(kFileNameTail));
}

void BottomBar::onIduControlStatusChanged(bool enable)
{
    qDebug() << "onIduControlStatusChanged" << (enable ? "true" : "false");
    // A disabled launcher cannot be clicked, so the button never reaches onIduControlClicked or
    // its signal.
    m_iduControlButton->setEnabled(enable);
}
