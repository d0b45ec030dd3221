// Header tables of the AI outdoor- and indoor-unit data, and the reply hook the outdoor parser calls.
#include "protocol/vrf/aicontrollerprotocolparser.h"

#include "model/headerdbhelper.h"

namespace {

struct AiHeaderRows
{
    int table;
    std::initializer_list<const char *> keys;
};

// Tables of the AI outdoor-unit dialog (system, pleasant, energy) and of the AI indoor-unit dialog
// (pleasant, energy), rows in display order.
const AiHeaderRows kAiHeaderRows[] = {
    {5034,
     {"ai_odu_comm", "ai_odu_controller_ver", "ai_odu_ipv4", "ai_odu_ipv6", "ai_odu_network_available",
      "ai_odu_app_status", "ai_odu_date_info"}},
    {5035, {"ai_odu_smart_care", "ai_odu_energy_logic"}},
    {5036,
     {"ai_odu_energy_usage_per_day", "ai_odu_energy_saving_per_day", "ai_odu_energy_usage_per_week",
      "ai_odu_energy_saving_per_week", "ai_odu_energy_usage_per_month", "ai_odu_energy_saving_per_month",
      "ai_odu_energy_usage_per_year", "ai_odu_energy_saving_per_year"}},
    {5037,
     {"ai_idu_smart_care_setting", "ai_idu_smart_care_oper", "ai_idu_comfort_zone", "ai_idu_additional_superheat",
      "ai_idu_pmv_temp_tgt", "ai_idu_pmv_temp_trc"}},
    {5038, {"ai_idu_instant_power_consumption"}},
};

} // namespace

void AIControllerProtocolParser::initHeaderInfo()
{
    HeaderDbHelper *headers = HeaderDbHelper::instance();
    for (const AiHeaderRows &rows : kAiHeaderRows) {
        for (const char *key : rows.keys)
            headers->addHeader(QString::fromLatin1(key), rows.table);
    }
}

bool AIControllerProtocolParser::parsingAiData(const QByteArray &frame)
{
    // The AI page decoders are not built yet: the reply is taken as answered, so monitoring goes on.
    Q_UNUSED(frame)
    return false;
}
