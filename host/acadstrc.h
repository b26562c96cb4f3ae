// Status values of the host's database functions (the host's own numbering).
#pragma once

namespace Acad {
// The values are written out because the numbering has gaps and must stay as it is. Success is 0,
// so a status used directly as a condition is true on failure.
enum ErrorStatus {
    eOk = 0,
    eNotImplementedYet = 1,
    eNotApplicable = 2,
    eInvalidInput = 3,
    eOutOfMemory = 6,
    eBufferTooSmall = 7,
    eInvalidOpenState = 8,
    eNullObjectPointer = 15,
    eNullObjectId = 16,
    eKeyNotFound = 22,
    eDuplicateKey = 23,
    eAlreadyInDb = 26,
    eInvalidAdsName = 31,
    eInvalidSymbolTableName = 32,
    eWrongObjectType = 34,
    eWrongDatabase = 35,
    eNotOpenForRead = 79,
    eNotOpenForWrite = 80,
    eWasOpenedForRead = 81,
    eWasOpenedForWrite = 82,
    eWasErased = 84,
    eDuplicateRecordName = 102,
    eOnLockedLayer = 111,
    eNoDatabase = 124,
};
}  // namespace Acad
