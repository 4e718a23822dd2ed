#pragma once
// An automation object whose members are a table of named handlers: how every stand-in
// object of this tree publishes its methods and properties.

#include <ravlinc/Automation.h>

#include <QHash>

namespace ravlinc {

class DispatchTable : public AutomationObject {
public:
    using Handler = std::function<Variant(VariantList &args)>;

    // The class name shown in errors ("ReportCounterS.dmReportCounter").
    explicit DispatchTable(QString className);

    void method(const QString &name, Handler handler);
    void getter(const QString &name, Handler handler);
    void setter(const QString &name, std::function<void(const Variant &)> handler);
    bool has(const QString &name, Kind kind) const;

    Variant invoke(const QString &name, Kind kind, VariantList &args) override;

private:
    static QString key(Kind kind, const QString &name);
    QString m_className;
    QHash<QString, Handler> m_members;
};

} // namespace ravlinc
