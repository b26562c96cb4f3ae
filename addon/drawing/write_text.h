#pragma once
// Writing the panel's state into the text in hand, by the entity's class, and making the change
// visible while the panel stays open. An entity that cannot be opened for write (a locked layer,
// erased meanwhile) is left alone.

#include <string>
#include <string_view>

#include "host/adsdef.h"
#include "host/dbid.h"

// What the panel holds besides CurrentText for one write.
struct PanelState {
  AcDbObjectId styleId;       // the style named in the style box
  std::string_view offsetX;   // the two next-line offset boxes, read back after each write
  std::string_view offsetY;
};

// Writes CurrentText.text and the properties of CurrentText (and the panel's style) into the
// entity in hand. A text inside a block reference regenerates the drawing, so that every
// reference to the block shows the change.
void ApplyStateToEntity(const PanelState& panel);

// Writes `text` as the entity's text and nothing else (Cancel's restore).
void WriteTextStringToEntity(const std::string& text);

// Erases the named entity when the panel's text is empty and it is a free-standing TEXT or MTEXT;
// CurrentText.text is emptied in every case.
bool EraseIfEmpty(const ads_name entity, std::string_view panelText);

// Flushes the graphics of the objects changed and repaints the drawing.
void RefreshDrawing();

// Regenerates the whole drawing.
void RegenerateDrawing();
