/*
 * Starts gtest, puts Qt on the offscreen platform unless one is chosen, configures Qt and the
 * floating-point mode, then runs every test.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "core/fpu_control.h"
#include "winlayer/TApplication.h"

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TApplication::configureQt();
    ensureExtendedPrecisionRoundToNearest();
    return RUN_ALL_TESTS();
}
