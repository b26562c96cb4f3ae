/*
 * Brings pending changes to the screen, either by flushing queued graphics or by a full
 * regeneration.
 */
#include "drawing/write_text.h"
#include "host/acapdoc.h"
#include "host/acedads.h"

void RefreshDrawing() {
  if (AcApDocManager* documents = acDocManagerPtr()) {
    if (AcApDocument* document = documents->curDocument()) {
      if (AcTransactionManager* transactions = document->transactionManager()) {
        transactions->queueForGraphicsFlush();
        transactions->flushGraphics();
      }
    }
  }
  // Runs even when there is no document to flush.
  acedUpdateDisplay();
}

void RegenerateDrawing() { acedCommand(RTSTR, "_regen", 0); }
