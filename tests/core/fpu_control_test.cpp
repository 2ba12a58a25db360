/*
 * Checks that ensureExtendedPrecisionRoundToNearest sets full precision with rounding to nearest,
 * keeps the exception masks and reports whether it changed anything. The fixture saves the control
 * word before the test and writes it back after, so no mode leaks into other tests.
 */
#include <gtest/gtest.h>

#include "core/fpu_control.h"

#if defined(__x86_64__) || defined(__i386__)
namespace {

class X87ControlWord : public ::testing::Test {
protected:
    void SetUp() override { saved = x87ControlWord(); }
    void TearDown() override { setX87ControlWord(saved); }
    std::uint16_t saved = 0;
};

TEST_F(X87ControlWord, RestoresFullPrecisionAndNearestKeepingTheMasks)
{
    struct Case {
        std::uint16_t before;
        std::uint16_t after;
        bool changed;
    };
    const Case cases[] = {
        {0x037F, 0x037F, false},  // the platform's usual state
        {0x027F, 0x037F, true},   // 53-bit precision
        {0x0C7F, 0x037F, true},   // 24-bit precision, round toward zero
        {0x0772, 0x0372, true},   // round down, some exceptions unmasked
    };
    for (const Case &c : cases) {
        setX87ControlWord(c.before);
        EXPECT_EQ(ensureExtendedPrecisionRoundToNearest(), c.changed) << std::hex << c.before;
        // Only the bits in the mask are compared.
        EXPECT_EQ(x87ControlWord() & 0x0F3F, c.after & 0x0F3F) << std::hex << c.before;
        setX87ControlWord(saved);
    }
}

} // namespace
#endif
