#pragma once
// The displacement from one text line to the next, as the two offset boxes show and edit it.

#include <string>
#include <string_view>

// "%f" cut so that one digit follows the decimal point: 2.97 gives "2.9", -4.27857 "-4.2".
std::string FormatOffset(double value);

// The box text after the reverse button: a positive value turns negative, any other value
// becomes its absolute value (an empty box gives "0.0").
std::string ReversedOffsetText(std::string_view boxText);

// The box text for a displacement measured between two picked points: empty for 0.
std::string MeasuredOffsetText(double value);
