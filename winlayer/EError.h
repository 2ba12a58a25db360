#pragma once

#include <QString>

#include <stdexcept>

// An error with a message meant for the user, held as UTF-8.
class EError : public std::runtime_error {
public:
    explicit EError(const QString &message) : std::runtime_error(message.toStdString()) {}
};
