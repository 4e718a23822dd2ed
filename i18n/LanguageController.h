#pragma once
// TLanguageController: the language file of one class or package. Setting the package name
// chooses the file in the language directory and deactivates; activating loads the document
// (or the XML text, when one is set) and creates the reader that applies it. While the
// controller is being streamed, Active is only remembered and applied once loading has finished.

#include "i18n/LangDesignType.h"
#include "i18n/LangLoadComponentEvent.h"
#include "i18n/LangReader.h"
#include "platform/widgets/Component.h"
#include "platform/widgets/Strings.h"

#include <memory>

namespace ravlinc {

class TLanguageController : public TNonVisualComponent {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TLanguageController(TComponent *owner = nullptr);
    ~TLanguageController() override;

    // True while a document with a document element is loaded.
    bool Active() const;
    // Raises LanguageControllerError when the document cannot be loaded.
    void SetActive(bool active);
    // Raises LanguageControllerError "No active LanguageController!" while inactive.
    TLangReader *Reader() const;

    QString LangPackageName() const { return m_packageName; }
    // The file becomes the language directory + name + ".Lng".
    void SetLangPackageName(const QString &name);
    // The same in a language directory already looked up (LangDirectory::of of DesignType), for
    // a caller setting several names in turn: the lookup reads the installation's profile.
    void SetLangPackageNameIn(const QString &name, const QString &directory);
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString &fileName);
    // When not empty, parsed instead of the file.
    QString XMLText() const { return m_xmlText; }
    void SetXMLText(const QString &text);
    int DesignType() const { return m_designType; }
    void SetDesignType(int designType) { m_designType = TDesignType(designType); }
    // Components whose elements are not applied; an active reader takes a new list at once.
    TStrings *ExcludeControls() const { return &m_excludeControls; }

    TLoadComponentEvent BeforeLoadComponent() const { return m_beforeLoadComponent; }
    void SetBeforeLoadComponent(TLoadComponentEvent handler) { m_beforeLoadComponent = std::move(handler); }
    TLoadComponentEvent AfterLoadComponent() const { return m_afterLoadComponent; }
    void SetAfterLoadComponent(TLoadComponentEvent handler) { m_afterLoadComponent = std::move(handler); }

    void Loaded() override;

    // The "Msg" text of the message `id` in the package's file; `defaultText` when the file or
    // the entry is missing or the file cannot be read.
    static QString GetLangMessage(TDesignType designType, const QString &packageName, const QString &id,
                                  const QString &defaultText);

protected:
    virtual void DoAfterClose();
    virtual void DoAfterOpen();
    virtual void DoBeforeClose();
    virtual void DoBeforeOpen();
    virtual void DoAfterLoadComponent(TComponent *component, pugi::xml_node node);
    virtual void DoBeforeLoadComponent(TComponent *component, pugi::xml_node node);

private:
    void open();
    void close();
    LangDocument::Parsed parse() const;
    void setExcluded(const QStringList &names);

    QString m_packageName;
    QString m_fileName;
    QString m_xmlText;
    TDesignType m_designType = dtClient;
    QStringList m_excluded;
    mutable TStrings m_excludeControls;
    bool m_streamedActive = false;
    std::unique_ptr<TLangReader> m_reader;
    TLoadComponentEvent m_beforeLoadComponent;
    TLoadComponentEvent m_afterLoadComponent;
};

} // namespace ravlinc
