#pragma once
// The editor reactor: on the one host release that needs it, a double click in the drawing
// starts the command on the object under the cursor.

#include "host/rxregistry.h"

class CZendryEditorReactor : public AcEditorReactor {
 public:
  void beginDoubleClick(const AcGePoint3d& clickPoint) override;
};
