#pragma once
// Published properties by name, for windows and language files. A missing component, a missing
// property or an empty name is silently ignored: getters answer the empty text, 0 or an
// unassigned event. Names may be dotted paths ("Font.Charset").

#include "platform/widgets/Event.h"

#include <QString>

namespace ravlinc {

class TPersistent;
class TControl;

bool HasProperty(TPersistent *instance, const QString &propName);
QString GetStrPropByName(TPersistent *instance, const QString &propName);
void SetStrPropByName(TPersistent *instance, const QString &propName, const QString &value);
qint64 GetOrdPropByName(TPersistent *instance, const QString &propName);
void SetOrdPropByName(TPersistent *instance, const QString &propName, qint64 value);
Event GetMethodPropByName(TPersistent *instance, const QString &propName);
void SetMethodPropByName(TPersistent *instance, const QString &propName, const Event &value);
// A left-button press and release in the middle of the control.
void SimulateClick(TControl *control);

} // namespace ravlinc
