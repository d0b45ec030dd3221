#pragma once

#include <QDialog>
#include <QString>

// Stand-in for the system-configuration dialog until the configuration tool lands: an empty dialog with
// the slots the shell connects. One dialog per process; instance() makes the desktop variant, and the
// destructor forgets it so the next instance() makes a new one.
class SystemConfigurationBase : public QDialog
{
    Q_OBJECT

public:
    static SystemConfigurationBase *instance(QWidget *parent = nullptr);
    ~SystemConfigurationBase() override;

    // The answers handed in so far, oldest first (0 time-out, 1 continue, 2 finish, 3 finish with failures).
    QList<int> configResults() const { return m_configResults; }

public slots:
    void onUpdateConfigData(int result);
    void onUpdateIduCentralAddressValue(int unit, QString value);

protected:
    explicit SystemConfigurationBase(QWidget *parent = nullptr);

private:
    QList<int> m_configResults;
};
