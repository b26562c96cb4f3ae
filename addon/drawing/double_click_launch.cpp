/*
 * Holds the double-click flag, which is zero at load.
 */
#include "drawing/double_click_launch.h"

int DoubleClickLaunch = 0;
