#pragma once

// Names of the persisted option store: organisation "Ostrel", one store per group (the group is the
// application name of the QSettings object). Every reader and writer uses these, so a key can only
// be spelt one way.
namespace settings {
namespace store {

inline constexpr char Organization[] = "Ostrel";

namespace group {
inline constexpr char SaveData[] = "SaveData";
inline constexpr char UnitData[] = "UnitData";
inline constexpr char Connection[] = "Connection";
// The spelling is what existing installations have on disk.
inline constexpr char FirstRun[] = "FristRun";
} // namespace group

namespace key {
// "SaveData"
inline constexpr char SaveDirectory[] = "saveDirectory";
inline constexpr char SaveOptionTime[] = "saveOptionTime";
inline constexpr char SaveOptionPeriod[] = "saveOptionPeriod";
inline constexpr char SaveOptionIsAuto[] = "saveOptionIsAuto";
inline constexpr char SerialAutoSaveEnabled[] = "serialAutoSaveEnabled";
// "UnitData"
inline constexpr char UnitOptionTemperature[] = "unitOptionTemperature";
inline constexpr char UnitOptionPressure[] = "unitOptionPressure";
inline constexpr char UnitOptionCalory[] = "unitOptionCalory";
inline constexpr char UnitOptionFlux[] = "unitOptionFlux";
// "Connection"
inline constexpr char Comport[] = "comport";
inline constexpr char OduCount[] = "oducount";
inline constexpr char IduCount[] = "iducount";
inline constexpr char HruCount[] = "hrucount";
inline constexpr char Distributor[] = "distributor";
inline constexpr char Installer[] = "installer";
inline constexpr char Model[] = "model";
inline constexpr char SiteName[] = "sitename";
inline constexpr char OduProductGroup[] = "oduProductGroup";
inline constexpr char OduModelName[] = "oduModelName";
inline constexpr char DipSwitch[] = "dipSwitch";
// "FristRun"
inline constexpr char FirstRun[] = "firstRun";
} // namespace key

// When "oduProductGroup" or "oduModelName" is absent, readers fall back to the catalogue texts
// catalogue::family::KestraTolbin and catalogue::model::Kestra5.

} // namespace store
} // namespace settings
