#pragma once
// Realising a dialog template: each control of its table made as a widget of the right kind,
// with its id, its styles and its place converted from dialog units.

#include <QWidget>

#include "dialog/dialog_units.h"
#include "resources/dialog_template.h"

// Makes the controls of `dialogTemplate` children of `dialog`.
void CreateTemplateControls(QWidget& dialog, const DialogTemplate& dialogTemplate, DialogBaseUnits base);
