/*
 * Defines the two shared records, which start with their declared defaults.
 */
#include "drawing/current_text.h"

CurrentTextRecord CurrentText;
NextLineOffsetRecord NextLineOffset;
