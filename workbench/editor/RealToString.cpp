#include "workbench/editor/RealToString.h"

#include <cmath>
#include <cstdio>
#include <numeric>

namespace wb::editor {
namespace {

constexpr int SUPPRESS_LEADING_ZERO = 4;
constexpr int SUPPRESS_TRAILING_ZEROS = 8;

std::string fixed(double value, int precision)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", precision, value);
    return buffer;
}

void dropTrailingZeros(std::string& number)
{
    if (number.find('.') == std::string::npos)
        return;
    while (number.back() == '0')
        number.pop_back();
    if (number.back() == '.')
        number.pop_back();
}

void dropLeadingZero(std::string& number)
{
    const std::size_t digits = number[0] == '-' ? 1 : 0;
    if (number.compare(digits, 2, "0.") == 0)
        number.erase(digits, 1);
}

// A zero that printed with a sign ("-0.00") is written without one.
void dropSignOfZero(std::string& number)
{
    if (number[0] == '-' && number.find_first_not_of("-0.") == std::string::npos)
        number.erase(0, 1);
}

std::string decimal(double value, int precision, int dimzin)
{
    std::string s = fixed(value, precision);
    dropSignOfZero(s);
    if (dimzin & SUPPRESS_TRAILING_ZEROS)
        dropTrailingZeros(s);
    if (dimzin & SUPPRESS_LEADING_ZERO)
        dropLeadingZero(s);
    return s;
}

std::string scientific(double value, int precision, int dimzin)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*E", precision, value);
    std::string s = buffer;
    const std::size_t e = s.find('E');
    std::string mantissa = s.substr(0, e);
    dropSignOfZero(mantissa);
    if (dimzin & SUPPRESS_TRAILING_ZEROS)
        dropTrailingZeros(mantissa);
    return mantissa + s.substr(e);
}

struct FeetAndInches {
    bool negative;
    long long feet;
    double inches;
};

// Splits after rounding, so 11.99999 inches never shows as 12 inches.
FeetAndInches split(double value, double step)
{
    const double total = std::round(std::fabs(value) / step) * step;
    const long long feet = static_cast<long long>(std::floor(total / 12.0 + 1e-9));
    double inches = total - 12.0 * static_cast<double>(feet);
    if (inches < 0.0)
        inches = 0.0;
    return {value < 0.0 && total > 0.0, feet, inches};
}

std::string fraction(double inches, int precision)
{
    const long long denominator = 1LL << precision;
    const long long steps = std::llround(inches * static_cast<double>(denominator));
    const long long whole = steps / denominator;
    long long numerator = steps % denominator;
    std::string s;
    if (numerator == 0)
        return std::to_string(whole);
    const long long common = std::gcd(numerator, denominator);
    numerator /= common;
    if (whole != 0)
        s = std::to_string(whole) + " ";
    return s + std::to_string(numerator) + "/" + std::to_string(denominator / common);
}

std::string feetAndInches(double value, int precision, int dimzin, bool fractional)
{
    const double step = fractional ? 1.0 / static_cast<double>(1LL << precision) : std::pow(10.0, -precision);
    const FeetAndInches parts = split(value, step);
    std::string inches = fractional ? fraction(parts.inches, precision) : fixed(parts.inches, precision);
    if (!fractional && (dimzin & SUPPRESS_TRAILING_ZEROS))
        dropTrailingZeros(inches);
    const int zeros = dimzin & 3;
    const bool showZeroFeet = zeros == 1 || zeros == 2;
    const bool showZeroInches = zeros == 1 || zeros == 3;
    std::string s = parts.negative ? "-" : "";
    if (parts.feet == 0 && !showZeroFeet)
        return s + inches + "\"";
    s += std::to_string(parts.feet) + "'";
    if (parts.inches == 0.0 && !showZeroInches)
        return s;
    return s + "-" + inches + "\"";
}

}  // namespace

std::string formatReal(double value, int units, int precision, int dimzin)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    switch (units) {
    case 1: return scientific(value, precision, dimzin);
    case 3: return feetAndInches(value, precision, dimzin, false);
    case 4: return feetAndInches(value, precision, dimzin, true);
    case 5: {
        const double step = 1.0 / static_cast<double>(1LL << precision);
        const double rounded = std::round(std::fabs(value) / step) * step;
        return (value < 0.0 && rounded > 0.0 ? "-" : "") + fraction(rounded, precision);
    }
    default: return decimal(value, precision, dimzin);
    }
}

}  // namespace wb::editor
