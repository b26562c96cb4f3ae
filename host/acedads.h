// Editor functions: prompts, picks, selection sets, system variables, commands, files.
#pragma once
#include "host/acadstrc.h"
#include "host/adsdef.h"
#include "host/dbid.h"

class QWidget;

int acedGetPoint(const ads_point base, const char* prompt, ads_point result);
int acedEntSel(const char* prompt, ads_name entity, ads_point point);
// The innermost entity under the pick box; refstk receives the containing references,
// innermost first, only when the pick was inside a block reference or a dimension.
int acedNEntSelP(const char* prompt, ads_name entity, ads_point point, int pickflag,
                 ads_matrix xform, resbuf** refstk);

int acedSSGet(const char* mode, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
int acedSSLength(const ads_name ss, long* length);
int acedSSName(const ads_name ss, long index, ads_name entity);
int acedSSFree(const ads_name ss);

// A string value is held by the host until the next acedGetVar; the caller copies it.
int acedGetVar(const char* name, resbuf* result);
int acedSetVar(const char* name, const resbuf* value);

// The entry of `symbol` in a symbol table, as a list the caller frees with acutRelRb: for
// "LAYER" (0 . "LAYER") (2 . name) (70 . flags), where flag 4 is a locked layer. nullptr for any
// other table, an empty name or no drawing. `setnext` is not used.
resbuf* acdbTblSearch(const char* table, const char* symbol, int setnext);

// Runs a host command at once, from (type, value) pairs ended by 0.
int acedCommand(int rtype, ...);

// Size of the buffer acedFindFile writes into, terminator included.
constexpr int ACED_MAX_PATH = 4096;
int acedFindFile(const char* name, char* result);

const char* acedGetAppName();
void acedUpdateDisplay();
QWidget* acedGetAcadDwgView();
QWidget* adsw_acadMainWnd();

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);
Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id);
