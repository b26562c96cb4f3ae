// The entry point a host module exports, and its messages.
#pragma once

namespace AcRx {
enum AppMsgCode {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
};
enum AppRetCode { kRetOK = 0, kRetError = 3 };
}  // namespace AcRx

// The interface version a module is built against; the host refuses a module of another one.
constexpr int ZENDRY_HOST_API_VERSION = 16;

#define ZENDRY_EXPORT extern "C" __attribute__((visibility("default")))

// The SDK's version export; a module states it once, in the file of its entry point.
#define ACRX_DEFINE_API_VERSION() \
    ZENDRY_EXPORT int acrxGetApiVersion() { return ZENDRY_HOST_API_VERSION; }
