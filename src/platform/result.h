#pragma once

#include <QString>

#include <utility>
#include <variant>

// What a reader or a fallible operation gives back: a value, or an error
// whose message is fit to show the user.
struct Error {
    QString message;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(Error error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const Error& error() const { return std::get<1>(v_); }
    const QString& message() const { return error().message; }

private:
    std::variant<T, Error> v_;
};

// The result of an operation that gives nothing back but may fail.
struct Done {};
using Status = Result<Done>;
inline Status success() { return Done{}; }
inline Error failure(QString message) { return Error{std::move(message)}; }
