// The value names that form resources are written in: every designed enumeration or set value of
// every window resource compiled into the libraries, as each edition reads them, names a value
// that shows as the same name. Each such property's every value has a name that reads back as
// that value.
#include "platform/forms/FormResourceCache.h"
#include "platform/widgets/ComponentClasses.h"
#include "platform/widgets/PropertyPath.h"
#include "report/Ravlin.h"
#include "support/Edition.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace ravlinc::test {
namespace {

struct EditionResources {
    const char *name;
    const Edition &(*edition)();
    const char *variant;  // the folder of the edition's own resources
};

const EditionResources editions[] = {
    {"v90", &Edition::v90, ""},
    {"v70", &Edition::v70, ""},
    {"v72", &Edition::v72, "7.2"},
};

// The window classes that resources describe, unbuilt: their resources are what is checked.
const QHash<QString, std::function<TForm *()>> &windowClasses()
{
    static const QHash<QString, std::function<TForm *()>> classes{
        {QStringLiteral("TXQForm"), [] { return new TXQForm(nullptr); }},
        {QStringLiteral("TfrmBaseGene"), [] { return new TfrmBaseGene(nullptr); }},
        {QStringLiteral("TfrmRavlin"), [] { return new TfrmRavlin(nullptr); }},
    };
    return classes;
}

// The resource of each class as the edition's windows read it: its own folder's, else the common one.
QStringList resourcesOf(const QString &variant)
{
    QStringList paths;
    for (const QString &file : QDir(QStringLiteral(":/forms")).entryList(QDir::Files)) {
        const QString own = QStringLiteral(":/forms/%1/%2").arg(variant, file);
        paths << (!variant.isEmpty() && QFileInfo::exists(own) ? own : QStringLiteral(":/forms/") + file);
    }
    return paths;
}

QString canonical(QString text)
{
    return text.remove(QLatin1Char(' ')).toLower();
}

bool isNamed(const PropertyInfo &info)
{
    return info.kind == PropertyKind::Enumeration || info.kind == PropertyKind::Set;
}

class FormResourceNames : public ::testing::TestWithParam<EditionResources> {
protected:
    void SetUp() override
    {
        previous = edition();
        setEdition(GetParam().edition());
        // Constructing the window registers every library's resources and component classes.
        delete new TfrmRavlin(nullptr);
    }
    void TearDown() override { setEdition(previous); }

    void checkObject(const ResourceObject &object, TComponent &owner, TComponent &component, const QString &where)
    {
        for (const ResourceProperty &property : object.properties)
            checkProperty(component, property, QStringLiteral("%1 line %2").arg(where).arg(property.line));
        for (const ResourceObject &child : object.children) {
            EXPECT_TRUE(ComponentClasses::contains(child.className)) << qPrintable(where) << ": no class "
                                                                      << qPrintable(child.className);
            // Owned by the window, which frees it; nothing for a class the edition does not have,
            // which its windows leave out as well.
            if (TComponent *made = ComponentClasses::create(child.className, &owner))
                checkObject(child, owner, *made, where);
        }
    }

    void checkProperty(TComponent &component, const ResourceProperty &property, const QString &where)
    {
        const PropertyTarget target = PropertyTarget::resolve(&component, property.path);
        ASSERT_TRUE(target) << qPrintable(where) << ": no property " << qPrintable(property.path);
        const PropertyInfo &info = *target.info();
        if (!isNamed(info))
            return;
        ++designed;
        const QString &text = property.value.text;
        const auto value = PropertyText::fromText(info, text);
        ASSERT_TRUE(value) << qPrintable(where) << ": " << qPrintable(text) << " names no value";
        EXPECT_EQ(canonical(PropertyText::toText(info, *value)), canonical(text)) << qPrintable(where);
        checkEveryValue(info, where);
    }

    // Each value of the enumeration, or each element of the set on its own.
    static void checkEveryValue(const PropertyInfo &info, const QString &where)
    {
        ASSERT_FALSE(info.valueNames.isEmpty()) << qPrintable(where);
        for (qint64 ordinal = 0; ordinal < info.valueNames.size(); ++ordinal) {
            const qint64 value = info.kind == PropertyKind::Set ? qint64(1) << ordinal : ordinal;
            const QString name = PropertyText::toText(info, QVariant(value));
            EXPECT_FALSE(info.valueNames[ordinal].isEmpty()) << qPrintable(where) << ": value " << ordinal;
            EXPECT_EQ(PropertyText::fromText(info, name), QVariant(value)) << qPrintable(where) << ": " << qPrintable(name);
        }
    }

    Edition previous;
    int designed = 0;
};

TEST_P(FormResourceNames, EveryDesignedValueIsANameThatReadsBack)
{
    const QStringList paths = resourcesOf(QString::fromLatin1(GetParam().variant));
    for (const QString &window : windowClasses().keys())
        EXPECT_TRUE(paths.contains(QStringLiteral(":/forms/%1.form").arg(window))
                    || paths.contains(QStringLiteral(":/forms/%1/%2.form").arg(QString::fromLatin1(GetParam().variant), window)))
            << qPrintable(window);
    for (const QString &path : paths) {
        const auto resource = FormResourceCache::get(path);
        ASSERT_TRUE(resource) << qPrintable(path);
        EXPECT_TRUE(resource->problems.isEmpty()) << qPrintable(path);
        for (const ResourceObject &top : resource->objects) {
            if (top.inherited) {
                TForm owner;
                checkObject(ResourceObject{{}, {}, false, 0, {}, {top}}, owner, owner, path);
                continue;
            }
            const auto makeWindow = windowClasses().value(top.className);
            ASSERT_TRUE(makeWindow) << qPrintable(path) << ": no window class " << qPrintable(top.className);
            const std::unique_ptr<TForm> window(makeWindow());
            checkObject(top, *window, *window, path);
        }
    }
    EXPECT_GT(designed, 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, FormResourceNames, ::testing::ValuesIn(editions),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace ravlinc::test
