#pragma once
// Prompts and command-line messages of the drawing operations (Windows-1251).

#include <string_view>

#include "tools/cp1251_literal.h"

inline constexpr std::string_view PICK_ENTITY_PROMPT = "\nВыберите примитив"_cp1251;
inline constexpr std::string_view UNSUPPORTED_PICK_MESSAGE = "\nОшибка Вы выбрали..."_cp1251;
inline constexpr std::string_view CUT_FROM_BLOCK_MESSAGE =
    "\nТекст внутри блока не вырезается: он изменился бы во всех вставках блока."_cp1251;
inline constexpr std::string_view LOCKED_LAYER_MESSAGE =
    "\nОбъект на заблокированном слое: изменить его нельзя."_cp1251;
inline constexpr std::string_view NOT_WRITABLE_MESSAGE = "\nОбъект сейчас недоступен для изменения."_cp1251;
inline constexpr std::string_view CURRENT_LAYER_LOCKED_FORMAT =
    "\nТекущий слой %s заблокирован: новый текст на нём не создаётся."_cp1251;

// ERRNO after a pick that found nothing under the pick box.
inline constexpr int ERRNO_NOTHING_PICKED = 7;
