/*
 * Loads a plug-in module, gets a controller from its exported GetController, and drives it: host
 * services are set, Open is called with a parameter array, and the window is shown or closed. The
 * notification callback is a static function that receives this session as its data pointer. It
 * records and logs every code, and when the window is destroyed it notes who closed it and queues
 * the closed signal. result() gathers the Open answer, the controller's exit values, the codes and
 * the closer into one JSON object.
 */
#include "host/PluginSession.h"

#include "platform/system/Library.h"
#include "platform/wire/VariantJson.h"

#include <QJsonArray>
#include <QWidget>

#include <array>
#include <exception>

namespace ravlinc::host {

namespace {

struct NotifyName {
    int code;
    const char *name;
};

// Names written to the log for each notification; an unknown code is logged with an empty name.
constexpr std::array<NotifyName, 5> kNotifyNames{{
    {NOTIFY_CREATED, "NOTIFY_CREATED"},
    {NOTIFY_SHOWN, "NOTIFY_SHOWN"},
    {NOTIFY_HIDDEN, "NOTIFY_HIDDEN"},
    {NOTIFY_DESTROYED, "NOTIFY_DESTROYED"},
    {NOTIFY_SIGNAL, "NOTIFY_SIGNAL"},
}};

QString notifyName(int code)
{
    for (const NotifyName &entry : kNotifyNames)
        if (entry.code == code)
            return QLatin1String(entry.name);
    return QString();
}

// Zero-based, so this is the fourth field. It is the only field passed as an integer, and only
// when it parses as one.
constexpr int kHandleField = 3;

} // namespace

PluginSession::PluginSession(SessionLog &log, QObject *parent) : QObject(parent), m_log(log) {}

// The controller goes first, freeing a window that still exists. The module stays loaded until
// the process ends: its classes may still be known to Qt.
PluginSession::~PluginSession()
{
    // There is no controller when load failed before GetController answered.
    if (!m_controller)
        return;
    // The callback is cleared before the controller is freed, so notifications raised during its
    // destruction reach no session.
    m_controller->OnNotify = {};
    m_controller.reset();
}

bool PluginSession::load(const QString &path, QString *error)
{
    m_library = new Library;
    if (!m_library->load(path)) {
        *error = QStringLiteral("cannot load the plug-in %1: %2").arg(path, m_library->errorString());
        return false;
    }
    const auto getController = m_library->resolveAs<GetControllerFunction>("GetController");
    if (!getController) {
        *error = QStringLiteral("the plug-in %1 does not export GetController").arg(path);
        return false;
    }
    // An exception from the plug-in becomes error text instead of leaving load.
    try {
        m_controller.reset(getController());
    } catch (const std::exception &raised) {
        *error = QStringLiteral("GetController of %1 raised: %2").arg(path, QString::fromUtf8(raised.what()));
        return false;
    }
    if (!m_controller) {
        *error = QStringLiteral("GetController of %1 answered no controller").arg(path);
        return false;
    }
    // This session is the data pointer that onNotify casts back.
    m_controller->OnNotify = {&PluginSession::onNotify, this};
    return true;
}

void PluginSession::setHostServices(const Variant &host)
{
    m_controller->HostServices = host;
}

Variant PluginSession::parameterArray(const QStringList &fields)
{
    QVector<Variant> items;
    for (int i = 0; i < fields.size(); ++i) {
        bool isNumber = false;
        const qint64 number = fields.at(i).toLongLong(&isNumber);
        // For example, the fields "a", "b", "c", "42" give three strings and the integer 42. "42x"
        // in that place stays a string, and "7" in the first place also stays a string.
        items << (i == kHandleField && isNumber ? Variant(number) : Variant(fields.at(i)));
    }
    return Variant::list(items);
}

bool PluginSession::open(const Variant &params)
{
    try {
        const std::int32_t answer = m_controller->Open(params);
        // m_openResult holds either the numeric answer or the exception text; result() reports it
        // as Open.
        m_openResult = answer;
        return answer == 0;
    } catch (const std::exception &raised) {
        m_openResult = QString::fromUtf8(raised.what());
        return false;
    }
}

bool PluginSession::windowOpen() const
{
    return m_controller && !m_controller->IsClosed();
}

QWidget *PluginSession::window() const
{
    // The handle is taken as a native window id. The answer is nullptr when no widget of this
    // process has that id.
    return windowOpen() ? QWidget::find(WId(m_controller->GetHandle())) : nullptr;
}

void PluginSession::show()
{
    if (windowOpen())
        m_controller->SetVisible(-1);
}

void PluginSession::closeByHost()
{
    if (!windowOpen())
        return;
    // Set before CloseWindow, so the destroyed notification finds it filled and does not record
    // "window".
    m_closedBy = QStringLiteral("host");
    m_controller->CloseWindow();
}

QJsonObject PluginSession::result() const
{
    QJsonArray codes;
    for (int code : m_codes)
        codes.append(code);
    // Without a controller, ExitCode is 0 and ExitData is null. ClosedBy stays null until the host
    // closes the window or the window is destroyed.
    return {{"Open", m_openResult},
            {"ExitCode", m_controller ? m_controller->ExitCode : 0},
            {"ExitData", m_controller ? wire::variantToJson(m_controller->ExitData) : QJsonValue()},
            {"Notifications", codes},
            {"ClosedBy", m_closedBy.isEmpty() ? QJsonValue() : QJsonValue(m_closedBy)}};
}

void PluginSession::onNotify(void *data, std::int32_t code, TDLLBaseController *)
{
    auto *session = static_cast<PluginSession *>(data);
    session->m_codes << code;
    session->m_log.write({{"event", "notification"}, {"code", code}, {"name", notifyName(code)}});
    if (code == NOTIFY_DESTROYED) {
        if (session->m_closedBy.isEmpty())
            session->m_closedBy = QStringLiteral("window");
        // Queued, so closed is delivered from the event loop after the plug-in's callback has
        // returned.
        QMetaObject::invokeMethod(session, &PluginSession::closed, Qt::QueuedConnection);
    }
    emit session->notified(code);
}

} // namespace ravlinc::host
