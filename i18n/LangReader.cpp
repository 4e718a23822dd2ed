/*
 * Walks a component and everything it owns, depth first, parent before children. Each form or data
 * module takes the document element. Each named, non-excluded component takes the first element of
 * its name. Every match runs the before handler, a reader from the factory, then the after
 * handler.
 */
#include "i18n/LangReader.h"

#include "i18n/LangReaderFactory.h"
#include "platform/widgets/Component.h"

#include <QHash>

namespace ravlinc {

namespace {

// Trimming and case folding make " Button1 " and "button1" the same name.
QString foldedName(const QString &name)
{
    return name.trimmed().toCaseFolded();
}

// The answer is cached by class-information pointer, so inheritsFrom runs once per class.
bool takesDocumentElement(const TComponent *component)
{
    // Asked of every component of every window read: answered once per class.
    static QHash<const ClassInfo *, bool> answers;
    const ClassInfo *info = &component->classInfo();
    if (const auto found = answers.constFind(info); found != answers.constEnd())
        return *found;
    const bool takes = info->inheritsFrom(u"TCustomForm") || info->inheritsFrom(u"TDataModule");
    answers.insert(info, takes);
    return takes;
}

} // namespace

TLangReader::TLangReader(std::shared_ptr<const LangDocument> document) : m_document(std::move(document))
{
}

void TLangReader::SetExcludeControls(const QStringList &names)
{
    // Each call replaces the whole exclusion set.
    m_excluded.clear();
    for (const QString &name : names)
        m_excluded.insert(foldedName(name));
}

void TLangReader::SetLoadEvents(TComponent *sender, TLoadComponentEvent before, TLoadComponentEvent after)
{
    // The sender is handed to both handlers as their first argument; an unassigned handler is
    // simply skipped.
    m_sender = sender;
    m_beforeLoad = std::move(before);
    m_afterLoad = std::move(after);
}

void TLangReader::ReadComponent(TComponent *component)
{
    if (!component)
        return;
    // A form whose name also matches an element is loaded twice: from the root first, then from
    // the named element.
    if (takesDocumentElement(component) && m_document->root())
        load(component, m_document->root());
    const QString name = component->Name();
    if (!name.isEmpty() && !excluded(name))
        if (const pugi::xml_node node = m_document->element(name))
            load(component, node);
    // The owned list may not change while it is read; a handler that adds components adds them later.
    const QVector<TComponent *> owned = component->components();
    for (TComponent *child : owned)
        ReadComponent(child);
}

void TLangReader::load(TComponent *component, pugi::xml_node node)
{
    DoBeforeLoad(component, node);
    // The reader applies every attribute between the two handlers, so the before handler sees the
    // component's old state and the after handler sees the new one.
    TReaderFactory::CreateReader(component, node)->ReadAll();
    DoAfterLoad(component, node);
}

bool TLangReader::excluded(const QString &name) const
{
    // An empty set answers at once without folding the name.
    return !m_excluded.isEmpty() && m_excluded.contains(foldedName(name));
}

void TLangReader::DoAfterLoad(TComponent *component, pugi::xml_node node)
{
    fireLoadComponent(m_afterLoad, m_sender, component, node);
}

void TLangReader::DoBeforeLoad(TComponent *component, pugi::xml_node node)
{
    fireLoadComponent(m_beforeLoad, m_sender, component, node);
}

} // namespace ravlinc
