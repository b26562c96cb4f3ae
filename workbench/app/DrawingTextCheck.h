// The words of one drawing's texts that no dictionary knows or that were typed with the other
// keyboard layout: TEXT, MTEXT, ATTRIB and ATTDEF strings and dimension overrides, in model and
// paper space and in block definitions (not in the blocks that draw dimensions, whose text is
// the dimension's own). With fixing, the words of the other layout are converted and the drawing
// saved losslessly: only the entities that held them change, and the previous file is kept as
// the backup, as for every save.
#pragma once
#include <string>
#include <vector>

namespace spelling {
class WordCheck;
}

namespace wb::app {

struct TextFinding {
    std::string handle;
    std::string layer;
    std::string position;  // the entity's insertion point, "x,y"
    std::string word;      // UTF-8
    bool wrongLayout = false;
    std::string suggestion;  // the conversion, else the dictionaries' first suggestion
};

struct DrawingCheck {
    std::vector<TextFinding> findings;
    std::string error;  // why the drawing could not be read or saved, naming it
    int fixedEntities = 0;
};

DrawingCheck checkDrawingText(const std::string& path, spelling::WordCheck& check, bool fixLayout);

}  // namespace wb::app
