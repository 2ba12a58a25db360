/*
 * Checks that the layout loader names the file, the control or form and the mistyped key when a
 * layout holds a key it does not read. It also checks that the about window's layout gives its
 * picture an accessible name. LayoutOnlyForm loads each fixture with only a do-nothing GoClick
 * handler published, and loadError turns the outcome into a string for comparison.
 */
#include <gtest/gtest.h>

#include <QAccessible>

#include "Unit2/Unit2.h"
#include "winlayer/EError.h"
#include "winlayer/TForm.h"

namespace {

// A form with nothing of its own but the layout it is given.
class LayoutOnlyForm : public TForm {
public:
    explicit LayoutOnlyForm(const QString &layout)
    {
        // Published before loading so that a layout naming GoClick finds a handler.
        publish(QStringLiteral("GoClick"), TNotifyEvent([](TObject *) {}));
        loadLayout(layout);
    }
};

// Returns the thrown message, or "loaded" when the layout is accepted; the form is destroyed at
// the end of the try block.
std::string loadError(const char *fixture)
{
    try {
        LayoutOnlyForm form(QStringLiteral(":/fixtures/%1").arg(QLatin1String(fixture)));
    } catch (const EError &error) {
        return error.what();
    }
    return "loaded";
}

TEST(LayoutLoader, RefusesKeysAndValuesItDoesNotReadWithAClearError)
{
    struct Case {
        const char *fixture;
        const char *error;
    };
    // Key errors carry the layout's path, and a font's key names its control; a bad border icon
    // gives a message without the path.
    const Case cases[] = {
        {"mistyped_label_key.json",
         "Layout :/fixtures/mistyped_label_key.json: control Title has an unknown key \"capton\""},
        {"mistyped_button_key.json",
         "Layout :/fixtures/mistyped_button_key.json: control Go has an unknown key \"onClik\""},
        {"mistyped_form_key.json",
         "Layout :/fixtures/mistyped_form_key.json: the form Mistyped has an unknown key \"clientHieght\""},
        {"mistyped_font_key.json",
         "Layout :/fixtures/mistyped_font_key.json: the font of control Title has an unknown key \"pixelsize\""},
        // Labels size themselves to their text: a size would be dead data.
        {"label_with_size.json", "Layout :/fixtures/label_with_size.json: control Title has an unknown key \"width\""},
        {"misspelt_border_icon.json", "Unknown border icon minimise"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(loadError(c.fixture), c.error) << c.fixture;
}

TEST(LayoutLoader, GivesTheAboutPictureItsAccessibleName)
{
    TForm2 about;
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(about.Image1);
    // queryAccessibleInterface can return null when no interface exists, so the test stops before
    // dereferencing it.
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->text(QAccessible::Name),
              QStringLiteral("Тёмная печатная плата крупным планом в цветных огнях"));
}

} // namespace
