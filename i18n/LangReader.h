#pragma once
// TLangReader: applies a language document to a component and everything it owns. A form takes
// the document element; every named component takes the first element of its name, unless it
// is excluded (its owned components are still read).

#include "i18n/LangDocument.h"
#include "i18n/LangLoadComponentEvent.h"

#include <QSet>
#include <QStringList>

namespace ravlinc {

class TComponent;

class TLangReader {
public:
    explicit TLangReader(std::shared_ptr<const LangDocument> document);
    virtual ~TLangReader() = default;

    virtual void ReadComponent(TComponent *component);

    const LangDocument &document() const { return *m_document; }
    // Names compared trimmed and without regard to case.
    void SetExcludeControls(const QStringList &names);
    void SetLoadEvents(TComponent *sender, TLoadComponentEvent before, TLoadComponentEvent after);

protected:
    virtual void DoAfterLoad(TComponent *component, pugi::xml_node node);
    virtual void DoBeforeLoad(TComponent *component, pugi::xml_node node);

private:
    void load(TComponent *component, pugi::xml_node node);
    bool excluded(const QString &name) const;

    std::shared_ptr<const LangDocument> m_document;
    QSet<QString> m_excluded;
    TComponent *m_sender = nullptr;
    TLoadComponentEvent m_beforeLoad;
    TLoadComponentEvent m_afterLoad;
};

} // namespace ravlinc
