// Rows of the ODU control view for the generation-5 outdoor unit.
#include "protocol/vrf/avex5protocolparser.h"

#include <QDebug>

#include "control/oducontrolgen5.h"
#include "control/oducontrolitem.h"

// Fills the control view with generation-5 rows, each tied to fields of the control model and to
// an enable flag; nothing is added unless both the model and the row list exist.
void Avex5ProtocolParser::initODUControlItemList()
{
    // The dynamic_cast gives null when the shared instance is a model of another generation, so
    // the method stops before any row is added.
    auto *model = dynamic_cast<ODUControlGen5 *>(ODUControlAbstract::instance());
    ODUControlItem *rows = oduControlItem();
    if (!model || !rows) {
        // Rows bound to another product's model would write into the wrong targets.
        qDebug() << "Avex5ProtocolParser::initODUControlItemList: no generation-5 control model";
        return;
    }
    ODUControlGen5 &m = *model;

    // The two compressor rows share compEnable, and each also passes a second target field
    // (comp1Freq2, comp2Freq2). Most pairs below likewise share one enable flag.
    rows->addControlItemWithRange(QStringLiteral("INV1"), 170, 0, 1, m.comp1Freq, &m.compEnable, true, m.comp1Freq2);
    rows->addControlItemWithRange(QStringLiteral("INV2"), 170, 0, 1, m.comp2Freq, &m.compEnable, true, m.comp2Freq2);
    rows->addControlItem(QStringLiteral("FAN1"), 1500, 10, m.fan1Speed, &m.fanEnable);
    rows->addControlItem(QStringLiteral("FAN2"), 1500, 10, m.fan2Speed, &m.fanEnable);
    // Rows are named by these strings later: linkCheckBoxes and replaceTviEevRow find rows by
    // name, so renaming a row here means changing those calls too.
    rows->addControlItem(QStringLiteral("EEV1"), 2500, 8, m.mainEev1, &m.mainEevEnable);
    rows->addControlItem(QStringLiteral("EEV2"), 2500, 8, m.mainEev2, &m.mainEevEnable);
    // SC EEV and TVI EEV each have their own enable flag and are not linked to another row.
    rows->addControlItem(QStringLiteral("SC EEV"), 700, 8, m.scEev, &m.scEevEnable);
    rows->addControlItem(QStringLiteral("TVI EEV"), 700, 8, m.tviEev, &m.tviEevEnable);
    rows->addControlItem(QStringLiteral("VI EEV1"), 2500, 8, m.viEev1, &m.viEevEnable);
    rows->addControlItem(QStringLiteral("VI EEV2"), 2500, 8, m.viEev2, &m.viEevEnable);

    rows->addValveControlItem(QStringLiteral("Active oil1"), m.activeOil1, &m.activeOilEnable);
    rows->addValveControlItem(QStringLiteral("Active oil2"), m.activeOil2, &m.activeOilEnable);
    rows->addValveControlItem(QStringLiteral("Receiver in"), m.receiverIn, &m.receiverEnable);
    rows->addValveControlItem(QStringLiteral("Receiver out"), m.receiverOut, &m.receiverEnable);
    rows->addValveControlItem(QStringLiteral("Accum oil"), m.accumOil, &m.accumOilEnable);
    rows->addValveControlItem(QStringLiteral("Suction VI"), m.suctionVi, &m.suctionViEnable);
    rows->addValveControlItem(QStringLiteral("Heater1"), m.heater1, &m.heaterEnable);
    rows->addValveControlItem(QStringLiteral("Heater2"), m.heater2, &m.heaterEnable);
    rows->addValveControlItem(QStringLiteral("HEX upper"), m.hexUpper, &m.hexEnable);
    rows->addValveControlItem(QStringLiteral("HEX lower"), m.hexLower, &m.hexEnable);
    rows->addValveControlItem(QStringLiteral("Active path1"), m.activePath1, &m.activePathEnable);
    rows->addValveControlItem(QStringLiteral("Active path2"), m.activePath2, &m.activePathEnable);
    // Oil BA, Accum oil and Suction VI have no partner row, so they do not appear in the
    // linkCheckBoxes calls below.
    rows->addValveControlItem(QStringLiteral("Oil BA"), m.oilBalance, &m.oilBalanceEnable);
    rows->addValveControlItem(QStringLiteral("4Way1"), m.fourWay1, &m.fourWayEnable);
    rows->addValveControlItem(QStringLiteral("4Way2"), m.fourWay2, &m.fourWayEnable);

    // Each auto row takes the target fields of both units, the same fields the INV1/INV2 and
    // FAN1/FAN2 rows use.
    rows->addAutoControlItem(QStringLiteral("INV"), 300, 2, {m.comp1Freq, m.comp2Freq});
    rows->addAutoControlItem(QStringLiteral("FAN"), 300, 2, {m.fan1Speed, m.fan2Speed});

    // Linking goes by row name, so these calls come after all the add calls that create those
    // rows.
    rows->linkCheckBoxes({QStringLiteral("INV1"), QStringLiteral("INV2")});
    rows->linkCheckBoxes({QStringLiteral("FAN1"), QStringLiteral("FAN2")});
    rows->linkCheckBoxes({QStringLiteral("EEV1"), QStringLiteral("EEV2")});
    rows->linkCheckBoxes({QStringLiteral("VI EEV1"), QStringLiteral("VI EEV2")});
    rows->linkCheckBoxes({QStringLiteral("Active oil1"), QStringLiteral("Active oil2")});
    rows->linkCheckBoxes({QStringLiteral("Receiver in"), QStringLiteral("Receiver out")});
    rows->linkCheckBoxes({QStringLiteral("Heater1"), QStringLiteral("Heater2")});
    rows->linkCheckBoxes({QStringLiteral("HEX upper"), QStringLiteral("HEX lower")});
    rows->linkCheckBoxes({QStringLiteral("Active path1"), QStringLiteral("Active path2")});
    rows->linkCheckBoxes({QStringLiteral("4Way1"), QStringLiteral("4Way2")});

    // The view is refreshed once, after every row and link is in place.
    rows->refreshView();
}

// Replaces the row named "TVI EEV" with one named "LB EEV". The new row keeps the same tviEev
// targets and tviEevEnable flag, but its max drops from 700 to 1950's row limit of 1950.
void Avex5ProtocolParser::replaceTviEevRow()
{
    auto *model = dynamic_cast<ODUControlGen5 *>(ODUControlAbstract::instance());
    ODUControlItem *rows = oduControlItem();
    // Unlike initODUControlItemList, a missing model or row list returns without a log line.
    if (!model || !rows)
        return;
    ControlItem row;
    row.name = QStringLiteral("LB EEV");
    row.max = 1950;
    row.step = 8;
    row.targets = model->tviEev;
    row.enable = &model->tviEevEnable;
    // The lookup uses the name set in initODUControlItemList, so that row must have been added
    // before this call.
    rows->replaceControlItem(QStringLiteral("TVI EEV"), row);
}
