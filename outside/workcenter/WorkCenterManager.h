#pragma once
// "VantorWorkCenter.Manager": the host object handed to every report window. It answers
// messages, help, file manifests and GB <-> Big5 conversion itself and yields its services.

#include "HostContext.h"
#include "ScriptConversion.h"

#include "platform/core/DispatchTable.h"

namespace ravlinc::workcenter {

inline constexpr const char *kManagerClassName = "VantorWorkCenter.Manager";

class WorkCenterManager : public DispatchTable {
public:
    // Raises AutomationError when the company database cannot be prepared.
    explicit WorkCenterManager(const HostSettings &settings);

    QString message(const QString &type, const QString &number) const;
    // [file name]: "<Modify>stamp</Modify><Path>remote file</Path>", or the empty text for a
    // file the host does not distribute.
    QString fileManifest(const Variant &request) const;
    // [code prefix, topic]: opens the topic's page; answers its address.
    QString help(const Variant &request) const;

private:
    void publishServices();
    void publishScriptConversion();

    std::shared_ptr<HostContext> m_context;
    AutomationPtr m_counter;
    AutomationPtr m_validator;
    AutomationPtr m_f2Window;
    ScriptConversion m_scripts;
};

} // namespace ravlinc::workcenter
