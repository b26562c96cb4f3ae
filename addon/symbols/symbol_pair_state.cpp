/*
 * Defines the shared pair record; its member initialisers start every pair closed.
 */
#include "symbols/symbol_pair_state.h"

SymbolPairFlags SymbolPairState;
