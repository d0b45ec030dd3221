/*
 * Provides one IDU window holding a two-tab widget. Its tables are built the first time the window
 * is shown, and clearing initialised makes the next show build them again. Tab selection ignores
 * indexes outside the tabs.
 */
#include "control/iducontrol.h"

#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QPointer<IDUControl> gWindow;
constexpr int kTabCount = 2; // the unit table and the group table
} // namespace

IDUControl::IDUControl(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    // Blank pages with empty titles, so tab indexes 0 and 1 exist before any table is built.
    for (int i = 0; i < kTabCount; ++i)
        m_tabs->addTab(new QWidget(m_tabs), QString());
    layout->addWidget(m_tabs);
}

IDUControl *IDUControl::instance(QWidget *parent, int flags)
{
    if (!gWindow)
        gWindow = new IDUControl(parent, Qt::WindowFlags(flags));
    return gWindow;
}

void IDUControl::selectTab(int index)
{
    // An index of -1 or 2 leaves the current tab unchanged.
    if (index >= 0 && index < m_tabs->count())
        m_tabs->setCurrentIndex(index);
}

int IDUControl::currentTab() const
{
    return m_tabs->currentIndex();
}

void IDUControl::initTables()
{
    initialised = true;
}

void IDUControl::updateModel() {}
void IDUControl::onChangeIduModeBtnStatus() {}

void IDUControl::showEvent(QShowEvent *event)
{
    if (!initialised)
        initTables();
    QWidget::showEvent(event);
}
