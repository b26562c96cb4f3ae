#pragma once
// What the add-on registers with the host at load and takes down again at unload.

// Unlocks the module, declares it usable with several documents, registers the reactor, the
// command and the three context menus, and writes the demand-load entry.
void LoadApplication(void* appId);

void InitApplication(void* appId);
void UnloadApplication();

// Written on every load, also when it is already there.
void RegisterDemandLoading();
