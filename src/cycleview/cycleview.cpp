#include "cycleview/cycleview.h"

#include "protocol/protocolparserfactory.h"

#include <QPointer>

namespace {
QPointer<CycleView> gView;
}

CycleView::CycleView(QWidget *parent) : QWidget(parent) {}

CycleView *CycleView::instance(QWidget *parent)
{
    if (!gView) {
        gView = new CycleView(parent);
        // The core knows no widgets; the factory reaches the view through this hook, which does nothing
        // once the view is gone.
        ProtocolParserFactory::setCycleViewHook([](int type) {
            if (CycleView *view = CycleView::existingInstance())
                view->setProtocolType(type);
        });
    }
    return gView;
}

CycleView *CycleView::existingInstance()
{
    return gView;
}

void CycleView::setProtocolType(int protocolType)
{
    m_protocolType = protocolType;
}

void CycleView::fillUnitCombos() {}
void CycleView::onUpdate() {}
void CycleView::changeCycleViewType() {}
