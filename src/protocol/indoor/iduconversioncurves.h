#pragma once

// Constant thermistor curves shared by the indoor-unit and heat-recovery sub-parsers. Each sub-parser copies them
// into its own conversion tables at initialisation, so a code read from a frame is always a valid index.
namespace IduConversionCurves {

constexpr int kCodes = 256;

extern const double kAirTemp[kCodes];
extern const double kPipeTemp[kCodes];
extern const int kDischargeTemp[kCodes];
extern const double kSuctionTemp[kCodes];
extern const int kHeatsinkTemp[kCodes];
extern const double kCoarseAirTemp[kCodes];

// Pressure codes up to this one read 0 kPa; above it the sensor scale is linear.
constexpr int kPressureZeroCode = 25;
constexpr double kPressureOffset = 25.5;
constexpr double kPressureSpan = 229.5;
constexpr double kHighPressureFullScaleKpa = 7500.0;
constexpr double kLowPressureFullScaleKpa = 3000.0;

} // namespace IduConversionCurves
