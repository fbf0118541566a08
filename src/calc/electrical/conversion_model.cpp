/*
 * Provides the unit and number conversions the Conversion page shows, each built from the checked
 * arithmetic helpers and the named factor constants.
 */
#include "calc/electrical/conversion_model.h"

#include <cmath>

#include "platform/unit_factors.h"
#include "platform/checked_math.h"

namespace cq::conversion {

namespace {
constexpr double kDecibelsPerDecade = 20;
}  // namespace

double FahrenheitToCelsius(double fahrenheit) {
  return Mul(Sub(fahrenheit, kFreezingFahrenheit), kCelsiusPerFahrenheit);
}

double CelsiusToFahrenheit(double celsius) { return Add(Mul(celsius, kFahrenheitPerCelsius), kFreezingFahrenheit); }

// Mils go through inches to millimetres, and micrometres reuse that millimetre result.
double MilsToMillimetres(double mils) { return CheckedInchesToMm(Mul(mils, kInchesPerMil)); }
double MilsToMicrometres(double mils) { return Mul(MilsToMillimetres(mils), kUmPerMm); }

double MillimetresToMicrometres(double mm) { return Mul(mm, kUmPerMm); }

// Voltage gain is 10 to the power of dB over 20, so 6 dB gives about 1.995.
double DecibelsToVoltageGain(double decibels) { return Pow(10, Div(decibels, kDecibelsPerDecade)); }
double DbmAfterGain(double dbm, double decibels) { return Add(dbm, decibels); }
double VoltsAfterGain(double volts, double voltageGain) { return Mul(volts, voltageGain); }

double ComplexMagnitude(double real, double imaginary) {
  return Sqrt(Add(Mul(real, real), Mul(imaginary, imaginary)));
}

// atan2 keeps the quadrant: real -1 with imaginary 0 gives 180 degrees rather than 0.
double ComplexAngleDegrees(double real, double imaginary) {
  return Mul(std::atan2(imaginary, real), kDegreesPerRadian);
}

// Both polar parts convert the angle from degrees first, so magnitude 2 at 90 degrees gives real
// about 0 and j 2.
double PolarToReal(double magnitude, double angleDegrees) {
  return Mul(std::cos(Mul(angleDegrees, kRadiansPerDegree)), magnitude);
}

double PolarToImaginary(double magnitude, double angleDegrees) {
  return Mul(std::sin(Mul(angleDegrees, kRadiansPerDegree)), magnitude);
}

double DegreesToRadians(double degrees) { return Mul(degrees, kRadiansPerDegree); }
double RadiansToDegrees(double radians) { return Mul(radians, kDegreesPerRadian); }

}  // namespace cq::conversion
