/*
 * Translates messages of the editor that arrive as finished English text, with their values
 * already filled in. A message is cut into lines, and each line is tried against expressions made
 * once from the table of English texts. The first match gives the source text to look up and the
 * values to carry over into the translation. A line that matches nothing, or whose text has no
 * translation, comes back unchanged. A new message therefore needs an entry in the table with
 * exactly the wording, spacing and punctuation it is printed with.
 */
#include "workbench/gui/HostTexts.h"

#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace wb::gui {
namespace {

// The editor's texts, a value in place of each %N. A prompt that runs over two lines is two
// texts.
const char* const TEXTS[] = {
    QT_TRANSLATE_NOOP("HostTexts", "Command: "),
    QT_TRANSLATE_NOOP("HostTexts", "Command: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Unknown command \"%1\".  Press F1 for help."),
    QT_TRANSLATE_NOOP("HostTexts", "*Cancel*"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify first point: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify next point or [Undo]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify next point or [Close/Undo]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "All segments already undone."),
    QT_TRANSLATE_NOOP("HostTexts", "Select objects: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "%1 found"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify opposite corner: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify base point: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify second point or <use first point as displacement>: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Current text style:  \"%1\"  Text height:  %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify start point of text or [Style]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify height <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify height of text <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify rotation angle of text <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter text: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Cannot find text style \"%1\"."),
    QT_TRANSLATE_NOOP("HostTexts", "Specify corner of window, enter a scale factor (nX or nXP), or"),
    QT_TRANSLATE_NOOP("HostTexts", "[All/Center/Extents/Previous/Window] <real time>: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify first corner: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify center point: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter magnification or height <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "No previous view saved."),
    QT_TRANSLATE_NOOP("HostTexts", "Regenerating model."),
    QT_TRANSLATE_NOOP("HostTexts", "Regenerating layout."),
    QT_TRANSLATE_NOOP("HostTexts", "Invalid point."),
    QT_TRANSLATE_NOOP("HostTexts", "Requires a point."),
    QT_TRANSLATE_NOOP("HostTexts", "Requires numeric value."),
    QT_TRANSLATE_NOOP("HostTexts", "Requires a positive number."),
    QT_TRANSLATE_NOOP("HostTexts", "Value must be positive and nonzero."),
    QT_TRANSLATE_NOOP("HostTexts", "Invalid option keyword."),
    QT_TRANSLATE_NOOP("HostTexts", "Point or option keyword required."),
    QT_TRANSLATE_NOOP("HostTexts", "Specify new origin point <0,0,0>: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter an option [Origin/World] <World>: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter new value for %1 <%2>: %3"),
    QT_TRANSLATE_NOOP("HostTexts", "Unknown variable name."),
    QT_TRANSLATE_NOOP("HostTexts", "Nothing to redo"),
    QT_TRANSLATE_NOOP("HostTexts", "Everything has been undone"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter style name <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter name of text style <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify font file <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify width factor <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "\"%1\" is now the current text style."),
    QT_TRANSLATE_NOOP("HostTexts", "Enter an option [?/ON/OFF/LOck/Unlock]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Cannot find layer \"%1\"."),
    QT_TRANSLATE_NOOP("HostTexts", "<Ortho on>"),
    QT_TRANSLATE_NOOP("HostTexts", "<Ortho off>"),
    QT_TRANSLATE_NOOP("HostTexts", "** STRETCH **"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify stretch point or [eXit]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "No grip is selected."),
    QT_TRANSLATE_NOOP("HostTexts", "Not changed: %1 (the point would leave no sound shape)."),
    QT_TRANSLATE_NOOP("HostTexts", "<Osnap on>"),
    QT_TRANSLATE_NOOP("HostTexts", "<Osnap off>"),
    QT_TRANSLATE_NOOP("HostTexts", "Model space is empty; layouts: %1."),
    QT_TRANSLATE_NOOP("HostTexts", "Model space is empty; blocks: %1."),
    QT_TRANSLATE_NOOP("HostTexts", "*Invalid selection*"),
    QT_TRANSLATE_NOOP("HostTexts", "Expects a point or Last"),
    QT_TRANSLATE_NOOP("HostTexts", "Expects a point or Last/ALL"),
    QT_TRANSLATE_NOOP("HostTexts", "%1 found, %2 duplicate, %3 total"),
    QT_TRANSLATE_NOOP("HostTexts", "%1 found, %2 duplicates, %3 total"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify a point: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Requires numeric distance or second point."),
    QT_TRANSLATE_NOOP("HostTexts", "Requires valid numeric angle or second point."),
    QT_TRANSLATE_NOOP("HostTexts", "Value must be positive or zero."),
    QT_TRANSLATE_NOOP("HostTexts", "Requires an integer value."),
    QT_TRANSLATE_NOOP("HostTexts", "Requires an integer between %1 and %2."),
    QT_TRANSLATE_NOOP("HostTexts", "Invalid value."),
    QT_TRANSLATE_NOOP("HostTexts", "Wrong type of value for %1."),
    QT_TRANSLATE_NOOP("HostTexts", "%1 = %2 (read only)"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify center point for circle or [3P/2P]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify radius of circle or [Diameter]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify diameter of circle: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify first end point of circle's diameter: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify second end point of circle's diameter: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify first point on circle: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify second point on circle: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify third point on circle: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "The two end points must differ."),
    QT_TRANSLATE_NOOP("HostTexts", "The three points lie on one line: no circle passes through them."),
    QT_TRANSLATE_NOOP("HostTexts", "Specify start point of arc or [Center]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify second point of arc or [Center]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify center point of arc: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify start point of arc: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify end point of arc: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "The start point lies on the center: no arc."),
    QT_TRANSLATE_NOOP("HostTexts", "The three points lie on one line: no arc passes through them."),
    QT_TRANSLATE_NOOP("HostTexts", "Specify first corner point or [Width]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify other corner point or [Dimensions]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify line width for rectangles <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify length for rectangles <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify width for rectangles <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "The corners must differ in both directions."),
    QT_TRANSLATE_NOOP("HostTexts", "Current settings:  Copy mode = Multiple"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify base point or [Displacement] <Displacement>: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify displacement: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify second point or [Exit/Undo] <Exit>: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Current positive angle in UCS:  ANGDIR=counterclockwise  ANGBASE=0"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify rotation angle or [Copy] <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Rotating a copy of the selected objects."),
    QT_TRANSLATE_NOOP("HostTexts", "Specify scale factor or [Copy]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Scaling a copy of the selected objects."),
    QT_TRANSLATE_NOOP("HostTexts", "Specify first point of mirror line: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify second point of mirror line: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "The mirror line needs two different points."),
    QT_TRANSLATE_NOOP("HostTexts", "Erase source objects? [Yes/No] <N>: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Invalid style name \"%1\"."),
    QT_TRANSLATE_NOOP("HostTexts", "The text style \"%1\" could not be written."),
    QT_TRANSLATE_NOOP("HostTexts", "Font file \"%1\" not found; its texts are drawn with the fallback font."),
    QT_TRANSLATE_NOOP("HostTexts", "Enter an option [?/Make/Set/New/ON/OFF/Color/Ltype/Freeze/Thaw/LOck/Unlock]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter name for new layer (becomes the current layer) <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter layer name to make current: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter name list for new layer(s): %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter color name or number (1-255): %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Requires an integer between 1 and 255 or a color name."),
    QT_TRANSLATE_NOOP("HostTexts", "Enter name list of layer(s) for color %1 <%2>: %3"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter a loaded linetype name or [?] <Continuous>: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Linetype %1 not found.  Use the LINETYPE command to load it."),
    QT_TRANSLATE_NOOP("HostTexts", "Loaded linetypes:"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter name list of layer(s) for linetype \"%1\" <%2>: %3"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter name list of layer(s) to freeze: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter name list of layer(s) to thaw: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter name list of layer(s) to turn on: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter name list of layer(s) to turn off: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter name list of layer(s) to lock: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter name list of layer(s) to unlock: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Cannot freeze layer \"%1\".  It is the CURRENT layer."),
    QT_TRANSLATE_NOOP("HostTexts", "Cannot set current layer to a frozen layer."),
    QT_TRANSLATE_NOOP("HostTexts", "Invalid layer name."),
    QT_TRANSLATE_NOOP("HostTexts", "Current layer:  \"%1\""),
    QT_TRANSLATE_NOOP("HostTexts", "Enter the module to load: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter the module to unload: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Cannot find module \"%1\" in the data folder or the support folders; a module elsewhere is loaded by its absolute path."),
    QT_TRANSLATE_NOOP("HostTexts", "Cannot find module \"%1\"."),
    QT_TRANSLATE_NOOP("HostTexts", "Module \"%1\" is already loaded."),
    QT_TRANSLATE_NOOP("HostTexts", "Cannot load module \"%1\": %2."),
    QT_TRANSLATE_NOOP("HostTexts", "Module \"%1\" is not a host module: it lacks acrxGetApiVersion or acrxEntryPoint."),
    QT_TRANSLATE_NOOP("HostTexts", "Module \"%1\" was built for host interface %2; this host has %3."),
    QT_TRANSLATE_NOOP("HostTexts", "Module \"%1\" failed to initialise."),
    QT_TRANSLATE_NOOP("HostTexts", "Module \"%1\" is not loaded."),
    QT_TRANSLATE_NOOP("HostTexts", "Module \"%1\" is locked and cannot be unloaded."),
    QT_TRANSLATE_NOOP("HostTexts", "Module \"%1\" is running and cannot be unloaded now."),
    QT_TRANSLATE_NOOP("HostTexts", "Error in %1: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Font not found: %1, drawn with %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Fonts not found: %1, drawn with %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Current osnap modes: none"),
    QT_TRANSLATE_NOOP("HostTexts", "Current osnap modes: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter list of object snap modes: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Unknown object snap mode. Use ENDpoint, MIDpoint, CENter, NODe, QUAdrant, INTersection, INSertion, PERpendicular, NEArest or NONe, separated by commas."),
    QT_TRANSLATE_NOOP("HostTexts", "No %1 found for specified point."),
    QT_TRANSLATE_NOOP("HostTexts", "Point required."),
    QT_TRANSLATE_NOOP("HostTexts", "of %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify start point: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Current line-width is %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify next point or [Arc/Close/Halfwidth/Length/Undo/Width]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify next point or [Arc/Halfwidth/Length/Undo/Width]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify endpoint of arc or [Angle/CLose/Direction/Halfwidth/Line/Second pt/Undo/Width]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify endpoint of arc or [Angle/Direction/Halfwidth/Line/Second pt/Undo/Width]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify endpoint of arc: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify endpoint of the arc: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify second point on arc: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify included angle: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify length of line: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify the tangent direction for the start point of arc: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify starting width <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify ending width <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify starting half-width <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify ending half-width <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "The end point lies behind the start on its tangent: no arc joins them."),
    QT_TRANSLATE_NOOP("HostTexts", "The included angle must lie between -360 and 360 degrees, not 0."),
    QT_TRANSLATE_NOOP("HostTexts", "Enter property to change [Color/LAyer/LType/LWeight]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter new color <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter new color: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter new layer name <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter new layer name: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter new linetype name <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter new linetype name: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter new lineweight <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter new lineweight: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Requires an integer between 1 and 255, BYLAYER, BYBLOCK or a color name."),
    QT_TRANSLATE_NOOP("HostTexts", "Requires ByLayer, ByBlock, Default or a lineweight from 0 to 2.11 mm."),
    QT_TRANSLATE_NOOP("HostTexts", "%1 could not be changed."),
    QT_TRANSLATE_NOOP("HostTexts", "Current active settings:  Color Layer Ltype Lineweight Text"),
    QT_TRANSLATE_NOOP("HostTexts", "Select source object: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Select destination object(s): %1"),
    QT_TRANSLATE_NOOP("HostTexts", "%1 was not able to be exploded."),
    QT_TRANSLATE_NOOP("HostTexts", "%1 were not able to be exploded."),
    QT_TRANSLATE_NOOP("HostTexts", "%1 block reference not exploded: %2 in the block cannot follow its scales."),
    QT_TRANSLATE_NOOP("HostTexts", "%1 block references not exploded: %2 in the block cannot follow its scales."),
    QT_TRANSLATE_NOOP("HostTexts", "Current settings: Erase source=No"),
    QT_TRANSLATE_NOOP("HostTexts", "Current settings: Erase source=Yes"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify offset distance or [Through/Erase] <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Erase source object after offsetting? [Yes/No] <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Select object to offset or [Exit/Undo] <Exit>: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify point on side to offset or [Exit/Undo] <Exit>: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify through point or [Exit/Undo] <Exit>: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify second point: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Requires numeric distance, two points, or option keyword."),
    QT_TRANSLATE_NOOP("HostTexts", "Cannot offset that object."),
    QT_TRANSLATE_NOOP("HostTexts", "Cannot offset that object at that distance."),
    QT_TRANSLATE_NOOP("HostTexts", "Current settings: Projection=UCS, Edge=None"),
    QT_TRANSLATE_NOOP("HostTexts", "Select cutting edges ..."),
    QT_TRANSLATE_NOOP("HostTexts", "Select boundary edges ..."),
    QT_TRANSLATE_NOOP("HostTexts", "Select objects or <select all>: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Select objects to erase: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Select object to trim or [eRase/Undo]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Select object to extend or [Undo]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Cannot trim this object."),
    QT_TRANSLATE_NOOP("HostTexts", "Cannot extend this object."),
    QT_TRANSLATE_NOOP("HostTexts", "Object does not intersect an edge."),
    QT_TRANSLATE_NOOP("HostTexts", "No edge in that direction."),
    QT_TRANSLATE_NOOP("HostTexts", "Command has been completely undone."),
    QT_TRANSLATE_NOOP("HostTexts", "Nothing to undo."),
    QT_TRANSLATE_NOOP("HostTexts", "No object found there."),
    QT_TRANSLATE_NOOP("HostTexts", "Current settings: Mode = TRIM, Radius = %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Select first object or [Radius]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Select second object: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify fillet radius <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Cannot fillet an object with itself."),
    QT_TRANSLATE_NOOP("HostTexts", "Only lines can be filleted."),
    QT_TRANSLATE_NOOP("HostTexts", "Lines are parallel."),
    QT_TRANSLATE_NOOP("HostTexts", "Radius is too large."),
    QT_TRANSLATE_NOOP("HostTexts", "The lines meet at their picked ends: no arc fits."),
    QT_TRANSLATE_NOOP("HostTexts", "%1 unloaded."),
};

// One text of the table in its two roles: the expression recognises a printed line, and the source
// is the key its translation is looked up by. Both come from the same literal, so they cannot
// drift apart.
struct Pattern {
    // Points at a string literal of TEXTS, which lives as long as the program, so nothing is
    // copied or freed. It has to stay the unaltered literal, markers included, because the
    // translation is filed under that exact text.
    const char* source;
    // Has one capturing group for each marker of the source, in the order in which the markers
    // stand there.
    QRegularExpression match;
};

// Each text as an expression: the words exactly, any value in place of each %N.
const std::vector<Pattern>& patterns()
{
    // Built at the first call and kept until the program ends; C++ initialises a static local
    // once, even when several threads get here together. The expressions hold the English wording
    // only, and the translation is looked up at each match, so a change of language needs no
    // rebuilding. The vector keeps the order of TEXTS, which decides when more than one text fits
    // a line.
    static const std::vector<Pattern> all = [] {
        std::vector<Pattern> out;
        // A marker is a percent sign and one digit, so %10 would be read as %1 followed by a plain
        // 0. The digit itself is not looked at: groups are numbered by where the markers stand.
        // Texts in the table must therefore use %1, %2, %3 from left to right; only a translation
        // may put them in another order.
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        for (const char* source : TEXTS) {
            const QString text = QString::fromUtf8(source);
            QString expression = QStringLiteral("^");
            qsizetype at = 0;
            // Copies the words between markers and puts a group in place of each marker. In
            // "Specify height <%1>: %2" the first marker covers positions 16 and 17, so the 16
            // characters before it are copied and at becomes 18. The second starts at 21, so the
            // three characters ">: " follow, and at becomes 23, the length of the text.
            for (auto m = placeholder.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch found = m.next();
                // The words are escaped because many prompts hold characters with a meaning in
                // expressions: unescaped, "[Undo]" would match just one of its letters, and "(nX
                // or nXP)" would add a group and shift the numbers of the values. The group takes
                // as little as it can, so a value ends at the first place where the rest of the
                // text fits: "Error in A: B: C" gives "A" and "B: C". It may also be empty, as in
                // a prompt that has not been answered yet.
                expression += QRegularExpression::escape(text.mid(at, found.capturedStart() - at)) + QStringLiteral("(.*?)");
                // Moves past the marker, so that its percent sign and digit do not end up among
                // the literal words of the next piece.
                at = found.capturedEnd();
            }
            // Adds the words after the last marker, or the whole text when it has none. The end
            // anchor is what makes a last value complete: without it the group in "Enter text: %1"
            // would stop at once and capture nothing, and a text would also match longer lines
            // that merely begin with it.
            expression += QRegularExpression::escape(text.mid(at)) + QStringLiteral("$");
            out.push_back({source, QRegularExpression(expression)});
        }
        return out;
    }();
    return all;
}

// Finds the table entry a line was printed from, takes the values out of the line and sets them
// into the translation of that entry. The line must not hold a line break, which translate sees to
// by splitting first. The values themselves stay as printed: a layer name or a number is not
// translated.
QString translateLine(const QString& line)
{
    // Blank lines separate messages and match no text of the table, so they need not be run
    // through all the expressions.
    if (line.isEmpty())
        return line;
    // The first match wins, so the order in TEXTS matters where two texts fit one line. "Current
    // osnap modes: none" stands before "Current osnap modes: %1"; the other way round, "none"
    // would be taken for a value and stay English. Likewise the bare "Command: " comes before the
    // one with a value, which also matches it with an empty value.
    for (const Pattern& p : patterns()) {
        // The whole line has to fit, up to the spaces: "Specify height <2.5000>: " matches with
        // the values "2.5000" and an empty one, but without its last space it does not match.
        const QRegularExpressionMatch found = p.match.match(line);
        if (!found.hasMatch())
            continue;
        // Looked up by a variable, which Qt's lupdate cannot collect from this call; the
        // QT_TRANSLATE_NOOP marks in the table are what bring the texts into the translation
        // files. The context named there has to be the one this tr searches.
        QString translated = HostTexts::tr(p.source);
        // Qt hands back the source when it has no translation. The line already is that text with
        // its values in place, so it can be returned as it stands. The search ends here too: later
        // texts that might fit are not tried.
        if (translated == QString::fromUtf8(p.source))
            return line;
        // All values at once: a value that holds "%1" itself is not substituted again.
        switch (found.lastCapturedIndex()) {
        // Every group takes part in a match, even with an empty value, so the last index equals
        // the number of markers: 0 for "*Cancel*", 1 for "3 found", 3 for "1 found, 1 duplicate, 2
        // total".
        case 0: return translated;
        case 1: return translated.arg(found.captured(1));
        // With several arguments, arg gives the first value to the lowest numbered marker, the
        // second to the next, wherever they stand. A translation may thus move its markers, but it
        // has to keep all of them: if it dropped %1, the first value would land in %2.
        case 2: return translated.arg(found.captured(1), found.captured(2));
        // Three values are the most a text of the table has, as in "Enter new value for %1 <%2>:
        // %3". A text with a fourth marker would need a case of its own, or its last value would
        // be lost.
        default: return translated.arg(found.captured(1), found.captured(2), found.captured(3));
        }
    }
    // Reached by whatever the table does not know, such as the output of a loaded module: it is
    // shown as written.
    return line;
}

}  // namespace

// Works line by line because a single output may hold several messages, and a prompt of two lines
// has an entry for each. One line can thus be translated while its neighbour stays as it is.
QString HostTexts::translate(const QString& text)
{
    // Empty parts are kept, so "2 found\n\nCommand: " gives three lines, the middle one blank, and
    // an empty text gives one empty line.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = translateLine(line);
    // Puts back the same breaks that split took out, so the number of lines and a break at the
    // start or end of the text are preserved.
    return lines.join(QLatin1Char('\n'));
}

}  // namespace wb::gui
