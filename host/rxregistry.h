// Host objects reached through the system registry: the dynamic linker, the command stack and
// the editor with its reactors. Their class descriptors are found in the class dictionary.
#pragma once
#include "host/adesk.h"
#include "host/gept3d.h"
#include "host/rxobject.h"
#include "host/acadstrc.h"

class AcEdUIContext;
class AcEdCommand;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;  // the same type as the platform layer's module handle
using AcRxFunctionPtr = void (*)();

namespace ACRX_CMD {
constexpr Adesk::Int32 MODAL = 0;
constexpr Adesk::Int32 TRANSPARENT = 1;
constexpr Adesk::Int32 USEPICKSET = 2;
constexpr Adesk::Int32 REDRAW = 4;
}  // namespace ACRX_CMD

class AcRxDynamicLinker : public AcRxObject {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;
    virtual bool unlockApplication(void* appId) const = 0;
    virtual bool registerAppMDIAware(void* appId) const = 0;
};

class AcEdCommandStack : public AcRxObject {
public:
    AcRxClass* isA() const override;
    virtual Acad::ErrorStatus addCommand(const char* group, const char* globalName, const char* localName,
                                         Adesk::Int32 flags, AcRxFunctionPtr function,
                                         AcEdUIContext* context = nullptr, int fcode = -1,
                                         HINSTANCE resources = nullptr, AcEdCommand** command = nullptr) = 0;
    virtual Acad::ErrorStatus removeGroup(const char* group) = 0;
};

// Notifications of the editor; every one is empty unless a reactor overrides it.
class AcEditorReactor : public AcRxObject {
public:
    AcRxClass* isA() const override;
    virtual void beginDoubleClick(const AcGePoint3d& clickPoint);
    virtual void commandWillStart(const char* globalName);
    virtual void commandEnded(const char* globalName);
    virtual void commandCancelled(const char* globalName);
};

class AcEditor : public AcRxObject {
public:
    AcRxClass* isA() const override;
    virtual void addReactor(AcEditorReactor* reactor) = 0;
    virtual void removeReactor(AcEditorReactor* reactor) = 0;
};
