#pragma once

#include <QWidget>

// Stand-in for the refrigerant-cycle page until the cycle view and its delegates land: an empty page with
// the operations the shell and the parser factory call. One object per process, parented by its first
// caller; creating it installs the parser factory's hook so a new parser hands the view its type.
class CycleView : public QWidget
{
    Q_OBJECT

public:
    static CycleView *instance(QWidget *parent = nullptr);
    // The view, or null when none was made yet or it was destroyed with its parent.
    static CycleView *existingInstance();

    // The protocol type last handed over by the parser factory; -1 before any.
    int protocolType() const { return m_protocolType; }
    void setProtocolType(int protocolType);
    void fillUnitCombos();

public slots:
    void onUpdate();
    void changeCycleViewType();

protected:
    explicit CycleView(QWidget *parent = nullptr);

private:
    int m_protocolType = -1;
};
