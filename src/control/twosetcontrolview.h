#pragma once

#include <QWidget>

// Stand-in for the 2-set control view until the control dialogs land: an empty view that keeps only
// whether its table was built. One object per process, parented by its first caller.
class TwoSetControlView : public QWidget
{
    Q_OBJECT

public:
    static TwoSetControlView *instance(QWidget *parent = nullptr);

    // Builds the table for the current product.
    virtual void initTable();
    // Clears the table's contents, rows and initialised flag.
    void resetTable();
    bool isTableInitialised() const { return m_tableInitialised; }

public slots:
    void updateModel();

protected:
    explicit TwoSetControlView(QWidget *parent = nullptr);

private:
    bool m_tableInitialised = false;
};
