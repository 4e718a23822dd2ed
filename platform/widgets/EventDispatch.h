#pragma once
// Runs event handlers on behalf of the event loop: an exception that escapes a handler is shown
// the way the platform's default handler shows it and logged, and never crosses Qt's event loop.

#include <QString>

#include <functional>

namespace ravlinc {

class EventDispatch {
public:
    using Reporter = std::function<void(const QString &message)>;

    // Runs work; returns false when it raised.
    static bool run(const std::function<void()> &work);
    // Replaces how an escaped exception is shown (tests collect instead of showing a dialog);
    // returns the previous reporter.
    static Reporter setReporter(Reporter reporter);

private:
    static void report(const QString &message);
};

} // namespace ravlinc
