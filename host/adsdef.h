// Values, names, points and result buffers of the host's utility interface.
#pragma once
#include "host/adesk.h"

using ads_real = double;
using ads_point = ads_real[3];
using ads_name = Adesk::LongPtr[2];
using ads_matrix = ads_real[4][4];

// Results of input and command functions.
constexpr int RTNORM = 5100;
// Success (RTNORM) is a nonzero value and this one is positive too, so compare results with the
// named constants instead of testing for zero or sign.
constexpr int RTNONE = 5000;
constexpr int RTERROR = -5001;
constexpr int RTCAN = -5002;
constexpr int RTREJ = -5003;
constexpr int RTFAIL = -5004;
constexpr int RTKWORD = -5005;

// Result-buffer type codes.
constexpr int RTREAL = 5001;
constexpr int RTPOINT = 5002;
constexpr int RTSHORT = 5003;
constexpr int RTANG = 5004;
constexpr int RTSTR = 5005;
constexpr int RTENAME = 5006;
constexpr int RTPICKS = 5007;
constexpr int RTORINT = 5008;
constexpr int RT3DPOINT = 5009;
constexpr int RTLONG = 5010;
constexpr int RTVOID = 5014;
constexpr int RTLB = 5016;
constexpr int RTLE = 5017;
constexpr int RTNIL = 5019;
constexpr int RTDXF0 = 5020;
constexpr int RTT = 5021;

// The members share storage, so read the one that matches the type code: rstring for RTSTR, rint
// for RTSHORT, rreal for RTREAL.
union ads_u_val {
    ads_real rreal;
    ads_real rpoint[3];
    short rint;
    char* rstring;
    Adesk::LongPtr rlname[2];
    Adesk::Int32 rlong;
};

// One link of a chain; restype tells which member of resval is in use, and a null rbnext ends the
// list.
struct resbuf {
    resbuf* rbnext;
    short restype;
    ads_u_val resval;
};
