#pragma once
// What a call on the host's services gave: an answer, a failure with the reason, or nothing
// because the object to ask was never assigned. Callers pick the case they care about.

#include <QString>

#include <utility>

namespace ravlinc {

template <class T>
class HostServicesAnswer {
public:
    static HostServicesAnswer of(T value) { return HostServicesAnswer(State::Answered, std::move(value), {}); }
    static HostServicesAnswer failed(const QString &reason) { return HostServicesAnswer(State::Failed, T(), reason); }
    static HostServicesAnswer unassigned(const QString &object)
    {
        return HostServicesAnswer(State::Unassigned, T(), object + QStringLiteral(" is not assigned"));
    }

    bool answered() const { return m_state == State::Answered; }
    bool isUnassigned() const { return m_state == State::Unassigned; }
    explicit operator bool() const { return answered(); }

    // The answer; a default value unless answered.
    const T &value() const { return m_value; }
    T valueOr(T fallback) const { return answered() ? m_value : std::move(fallback); }
    // Why there is no answer; empty when there is one.
    const QString &error() const { return m_error; }

private:
    enum class State { Answered, Failed, Unassigned };

    HostServicesAnswer(State state, T value, QString error)
        : m_state(state), m_value(std::move(value)), m_error(std::move(error)) {}

    State m_state;
    T m_value;
    QString m_error;
};

} // namespace ravlinc
