#pragma once
// The host objects the add-on reaches by name through the system registry, each checked for its
// class before use (null when missing or of another class).

#include "host/rxregistry.h"

AcRxDynamicLinker* DynamicLinker();
AcEdCommandStack* CommandStack();
AcEditor* Editor();
