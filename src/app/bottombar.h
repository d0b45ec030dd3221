#pragma once

#include "model/bottombarhook.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class Settings;

// Tab numbers of the bottom bar; 0 to 2 are also the pages of the monitoring stack.
namespace MonitoringTab {
constexpr int Data = 0;
constexpr int Chart = 1;
constexpr int Cycle = 2;
constexpr int IduControl = 3;
constexpr int Setting = 4;
} // namespace MonitoringTab

// The tab strip under the monitoring page: data, chart and cycle tabs and the IDU-control launcher. It marks the
// current page, tells the main widget which page was asked for and shows the file being recorded.
class BottomBar : public QWidget, public BottomBarHook
{
    Q_OBJECT

public:
    // The one bar, created on the first call with parent (landscape on a desktop) and registered with Settings;
    // later calls return it and ignore the argument.
    static BottomBar *instance(QWidget *parent = nullptr);
    ~BottomBar() override;

    // setState(tab), then the signal of that tab; a value that names no tab only sets the state.
    void selectTab(int tab) override;

    // Longest recording name shown whole; longer names show "..." and their last kFileNameTail characters.
    static constexpr int kFileNameMax = 50;
    static constexpr int kFileNameTail = 51;

signals:
    void showData();
    void showChart();
    void showCycle();
    void showIDUControl();
    void showSetting();

public slots:
    // 3 only unchecks the IDU-control launcher; any other value checks one tab (data for unknown values).
    void setState(int tab);
    void onSaveStatusChanged();
    void onIduControlStatusChanged(bool enable);

protected:
    explicit BottomBar(QWidget *parent = nullptr);
    // Connects the buttons; the variants call it last, after setting the members.
    void initialize();
    void clearTabs();

    QPushButton *m_dataButton = nullptr;
    QPushButton *m_chartButton = nullptr;
    QPushButton *m_cycleButton = nullptr;
    QPushButton *m_iduControlButton = nullptr;
    QLabel *m_fileNameLabel = nullptr; // none on the phone-sized bar

private:
    void onIduControlClicked();

    QPointer<Settings> m_hookOwner;
};
