/*
 * Builds a window from its form resources and sets its designed properties and handlers.
 * readResources walks the window's class ancestry and asks the cache for each class's parsed
 * resource, preferring the copy in the variant folder. An Applier then maps each top-level object
 * onto the window or onto a component an earlier resource made, applies its properties, and
 * creates its nested children. Problems do not stop the work: they are collected, and parse and
 * apply problems are logged under "ravlinc.forms" and returned together.
 */
#include "platform/forms/FormReader.h"

#include "platform/forms/FormResourceCache.h"
#include "platform/widgets/ComponentClasses.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/PropertyPath.h"
#include "platform/widgets/Strings.h"

#include <QFile>
#include <QLoggingCategory>

namespace ravlinc {

namespace {

Q_LOGGING_CATEGORY(formsLog, "ravlinc.forms")

QString &variant()
{
    // Process-wide state shared by every lookup; empty means no variant folder is tried.
    static QString folder;
    return folder;
}

// With variant "pro" and class TfrmX, ":/forms/pro/TfrmX.form" is used if it exists, else
// ":/forms/TfrmX.form". The fallback is returned even when it does not exist; the cache then
// answers nothing and readResources skips that class.
QString resourcePath(const QString &className)
{
    if (!variant().isEmpty()) {
        const QString own = QStringLiteral(":/forms/%1/%2.form").arg(variant(), className);
        if (QFile::exists(own))
            return own;
    }
    return QStringLiteral(":/forms/%1.form").arg(className);
}

// One Applier serves one resource; problems accumulate in m_problems and run hands them back.
class Applier {
public:
    explicit Applier(TForm &form) : m_form(form) {}

    QVector<ResourceProblem> run(const FormResource &resource)
    {
        for (const ResourceObject &object : resource.objects)
            applyTop(object);
        return m_problems;
    }

private:
    void applyTop(const ResourceObject &object)
    {
        // The window itself, or a component an ancestor's resource created.
        TComponent *target = object.inherited && m_form.FindComponent(object.name)
                                 ? m_form.FindComponent(object.name) : &m_form;
        // A non-inherited top object describes the window itself, so the window takes its name. An
        // inherited object whose component is not found is applied to the window without renaming
        // it.
        if (target == &m_form && !object.inherited)
            m_form.SetName(object.name);
        applyObject(object, *target);
    }

    // Depth first: an object's own properties first, then each child in resource order. A
    // component reference therefore resolves only to components that already exist at that line.
    void applyObject(const ResourceObject &object, TComponent &component)
    {
        for (const ResourceProperty &property : object.properties)
            applyProperty(property, component);
        for (const ResourceObject &child : object.children)
            if (TComponent *made = childComponent(child, component))
                applyObject(child, *made);
    }

    // Inherited children are looked up by name across the whole window, not under `parent`. New
    // ones are owned by the window. Null skips the child together with its whole subtree.
    TComponent *childComponent(const ResourceObject &child, TComponent &parent)
    {
        if (child.inherited) {
            TComponent *existing = m_form.FindComponent(child.name);
            if (!existing)
                problem(child.line, QStringLiteral("no inherited component %1").arg(child.name));
            return existing;
        }
        TComponent *made = ComponentClasses::create(child.className, &m_form);
        if (!made) {
            problem(child.line, QStringLiteral("unknown class %1").arg(child.className));
            return nullptr;
        }
        made->SetName(child.name);
        // A control nested in a control gets it as its visual parent. A non-visual component is
        // inserted as a child of the enclosing component. A control nested in a non-control is
        // left unparented here.
        auto *control = dynamic_cast<TControl *>(made);
        auto *parentControl = dynamic_cast<TControl *>(&parent);
        if (control && parentControl)
            control->SetParent(parentControl);
        else if (!control)
            parent.InsertChild(made);
        return made;
    }

    void applyProperty(const ResourceProperty &property, TComponent &component)
    {
        // The path may be dotted (Font.Height); an unresolved path is reported against the
        // component's name.
        const PropertyTarget target = PropertyTarget::resolve(&component, property.path);
        if (!target)
            return problem(property.line, QStringLiteral("%1 has no property %2").arg(component.Name(), property.path));
        // For a list value the reported text is empty, since a list keeps its lines in `items`.
        if (!assign(target, property.value))
            problem(property.line, QStringLiteral("bad value for %1: %2").arg(property.path, property.value.text));
    }

    bool assign(const PropertyTarget &target, const ResourceValue &value)
    {
        switch (target.info()->kind) {
        case PropertyKind::Method:
            return assignHandler(target, value);
        case PropertyKind::Object:
            return assignObject(target, value);
        default:
            // A list given to a plain property becomes one text with CR LF between lines, e.g.
            // ('one', 'two') becomes "one\r\ntwo".
            return value.kind == ResourceValue::List ? target.setText(value.items.join(QLatin1String("\r\n")))
                                                     : target.setText(value.text);
        }
    }

    bool assignHandler(const PropertyTarget &target, const ResourceValue &value)
    {
        // Only a bare word naming a method the window publishes binds. Quoted text or an unknown
        // name fails.
        const Event handler = m_form.MethodAddress(value.text);
        return value.kind == ResourceValue::Word && handler.assigned() && target.setValue(QVariant::fromValue(handler));
    }

    bool assignObject(const PropertyTarget &target, const ResourceValue &value)
    {
        // A list fills the TStrings the property already holds rather than replacing the object;
        // any other object kind fails.
        if (value.kind == ResourceValue::List) {
            auto *strings = dynamic_cast<TStrings *>(objectOf(target.value()));
            if (strings)
                strings->setList(value.items);
            return strings != nullptr;
        }
        // A word names a component on the window. Text equal to nil, in any case, sets a null
        // reference; anything else unresolved fails.
        TComponent *referenced = value.kind == ResourceValue::Word ? m_form.FindComponent(value.text) : nullptr;
        if (!referenced && value.text.compare(QLatin1String("nil"), Qt::CaseInsensitive) != 0)
            return false;
        return target.setValue(objectVariant(referenced));
    }

    void problem(int line, const QString &message) { m_problems << ResourceProblem{line, message}; }

    TForm &m_form;
    QVector<ResourceProblem> m_problems;
};

} // namespace

QVector<ResourceProblem> FormReader::readResources(TForm &form)
{
    QVector<ResourceProblem> problems;
    QStringList chain = form.classInfo().ancestry();
    // Reversed so the base-most class's resource is applied first and each descendant's resource
    // changes what its ancestors built.
    std::reverse(chain.begin(), chain.end());
    for (const QString &className : chain) {
        const QString path = resourcePath(className);
        const auto resource = FormResourceCache::get(path);
        if (!resource)
            continue;
        // Parse problems come from the cached resource, so they are logged again each time a
        // window of that class is read. Each is logged with its resource path and line.
        for (const ResourceProblem &p : resource->problems + apply(*resource, form)) {
            qCWarning(formsLog).noquote() << QStringLiteral("%1 line %2: %3").arg(path).arg(p.line).arg(p.message);
            problems << p;
        }
    }
    return problems;
}

QVector<ResourceProblem> FormReader::apply(const FormResource &resource, TForm &form)
{
    return Applier(form).run(resource);
}

// Affects later readResources calls. The cache is keyed by path, so resources already read for
// another variant stay cached under their own paths.
void FormReader::setVariant(const QString &folder)
{
    variant() = folder;
}

} // namespace ravlinc
