/*
 * Defines the two shared globals, which start empty and 0.
 */
#include "dialog/current_style_font.h"

std::string CurrentStyleFace;
int CurrentStyleCharset = 0;
