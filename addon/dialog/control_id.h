#pragma once
// Every control, toolbar button and menu item of the add-on carries its numeric id: controls and
// buttons as the widget property "controlId", menu items as QAction::data().

#include <QObject>
#include <QWidget>

inline constexpr const char* CONTROL_ID_PROPERTY = "controlId";

inline void SetControlId(QWidget* widget, int id) { widget->setProperty(CONTROL_ID_PROPERTY, id); }

inline int ControlIdOf(const QObject* object) {
  const QVariant id = object->property(CONTROL_ID_PROPERTY);
  return id.isValid() ? id.toInt() : 0;
}

// The descendant of `parent` with that id, or null.
template <class Control>
Control* FindControl(const QWidget* parent, int id) {
  for (Control* child : parent->findChildren<Control*>()) {
    if (ControlIdOf(child) == id) return child;
  }
  return nullptr;
}
