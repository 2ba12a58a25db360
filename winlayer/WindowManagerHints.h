#pragma once

#include <Qt>

class QWidget;

// What window managers on X read to frame a form as its title bar offers:
// the Motif hints (the boxes and the icon drawn, what the user may do with
// the window), the window type and the icon. Qt writes its own of each from
// its window flags, with a resize handle on every window and a menu icon
// even on dialogs; these replace them, and must be written before the
// window is mapped and again after Qt writes its icon. Nothing off X.
void writeWindowManagerHints(QWidget *window, Qt::WindowFlags offered);
