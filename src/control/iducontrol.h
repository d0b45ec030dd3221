#pragma once

#include <QWidget>

class QTabWidget;

// Stand-in for the IDU control window until the control dialogs land: a window with empty tabs and the
// operations the shell calls. One object per process, made by its first caller with that caller's parent
// and window flags.
class IDUControl : public QWidget
{
    Q_OBJECT

public:
    static IDUControl *instance(QWidget *parent = nullptr, int flags = 0);

    // Selects that tab when index is a valid tab.
    void selectTab(int index);
    int currentTab() const;
    // Builds the IDU tables for the current product and sets initialised.
    void initTables();

    // False makes the next show build the tables again.
    bool initialised = false;

public slots:
    void updateModel();
    void onChangeIduModeBtnStatus();

protected:
    IDUControl(QWidget *parent, Qt::WindowFlags flags);
    void showEvent(QShowEvent *event) override;

private:
    QTabWidget *m_tabs = nullptr;
};
