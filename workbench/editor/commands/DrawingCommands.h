// The basic drawing commands of the host, enough to make a drawing by hand: LINE, CIRCLE, ARC,
// POINT, RECTANG, PLINE, TEXT (single line), ERASE, MOVE, COPY, ROTATE, SCALE, MIRROR, EXPLODE,
// OFFSET, TRIM, EXTEND, FILLET, CHPROP, MATCHPROP, STYLE, LAYER, OSNAP and GRIP_STRETCH (a grip
// dragged).
// They work in the current space and the current UCS, answer from the command line like every
// other command, and each runs in its own undo group.
#pragma once

namespace wb::editor {

class Host;

void registerDrawingCommands(Host& host);

void lineCommand(Host& host);
void textCommand(Host& host);
void eraseCommand(Host& host);
void moveCommand(Host& host);
void copyCommand(Host& host);
void rotateCommand(Host& host);
void scaleCommand(Host& host);
void mirrorCommand(Host& host);
void circleCommand(Host& host);
void arcCommand(Host& host);
void pointCommand(Host& host);
void rectangCommand(Host& host);
void plineCommand(Host& host);
void explodeCommand(Host& host);
void offsetCommand(Host& host);
void trimCommand(Host& host);
void extendCommand(Host& host);
void filletCommand(Host& host);
void chpropCommand(Host& host);
void matchpropCommand(Host& host);
void styleCommand(Host& host);
void layerCommand(Host& host);
void osnapCommand(Host& host);
void gripStretchCommand(Host& host);

}  // namespace wb::editor
