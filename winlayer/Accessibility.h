#pragma once

// Tells Qt's accessibility how to present the window layer's own controls:
// a form reads as a frame, or as a dialog where its border is a dialog's; a
// push button can be pressed by a screen reader; an image reads as a
// graphic with its accessible name.
void installAccessibleInterfaces();
