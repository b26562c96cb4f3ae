#pragma once
// How far one text line stands from the next when the offset boxes are empty, and the rotation
// of a line in whole degrees as the line sequencing tells horizontal from vertical text.

// Spacing per unit of text height: a line of height h is followed by the next one h × 1.711428
// away.
inline constexpr double LINE_SPACING_FACTOR = 1.711428;

// The rotation rounded to the nearest whole degree (radians × 180/π + 0.5, cut toward zero); a
// negative result has 360 added. So 359.6 degrees gives 360, and a negative rotation, which a
// drawing's text does not normally hold, comes out one degree high: -90 gives 271.
int RotationInWholeDegrees(double radians);
