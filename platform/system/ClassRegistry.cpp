/*
 * Creates automation objects by class name: first from in-process factories keyed by case-folded
 * name, then from the module a registry entry names. One mutex guards both the factory table and
 * the loaded modules. It is released before a factory or module export runs, so a factory that
 * itself creates a class does not deadlock. Every failure becomes an AutomationError naming the
 * class.
 */
#include "ClassRegistry.h"

#include "Library.h"
#include "Registry.h"

#include <QHash>
#include <QMutex>

#include <map>

namespace ravlinc {

namespace {

struct Classes {
    QMutex mutex;
    QHash<QString, ClassRegistry::Factory> factories;  // folded class name -> factory
    // Entries are never removed, so a loaded module stays loaded and its resolved export stays
    // valid.
    std::map<QString, Library> modules;                 // path -> loaded module
};

Classes &classes()
{
    static Classes instance;
    return instance;
}

AutomationError classError(const QString &className, const QString &reason)
{
    return AutomationError(QStringLiteral("cannot create \"%1\": %2").arg(className, reason).toStdString());
}

} // namespace

void ClassRegistry::registerFactory(const QString &className, Factory factory)
{
    QMutexLocker lock(&classes().mutex);
    // Case folding makes "Foo.Bar" and "foo.bar" one entry; registering again replaces the
    // factory.
    classes().factories.insert(className.toCaseFolded(), std::move(factory));
}

void ClassRegistry::unregisterFactory(const QString &className)
{
    QMutexLocker lock(&classes().mutex);
    classes().factories.remove(className.toCaseFolded());
}

QString ClassRegistry::modulePath(const QString &className, const Registry &registry)
{
    // E.g. HKEY_CLASSES_ROOT\ReportCounterS.dmReportCounter\InprocServer32; an empty string when
    // absent.
    return registry.text(QStringLiteral("HKEY_CLASSES_ROOT\\") + className + QStringLiteral("\\InprocServer32"),
                         QString());
}

AutomationPtr ClassRegistry::create(const QString &className)
{
    {
        QMutexLocker lock(&classes().mutex);
        const auto it = classes().factories.constFind(className.toCaseFolded());
        if (it != classes().factories.cend()) {
            // Copied before unlocking so unregisterFactory during the call cannot destroy the
            // function being run.
            const Factory factory = it.value();
            lock.unlock();
            AutomationPtr object;
            try {
                object = factory();
            } catch (const std::exception &e) {
                throw classError(className, QString::fromUtf8(e.what()));
            }
            if (!object)
                throw classError(className, QStringLiteral("its factory made no object"));
            return object;
        }
    }
    // Reached only when no factory matches.
    return create(className, Registry::system());
}

AutomationPtr ClassRegistry::create(const QString &className, const Registry &registry)
{
    // The registry is read without the lock; modules are keyed by the exact path text.
    const QString path = modulePath(className, registry);
    if (path.isEmpty())
        throw classError(className, QStringLiteral("the class is not registered"));

    QMutexLocker lock(&classes().mutex);
    auto it = classes().modules.find(path);
    if (it == classes().modules.end()) {
        Library lib;
        if (!lib.load(path))
            throw classError(className, lib.errorString());
        it = classes().modules.emplace(path, std::move(lib)).first;
    }
    // Resolved under the lock because the map entry is read; the export is called after unlocking.
    const auto createFn = it->second.resolveAs<CreateObjectFn>(kCreateObjectExport);
    lock.unlock();
    if (!createFn)
        throw classError(className, QStringLiteral("%1 has no export %2").arg(path, QLatin1String(kCreateObjectExport)));
    AutomationObject *raw = nullptr;
    try {
        raw = createFn(className.toUtf8().constData());
    } catch (const std::exception &e) {
        throw classError(className, QString::fromUtf8(e.what()));
    }
    if (!raw)
        throw classError(className, QStringLiteral("%1 does not make this class").arg(path));
    // The export's contract hands ownership to the caller, so AutomationPtr takes it.
    return AutomationPtr(raw);
}

} // namespace ravlinc
