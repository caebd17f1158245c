#pragma once
// The errors that the system's procedures raise to their callers' handlers,
// carrying the numbers those handlers test for and write to the error log.
#include <QString>
#include <exception>
#include <stdexcept>

namespace VbErr {
constexpr int OutOfMemory = 7, Overflow = 6, DivisionByZero = 11, SubscriptOutOfRange = 9, TypeMismatch = 13,
              InternalError = 51, PathFileAccess = 75, ObjectRequired = 424, DuplicateKey = 457;
}

class VbError : public std::runtime_error {
public:
    VbError(int number, const QString& description);
    int Number() const { return number_; }
    QString Description() const { return QString::fromUtf8(what()); }

    static VbError Overflow();
    static VbError DivisionByZero();
    static VbError SubscriptOutOfRange();
    static VbError TypeMismatch();
    static VbError ObjectRequired();
    static VbError DuplicateKey();

private:
    int number_;
};

// The number and description of the error a handler reports.
struct ErrorInfo {
    int Number = 0;
    QString Description;
    // Errors of our own and missing columns keep their numbers; any other
    // exception is an internal error with its own text.
    static ErrorInfo Of(const std::exception& e);
};
