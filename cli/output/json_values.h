/*
 * Overloads turn program values into QJsonValue. Vectors and arrays become JSON arrays by calling
 * jsonValue on each element, so any element type with an overload nests, lists of lists included.
 * jsonOrNull writes null for an empty optional.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

// Values as a JSON document writes them, and null for one that could not
// be read.
inline QJsonValue jsonValue(const std::string &text)
{
    return QString::fromStdString(text);
}
inline QJsonValue jsonValue(std::int64_t number)
{
    return static_cast<qint64>(number);
}
// Without an int overload, an int argument would be ambiguous between the int64_t and double
// overloads.
inline QJsonValue jsonValue(int number)
{
    return number;
}
inline QJsonValue jsonValue(double number)
{
    return number;
}
inline QJsonValue jsonValue(bool yes)
{
    return yes;
}
template <class T> QJsonValue jsonValue(const std::vector<T> &list)
{
    QJsonArray array;
    for (const T &item : list)
        array.append(jsonValue(item));
    return array;
}

template <class T, std::size_t N> QJsonValue jsonValue(const std::array<T, N> &list)
{
    QJsonArray array;
    for (const T &item : list)
        array.append(jsonValue(item));
    return array;
}

template <class T> QJsonValue jsonOrNull(const std::optional<T> &value)
{
    return value ? jsonValue(*value) : QJsonValue(QJsonValue::Null);
}
