// Per-command undo: before the first change of an object within a command its state is kept;
// undoing a command puts every kept state back, redoing puts the later states back.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "workbench/db/HeaderVars.h"
#include "workbench/db/LayerStates.h"

class AcDbStub;
class AcDbObject;

namespace wb::db {

class UndoLog {
public:
    void beginCommand(const std::string& name);
    void endCommand();

    // Called before an object changes (also before it is erased or un-erased).
    void recordChange(AcDbStub* stub);
    // Called when a new object becomes resident.
    void recordAppend(AcDbStub* stub);
    // Called before the layers' states or the header variables change.
    void recordLayers(LayerStates& layers);
    void recordHeader(HeaderVars& header);

    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    std::string undo();  // name of the command undone, empty when nothing was
    std::string redo();

private:
    struct Saved {
        AcDbStub* stub;
        std::unique_ptr<AcDbObject> state;
        bool erased;
    };
    struct Group {
        std::string name;
        std::vector<Saved> saved;
        LayerStates* layersOf = nullptr;
        LayerStates layers;
        HeaderVars* headerOf = nullptr;
        HeaderVars header;

        bool empty() const { return saved.empty() && !layersOf && !headerOf; }
    };
    static void swapState(Group& group);

    std::vector<Group> m_done;
    std::vector<Group> m_undone;
    Group m_current;
    int m_depth = 0;
};

}  // namespace wb::db
