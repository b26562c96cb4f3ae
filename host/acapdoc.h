// The document manager: the current document, its graphics flush, and strings queued for its
// command line (run after the current callback returns).
#pragma once
#include "host/acadstrc.h"

class AcDbDatabase;

class AcTransactionManager {
public:
    virtual ~AcTransactionManager() = default;
    virtual Acad::ErrorStatus queueForGraphicsFlush() = 0;
    virtual Acad::ErrorStatus flushGraphics() = 0;
};

class AcApDocument {
public:
    virtual ~AcApDocument() = default;
    virtual AcDbDatabase* database() const = 0;
    virtual AcTransactionManager* transactionManager() const = 0;
};

class AcApDocManager {
public:
    virtual ~AcApDocManager() = default;
    virtual AcApDocument* curDocument() const = 0;
    virtual Acad::ErrorStatus sendStringToExecute(AcApDocument* document, const char* text,
                                                  bool activate = true, bool wrapUpInactiveDoc = false,
                                                  bool echoString = true) = 0;
};

AcApDocManager* acDocManagerPtr();
