// The default trend-graph series.
#include "protocol/abstractprotocolparser.h"

#include "model/monitoringitemnames.h"
#include "protocol/graphitemregistry.h"

namespace {
// One row per series, grouped per chart, in drawing order.
struct SeriesRow
{
    // The chart name. Rows of one chart must be adjacent, because getGraphItemList starts a new
    // group whenever the name changes from the previous row.
    const char *group;
    int item; // position in MonitoringItemNames
    const char *caption;
    // Passed unchanged into each GraphItem.
    int valueKind;
    const char *color;
};

// Row order sets both the order of the charts and the drawing order of the series within each
// chart.
const SeriesRow kDefaultSeries[] = {
    {"Hz", MonitoringItemNames::highpress_trace, "High Pressure", 3, "#ff0000"},
    {"Hz", MonitoringItemNames::lowpress_trace, "Low Pressure", 3, "#0000ff"},
    {"Hz", MonitoringItemNames::inv1_trace, "INV1", 10, "#ff7e00"},
    {"Hz", MonitoringItemNames::inv2_trace, "INV2", 10, "#00c939"},
    {"Hz", MonitoringItemNames::fan1_trace, "FAN1", 9, "#720073"},
    {"Hz", MonitoringItemNames::fan2_trace, "FAN2", 9, "#fd2fff"},
    {"SH", MonitoringItemNames::sh_trace, "SH", 1, "#ff0000"},
    {"SH", MonitoringItemNames::main_eev, "EEV1", 8, "#720073"},
    {"SH", MonitoringItemNames::sub_eev, "EEV2", 8, "#fd2fff"},
    {"SH", MonitoringItemNames::inv1_discharge_temp, "INV1 dis. Temp", 1, "#ff7e00"},
    {"SH", MonitoringItemNames::inv2_discharge_temp, "INV2 dis. Temp", 1, "#0000ff"},
    {"SH", MonitoringItemNames::suction_temp, "Suction Temp", 1, "#00c939"},
    {"SC", MonitoringItemNames::scsh_trace, "SCSH", 1, "#720073"},
    {"SC", MonitoringItemNames::sc_trace, "SC", 1, "#0000ff"},
    {"SC", MonitoringItemNames::sc_eev, "SC EEV", 8, "#00c939"},
    {"SC", MonitoringItemNames::vi_eev1, "VI EEV1", 8, "#ff0000"},
    {"SC", MonitoringItemNames::vi_eev2, "VI EEV2", 8, "#ff7e00"},
    {"SC", MonitoringItemNames::suction_valve, "Suction V/V", 15, "#fd2fff"},
    {"IDU", MonitoringItemNames::idu_air_temp, "Air Temp", 1, "#ff7e00"},
    {"IDU", MonitoringItemNames::idu_pipe_in_temp, "Pipe IN Temp", 1, "#ff0000"},
    {"IDU", MonitoringItemNames::idu_pipe_out_temp, "Pipe OUT Temp", 1, "#0000ff"},
    {"IDU", MonitoringItemNames::idu_scsh, "SC/SH", 1, "#720073"},
    {"IDU", MonitoringItemNames::idu_eev, "EEV", 8, "#fd2fff"},
};
} // namespace

void AbstractProtocolParser::getGraphItemList()
{
    GraphItemRegistry *registry = GraphItemRegistry::instance();
    // The registry is rebuilt from scratch on each call, so earlier groups and items are dropped.
    registry->clear();
    GraphItemGroup *group = nullptr;
    for (const SeriesRow &row : kDefaultSeries) {
        const QString name = QString::fromLatin1(row.group);
        // Only the previous row's name is compared. A name that reappears after another group
        // would create a second group with that name.
        if (!group || group->name() != name)
            group = registry->addGroup(name);
        // The series key comes from mItemNames by item position. The last field is 0 for every
        // default series.
        group->addItem(GraphItem{mItemNames->key(row.item), QString::fromLatin1(row.caption), row.valueKind,
                                 QString::fromLatin1(row.color), 0});
    }
}
