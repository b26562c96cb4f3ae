/*
 * Defines the one rectangle shared process-wide, all zeros at start.
 */
#include "dialog/saved_dialog_rect.h"

SavedRect SavedDialogRect;
