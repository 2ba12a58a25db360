/*
 * Reads a JSON layout from a resource path and builds the given form from it. load parses the
 * file, checks the form object's keys against a fixed list and applies the window's properties. It
 * then creates each control by finding its "kind" in a table that pairs a kind name with a factory
 * and the extra keys that kind may carry. Each factory parents its widget to the form and binds
 * named events through the form's handler lookup; load then places each control and chains the tab
 * order. An unknown key, kind, colour, border style or border icon throws EError and stops the
 * build partway.
 */
#include "winlayer/LayoutLoader.h"

#include <QColor>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPalette>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "winlayer/EError.h"
#include "winlayer/LayoutFont.h"
#include "winlayer/TButton.h"
#include "winlayer/TForm.h"
#include "winlayer/TImage.h"
#include "winlayer/TLabel.h"
#include "winlayer/TStringGrid.h"

namespace {

QString textOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// A missing or non-numeric value reads as 0, so a control without "width" gets zero width rather
// than an error.
int integerOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toInt();
}

// A key the loader does not read is a typing error that would leave a window
// or control silently without the property it meant to set.
using KeyList = std::vector<const char *>;

const KeyList FormKeys = {"name", "caption", "borderStyle", "borderIcons", "clientWidth", "clientHeight",
                          "color", "font", "position", "icon", "onClose", "controls"};
const KeyList FontKeys = {"family", "pixelSize", "bold"};
const KeyList KeysOfEveryControl = {"name", "kind", "left", "top", "visible", "accessibleName"};

// A key passes when either list holds it, so a control can be checked against the keys of every
// control plus those of its kind. A "font" object is then checked once more against FontKeys, with
// the owner named as, for example, "the font of control okButton".
void requireKnownKeys(const QJsonObject &object, const KeyList &known, const KeyList &alsoKnown,
                      const QString &layoutPath, const QString &owner)
{
    const auto isOneOf = [](const QString &key, const KeyList &keys) {
        return std::any_of(keys.begin(), keys.end(), [&](const char *name) { return key == QLatin1String(name); });
    };
    for (const QString &key : object.keys()) {
        if (!isOneOf(key, known) && !isOneOf(key, alsoKnown))
            throw EError(QStringLiteral("Layout %1: %2 has an unknown key \"%3\"").arg(layoutPath, owner, key));
    }
    const QJsonValue font = object.value(QLatin1String("font"));
    if (font.isObject())
        requireKnownKeys(font.toObject(), FontKeys, {}, layoutPath, QStringLiteral("the font of %1").arg(owner));
}

// The colours named after a role of the palette follow the palette, also when
// the desktop changes it while the program runs; the others are fixed.
std::optional<QPalette::ColorRole> paletteRoleNamed(const QJsonValue &value)
{
    // A value that is not a string reads as empty here and so gives no role. An array colour
    // therefore falls through to fixedColourFrom.
    const QString name = value.toString();
    if (name == QLatin1String("btnFace"))
        return QPalette::Button;
    if (name == QLatin1String("window"))
        return QPalette::Base;
    return std::nullopt;
}

// An array is read as red, green, blue in that order. "cream" is the only named fixed colour; any
// other string throws.
QColor fixedColourFrom(const QJsonValue &value)
{
    if (value.isArray()) {
        const QJsonArray rgb = value.toArray();
        return QColor(rgb.at(0).toInt(), rgb.at(1).toInt(), rgb.at(2).toInt());
    }
    const QString name = value.toString();
    if (name == QLatin1String("cream"))
        return QColor(255, 251, 240);
    throw EError(QStringLiteral("Unknown colour %1").arg(name));
}

// A missing "color" leaves the form's palette as it is. A fixed colour changes only the Window
// role of a copy of the current palette, so every other role stays as it was.
void paintFormBackground(TForm *form, const QJsonValue &colour)
{
    if (colour.isUndefined())
        return;
    if (const std::optional<QPalette::ColorRole> role = paletteRoleNamed(colour)) {
        form->setBackgroundFromPalette(*role);
        return;
    }
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, fixedColourFrom(colour));
    form->setPalette(palette);
}

void paintLabelBackground(TLabel *label, const QJsonValue &colour)
{
    if (colour.isUndefined())
        return;
    if (const std::optional<QPalette::ColorRole> role = paletteRoleNamed(colour))
        label->setBackgroundRole(*role);
    else
        label->setFixedBackground(fixedColourFrom(colour));
}

// An empty or missing style is the single frame. For "dialog", the mere presence of "borderIcons"
// throws, even as an empty array. For example, a single frame with ["systemMenu","minimize"] gets
// Window, CustomizeWindowHint, title, close, system menu and minimise hints.
Qt::WindowFlags windowFlagsFrom(const QJsonObject &layout)
{
    const QString style = textOf(layout, "borderStyle");
    if (!style.isEmpty() && style != QLatin1String("single") && style != QLatin1String("dialog"))
        throw EError(QStringLiteral("Unknown border style %1").arg(style));
    const bool dialog = style == QLatin1String("dialog");
    Qt::WindowFlags flags = (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (dialog) {
        if (layout.contains(QLatin1String("borderIcons")))
            throw EError(QStringLiteral("A dialog frame has a close box only and takes no border icons"));
        return flags;
    }
    const QJsonArray icons = layout.value(QLatin1String("borderIcons")).toArray();
    for (const QJsonValue &icon : icons) {
        const QString name = icon.toString();
        if (name == QLatin1String("systemMenu"))
            flags |= Qt::WindowSystemMenuHint;
        else if (name == QLatin1String("minimize"))
            flags |= Qt::WindowMinimizeButtonHint;
        else if (name == QLatin1String("maximize"))
            flags |= Qt::WindowMaximizeButtonHint;
        else
            throw EError(QStringLiteral("Unknown border icon %1").arg(name));
    }
    return flags;
}

void applyFormProperties(const QJsonObject &layout, TForm *form)
{
    form->setObjectName(textOf(layout, "name"));
    // The title-bar offers are recorded on the form here; addOwnTitleBar later uses them.
    form->setTitleBarOffers(windowFlagsFrom(layout));
    form->setWindowTitle(textOf(layout, "caption"));
    form->setFixedSize(integerOf(layout, "clientWidth"), integerOf(layout, "clientHeight"));
    paintFormBackground(form, layout.value(QLatin1String("color")));
    form->setAutoFillBackground(true);
    // The form's font must be set before any control is created, because each control's font falls
    // back to form->font().
    form->setFont(fontFromLayout(layout.value(QLatin1String("font")).toObject(), form->font()));
    // Any position other than "screenCenter" leaves the form's position setting unchanged.
    if (textOf(layout, "position") == QLatin1String("screenCenter"))
        form->setPosition(TForm::Position::ScreenCenter);
    const QString icon = textOf(layout, "icon");
    if (!icon.isEmpty())
        form->setWindowIcon(QIcon(icon));
    const QString onClose = textOf(layout, "onClose");
    // The handler is looked up by name on the form and bound now, at load time, not when the form
    // closes.
    if (!onClose.isEmpty())
        form->setOnClose(form->handler<TCloseEvent>(onClose));
}

QWidget *createLabel(const QJsonObject &control, TForm *form)
{
    auto *label = new TLabel(form);
    paintLabelBackground(label, control.value(QLatin1String("color")));
    label->setFont(fontFromLayout(control.value(QLatin1String("font")).toObject(), form->font()));
    label->setText(textOf(control, "caption"));
    return label;
}

QWidget *createButton(const QJsonObject &control, TForm *form)
{
    auto *button = new TButton(form);
    button->setFont(fontFromLayout(control.value(QLatin1String("font")).toObject(), form->font()));
    button->setText(textOf(control, "caption"));
    if (const QString name = textOf(control, "onClick"); !name.isEmpty())
        button->setOnClick(form->handler<TNotifyEvent>(name));
    if (const QString name = textOf(control, "onMouseDown"); !name.isEmpty())
        button->setOnMouseDown(form->handler<TMouseEvent>(name));
    if (const QString name = textOf(control, "onMouseUp"); !name.isEmpty())
        button->setOnMouseUp(form->handler<TMouseEvent>(name));
    return button;
}

QWidget *createStringGrid(const QJsonObject &control, TForm *form)
{
    auto *grid = new TStringGrid(form);
    grid->setFont(fontFromLayout(control.value(QLatin1String("font")).toObject(), form->font()));
    grid->horizontalHeader()->setFont(grid->font());
    // The selection is set after the dimensions because it uses columnCount(). For 4 columns it is
    // {0, 1, 3, 1}.
    grid->setDimensions(integerOf(control, "columns"), integerOf(control, "rows"), integerOf(control, "columnWidth"),
                        integerOf(control, "rowHeight"));
    grid->setSelection({0, 1, grid->columnCount() - 1, 1});
    return grid;
}

QWidget *createImage(const QJsonObject &control, TForm *form)
{
    auto *image = new TImage(form);
    image->setPictureResource(textOf(control, "picture"));
    return image;
}

// Each kind of control with the keys it reads besides those of every control.
// Labels size themselves to their text, so they take no width or height.
struct ControlKind {
    const char *name;
    QWidget *(*create)(const QJsonObject &control, TForm *form);
    KeyList keys;
};

// Each "kind" must equal one of these names exactly. A kind's keys are allowed only in addition to
// KeysOfEveryControl.
const ControlKind ControlKinds[] = {
    {"label", createLabel, {"font", "color", "caption"}},
    {"button", createButton,
     {"width", "height", "font", "caption", "tabOrder", "onClick", "onMouseDown", "onMouseUp"}},
    {"stringGrid", createStringGrid,
     {"width", "height", "font", "tabOrder", "columns", "rows", "columnWidth", "rowHeight"}},
    {"image", createImage, {"width", "height", "picture"}},
};

QWidget *createControl(const QJsonObject &control, TForm *form, const QString &layoutPath)
{
    // A missing kind reads as empty and matches no entry. The keys are checked only once a kind
    // matches, so an unknown kind is reported before any unknown key.
    const QString kind = textOf(control, "kind");
    for (const ControlKind &known : ControlKinds) {
        if (kind != QLatin1String(known.name))
            continue;
        requireKnownKeys(control, KeysOfEveryControl, known.keys, layoutPath,
                         QStringLiteral("control %1").arg(textOf(control, "name")));
        return known.create(control, form);
    }
    throw EError(QStringLiteral("Unknown control kind %1").arg(kind));
}

} // namespace

void LayoutLoader::load(const QString &resourcePath, TForm *form)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw EError(QStringLiteral("Cannot read the layout %1").arg(resourcePath));
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Only a failed parse gives a null document. A valid document whose top level is not an object
    // yields an empty object here.
    if (document.isNull())
        throw EError(QStringLiteral("Layout %1: %2").arg(resourcePath, parseError.errorString()));
    const QJsonObject layout = document.object();
    // The form's own keys are checked before any property is applied, so a typing error leaves the
    // form untouched.
    requireKnownKeys(layout, FormKeys, {}, resourcePath, QStringLiteral("the form %1").arg(textOf(layout, "name")));
    applyFormProperties(layout, form);

    std::vector<std::pair<int, QWidget *>> tabOrder;
    const QJsonArray controls = layout.value(QLatin1String("controls")).toArray();
    for (const QJsonValue &value : controls) {
        const QJsonObject properties = value.toObject();
        QWidget *control = createControl(properties, form, resourcePath);
        // The name is set after the factory runs, so a factory cannot use its own control's
        // objectName.
        control->setObjectName(textOf(properties, "name"));
        // Labels keep their left and top and size themselves to their text.
        if (qobject_cast<TLabel *>(control))
            control->move(integerOf(properties, "left"), integerOf(properties, "top"));
        else
            control->setGeometry(integerOf(properties, "left"), integerOf(properties, "top"), integerOf(properties, "width"),
                                 integerOf(properties, "height"));
        // "visible" defaults to true when absent.
        control->setVisible(properties.value(QLatin1String("visible")).toBool(true));
        if (properties.contains(QLatin1String("accessibleName")))
            control->setAccessibleName(textOf(properties, "accessibleName"));
        // Controls without "tabOrder" take no part in the chain below.
        if (properties.contains(QLatin1String("tabOrder")))
            tabOrder.emplace_back(integerOf(properties, "tabOrder"), control);
    }
    // stable_sort keeps layout order among equal numbers. For example, A, B, C with tabOrder 2, 1,
    // 1 sort to B, C, A; the loop then links B to C and C to A.
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}
