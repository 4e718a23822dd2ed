/*
 * Holds one language document and the reader that applies it. Changing the package name, file name
 * or XML text closes any open reader. Activating runs open(), which parses the source, builds a
 * TLangReader, passes it the exclude list and routes its load events to the DoBefore and DoAfter
 * LoadComponent hooks. Opening and closing each fire a before and an after event around the
 * reader's creation or release.
 */
#include "i18n/LanguageController.h"

#include "i18n/LangDirectory.h"
#include "i18n/LangMessage.h"
#include "i18n/LanguageControllerError.h"

namespace ravlinc {

const ClassInfo &TLanguageController::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TLanguageController"), &TComponent::staticClassInfo());
    return info;
}

// ExcludeControls reads m_excluded through these lambdas, and assigning it ends in setExcluded.
TLanguageController::TLanguageController(TComponent *owner)
    : TNonVisualComponent(owner),
      m_excludeControls([this] { return m_excluded; }, [this](const QStringList &names) { setExcluded(names); })
{
}

TLanguageController::~TLanguageController() = default;

bool TLanguageController::Active() const
{
    return m_reader && m_reader->document().root();
}

void TLanguageController::SetActive(bool active)
{
    // A streamed true is replayed by Loaded. A streamed false is recorded as well, and then Loaded
    // does nothing.
    if (isLoading()) {
        m_streamedActive = active;
        return;
    }
    if (active)
        open();
    else
        close();
}

void TLanguageController::Loaded()
{
    TNonVisualComponent::Loaded();
    if (m_streamedActive)
        SetActive(true);
}

TLangReader *TLanguageController::Reader() const
{
    if (!Active())
        throw LanguageControllerError(QLatin1String(LanguageControllerError::kNoActiveController));
    return m_reader.get();
}

void TLanguageController::SetLangPackageName(const QString &name)
{
    // Comparing first avoids the directory lookup, which reads the profile, when the name is
    // unchanged.
    if (name != m_packageName)
        SetLangPackageNameIn(name, LangDirectory::of(m_designType));
}

void TLanguageController::SetLangPackageNameIn(const QString &name, const QString &directory)
{
    if (name == m_packageName)
        return;
    m_packageName = name;
    // Directory "lang/" and name "TMainForm" give "lang/TMainForm.Lng". The directory is joined as
    // it is, so it must end with its separator.
    SetFileName(directory + name + QStringLiteral(".Lng"));
}

void TLanguageController::SetFileName(const QString &fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    // A new file drops the XML text, which would otherwise still take precedence in parse().
    m_xmlText.clear();
    close();
}

void TLanguageController::SetXMLText(const QString &text)
{
    m_xmlText = text;
    close();
}

void TLanguageController::setExcluded(const QStringList &names)
{
    m_excluded = names;
    if (m_reader)
        m_reader->SetExcludeControls(names);
}

LangDocument::Parsed TLanguageController::parse() const
{
    if (!m_xmlText.isEmpty())
        return LangDocument::parse(m_xmlText.toUtf8());
    if (m_fileName.isEmpty())
        return {nullptr, QString::fromLatin1(LanguageControllerError::kCannotFindFile).arg(m_fileName)};
    return LangDocument::load(m_fileName);
}

void TLanguageController::open()
{
    if (Active())
        return;
    DoBeforeOpen();
    m_reader.reset();
    const LangDocument::Parsed parsed = parse();
    // The old reader was released before parsing, so a failed parse leaves the controller
    // inactive. BeforeOpen has fired, but AfterOpen never does.
    if (!parsed.document)
        throw LanguageControllerError(parsed.error);
    m_reader = std::make_unique<TLangReader>(parsed.document);
    m_reader->SetExcludeControls(m_excluded);
    m_reader->SetLoadEvents(
        this, [this](TComponent *, TComponent *component, pugi::xml_node node) { DoBeforeLoadComponent(component, node); },
        [this](TComponent *, TComponent *component, pugi::xml_node node) { DoAfterLoadComponent(component, node); });
    DoAfterOpen();
}

void TLanguageController::close()
{
    // Closing an inactive controller fires no events.
    if (!m_reader)
        return;
    DoBeforeClose();
    m_reader.reset();
    DoAfterClose();
}

QString TLanguageController::GetLangMessage(TDesignType designType, const QString &packageName, const QString &id,
                                            const QString &defaultText)
{
    // Reads the file by path and needs no open reader.
    return LangMessage::read(LangDirectory::of(designType) + packageName + QStringLiteral(".Lng"), id, defaultText);
}

void TLanguageController::DoAfterClose()
{
    fire(u"AfterClose");
}

void TLanguageController::DoAfterOpen()
{
    fire(u"AfterOpen");
}

void TLanguageController::DoBeforeClose()
{
    fire(u"BeforeClose");
}

void TLanguageController::DoBeforeOpen()
{
    fire(u"BeforeOpen");
}

void TLanguageController::DoAfterLoadComponent(TComponent *component, pugi::xml_node node)
{
    fireLoadComponent(m_afterLoadComponent, this, component, node);
}

void TLanguageController::DoBeforeLoadComponent(TComponent *component, pugi::xml_node node)
{
    fireLoadComponent(m_beforeLoadComponent, this, component, node);
}

} // namespace ravlinc
