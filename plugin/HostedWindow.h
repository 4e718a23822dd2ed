#pragma once
// What the controller asks of the report window it owns. The report windows derive from this,
// inside the window shell every window of the plug-in has.

#include "i18n/XQForm.h"

#include <ravlinc/Variant.h>

namespace ravlinc {

class HostedWindow : public TXQForm {
public:
    using TXQForm::TXQForm;

    // The plug-in module's full path; decides between library and stand-alone mode.
    virtual void SetModuleName(const QString &path) = 0;
    // The window keeps its own copy of the host's automation object.
    virtual void SetHostServices(const Variant &services) = 0;
    // Prepares the window from the host's parameter array; false when it cannot run.
    virtual bool OpenWindow(const Variant &param) = 0;
    // Data the host passes in; may raise.
    virtual void HostData(const Variant &data) = 0;

    virtual QString Version() const = 0;
    virtual int ExitCode() const = 0;
    virtual Variant JobResult() const = 0;
    virtual QString UserID() const = 0;
    virtual QString CompanyID() const = 0;
    virtual QString ProgramCode() const = 0;
    virtual QString ProgramName() const = 0;
};

} // namespace ravlinc
