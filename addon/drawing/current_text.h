#pragma once
// The text in hand: the one record, shared by the command, the panel and the tools, of which
// entity is being edited and what its text and properties are. It lives from load to unload and
// is never reset between runs of the command, so a new text takes the properties of the last one.

#include <string>

#include "host/adsdef.h"
#include "host/gept3d.h"

struct CurrentTextRecord {
  AcGePoint3d alignmentPoint;
  // The point the panel keeps fixed: the insertion point of a left, aligned or fit text, the
  // alignment point of any other, the location of an MTEXT.
  AcGePoint3d position;
  double height = 0.0;
  double oblique = 0.0;   // radians
  double rotation = 0.0;  // radians
  double widthFactor = 0.0;
  ads_name entityName = {0, 0};
  // The innermost block reference or dimension of a nested pick.
  ads_name containerName = {0, 0};
  int horizontalMode = 0;  // 0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit
  std::string className;   // empty until the first read; empty counts as "AcDbText"
  std::string text;        // as it now stands in the entity
  std::string originalText;  // as read or created, before any edit
  std::string styleName;
  bool nested = false;
  bool inDimension = false;  // the dimension itself is in hand; its override is edited
};

// The displacement, in drawing units, from one text line to the next.
struct NextLineOffsetRecord {
  double x = 0.0;
  double y = 0.0;
};

extern CurrentTextRecord CurrentText;
extern NextLineOffsetRecord NextLineOffset;
