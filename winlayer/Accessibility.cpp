/*
 * Lets assistive tools see the window layer's controls in roles of their own. accessibleControl is
 * the factory Qt consults for each object; it hands buttons an interface that reports the pressed
 * state and offers a press action, forms a window or dialog role, and images a graphic role. Every
 * other class gets nullptr, so Qt looks for its interface elsewhere.
 */
#include "winlayer/Accessibility.h"

#include <QAccessibleWidget>

#include "winlayer/TButton.h"
#include "winlayer/TForm.h"
#include "winlayer/TImage.h"

namespace {

// Each removal pulls the next character into the found position, and the search resumes one past
// it, so the second "&" of a pair survives: "Save && &Exit" becomes "Save & Exit".
QString withoutMnemonic(QString text)
{
    // "&&" stands for one ampersand; any other "&" marks the next letter.
    for (int at = text.indexOf(QLatin1Char('&')); at >= 0; at = text.indexOf(QLatin1Char('&'), at + 1))
        text.remove(at, 1);
    return text;
}

// Qt's own button interface clicks the button, and the test button reacts
// to the pointer's press and release, not to a click.
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(TButton *button) : QAccessibleWidget(button, QAccessible::PushButton) {}

    QString text(QAccessible::Text kind) const override
    {
        // An explicit accessible name wins; only without one is the visible caption used, stripped
        // of its mnemonic marks.
        if (kind == QAccessible::Name && button()->accessibleName().isEmpty())
            return withoutMnemonic(button()->text());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Follows the button's down state, so a screen reader hears "pressed" while the pointer
        // holds it.
        state.pressed = button()->isDown();
        return state;
    }

    // The press action comes first, ahead of whatever actions the base interface offers.
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString &actionName) override
    {
        // pressAndRelease goes through the press and release the button reacts to; any other
        // action name is left to the base class.
        if (actionName == pressAction())
            button()->pressAndRelease();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    TButton *button() const { return static_cast<TButton *>(widget()); }
};

QAccessibleInterface *accessibleControl(const QString &className, QObject *object)
{
    if (className == QLatin1String("TButton"))
        return new AccessibleButton(static_cast<TButton *>(object));
    if (className == QLatin1String("TForm")) {
        auto *form = static_cast<TForm *>(object);
        // A form whose window type is Qt::Dialog reads as a dialog; any other form reads as a
        // window.
        return new QAccessibleWidget(form, form->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    if (className == QLatin1String("TImage"))
        return new QAccessibleWidget(static_cast<TImage *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(accessibleControl);
}
