// Object snaps: the point of the drawing that a point prompt takes instead of the one given,
// found on the objects under the aperture (APERTURE pixels around the cursor): the nearer end
// or the middle of a line, arc or polyline side, the centre or a quadrant of a circle, arc or
// ellipse, a POINT, where curves meet, the insertion point of a text or block reference, the
// foot of the perpendicular from the base point, the nearest point. Modes are OSMODE's bits;
// running snaps hold while bit 16384 (F3) is clear, a mode typed at a prompt holds for one point.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/dbid.h"
#include "workbench/editor/View.h"

namespace wb::db {
class DatabaseImpl;
}

namespace wb::editor {

namespace snap {
constexpr int END = 1;
constexpr int MID = 2;
constexpr int CEN = 4;
constexpr int NOD = 8;
constexpr int QUA = 16;
constexpr int INT = 32;
constexpr int INS = 64;
constexpr int PER = 128;
constexpr int NEA = 512;
constexpr int ALL = END | MID | CEN | NOD | QUA | INT | INS | PER | NEA;
// OSMODE's bit that suspends the running snaps without forgetting them.
constexpr int SUSPENDED = 16384;
}  // namespace snap

// A mode's name as the command line and the window's tooltip show it ("Endpoint").
std::string snapModeName(int mode);
// The modes by name, as OSNAP lists them: "Endpoint,Center", or "none".
std::string snapModeNames(int modes);
// Modes typed by name: "end", "mid,int", "endpoint" (three letters or more of each name);
// "non" or "none" is no mode (0). None when the text names no mode.
std::optional<int> parseSnapModes(std::string_view text);

struct Snap {
    Vec2 at;   // world
    int mode;  // one of the bits
};

struct SnapQuery {
    Vec2 cursor;                // world
    double aperture = 0.0;      // drawing units
    int modes = 0;
    std::optional<Vec2> from;   // the base point, for perpendiculars
};

// The snap nearest the cursor among the objects under the aperture (a nearest point only when
// no other mode finds one). `among`: only these entities of the space (those near the cursor,
// as the window's index knows them); else all.
std::optional<Snap> findSnap(const db::DatabaseImpl& db, AcDbObjectId space, const SnapQuery& query,
                             const std::vector<AcDbObjectId>* among = nullptr);

}  // namespace wb::editor
