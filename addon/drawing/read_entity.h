#pragma once
// Copying an opened entity's text and properties into the text in hand.

#include "host/dbents.h"

// A TEXT, ATTDEF or ATTRIB: the text string, or the tag of a free attribute definition. Sets
// the obliquing angle of the text's style record to the text's own, so the panel's fallback to
// the style's angle gives the text's angle back.
void ReadSingleLineText(const AcDbText& text, bool freeAttributeDefinition);
void ReadMText(const AcDbMText& mtext);
void ReadDimensionText(const AcDbDimension& dimension);

// The anchor the panel keeps fixed for a TEXT of that justification.
AcGePoint3d TextAnchor(const AcDbText& text);

// A free attribute definition shows its tag; one inside a block reference (a constant attribute)
// its text string.
bool IsFreeAttributeDefinition(const char* className, bool nested);
