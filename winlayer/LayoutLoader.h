#pragma once

#include <QString>

class TForm;

// Builds a form from its layout file: the window's properties, then each
// control in the order the layout lists them, with their events bound to the
// handlers the form published under the names the layout gives.
namespace LayoutLoader {
void load(const QString &resourcePath, TForm *form);
}
