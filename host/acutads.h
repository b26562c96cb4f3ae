// Utility functions: result-buffer lists, command-line output, numbers as text.
#pragma once
#include "host/adsdef.h"

// Builds a result-buffer list from (type, value) pairs ended by 0; strings are copied.
resbuf* acutBuildList(int rtype, ...);
resbuf* acutNewRb(int rtype);
int acutRelRb(resbuf* list);

// printf-style output to the command line; the format and arguments are Windows-1251.
int acutPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Size of the buffer acdbRToS writes into, terminator included; longer results are cut.
constexpr int ACDB_RTOS_BUFSIZE = 512;

// A real as text in the drawing's linear units (unit -1: LUNITS) and precision (prec -1: LUPREC),
// honouring DIMZIN's suppression of trailing zeros.
int acdbRToS(ads_real value, int unit, int prec, char* result);
