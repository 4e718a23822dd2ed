/*
 * Base window behaviour. On creation, each owned component is prepared with disabled glyph images,
 * a cleared IME name and font rules, each gated by the edition. On show, the language files of the
 * form's class chain are applied through the LangController component. The XqConverter component,
 * when present, does UI conversion, code-page queries and message boxes. When either component is
 * absent, the helpers that need it return quietly or give empty defaults.
 */
#include "i18n/XQForm.h"

#include "controls/SelectPanel.h"
#include "controls/XqBtnDBEdit.h"
#include "i18n/LangDirectory.h"
#include "i18n/LangXqController.h"
#include "i18n/LanguageControllerError.h"
#include "i18n/XQFormGlyph.h"
#include "platform/widgets/ComponentClasses.h"
#include "platform/widgets/PropertyAccess.h"
#include "support/Edition.h"

#include <QFileInfo>
#include <QLoggingCategory>

// Resources of a static library are registered only when asked for.
static void registerXQFormResources()
{
    // The lambda runs only on the first constructed form, and it registers TXqLangController so
    // that streamed resources can create it.
    static const bool registered = [] {
        Q_INIT_RESOURCE(XQForm);
        ravlinc::ComponentClasses::add<ravlinc::TXqLangController>();
        return true;
    }();
    Q_UNUSED(registered);
}

namespace ravlinc {

namespace {

Q_LOGGING_CATEGORY(shellLog, "ravlinc.shell")

constexpr int kGB2312Charset = 134;

using Buttons = QVector<TComponent *>;

Buttons itself(TComponent &component)
{
    return {&component};
}

Buttons btnDBEditButton(TComponent &component)
{
    // The reference cast throws std::bad_cast for any other class. The table calls this only for
    // TXqBtnDBEdit descendants.
    return {dynamic_cast<TXqBtnDBEdit &>(component).F2Button()};
}

Buttons selectPanelButtons(TComponent &component)
{
    Buttons buttons;
    // A missing button gives a null entry, which addDisabledImages skips.
    for (const char *name : {"btnBegin", "btnFinal", "btnList"})
        buttons << component.FindComponent(QString::fromLatin1(name));
    return buttons;
}

// The buttons of a component whose glyphs get a disabled image, by its class.
struct GlyphButtons {
    const char16_t *className;
    Buttons (*buttons)(TComponent &component);
};

// Only the first entry whose class the component inherits from is used.
const GlyphButtons glyphButtons[] = {
    {u"TXqBtnDBEdit", btnDBEditButton},
    {u"TSpeedButton", itself},  // TGSpeedButton among them
    {u"TBitBtn", itself},
    {u"TSelectPanel", selectPanelButtons},
};

void addDisabledImages(TComponent &component)
{
    for (const GlyphButtons &entry : glyphButtons)
        if (component.InheritsFrom(entry.className)) {
            for (TComponent *button : entry.buttons(component))
                if (button)
                    XQFormGlyph::addDisabledImage(*button);
            return;
        }
}

} // namespace

const ClassInfo &TXQForm::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TXQForm"), &TForm::staticClassInfo(), {},
                                {publish(QStringLiteral("FormCreate"), &TXQForm::FormCreate),
                                 publish(QStringLiteral("FormShow"), &TXQForm::FormShow)});
    return info;
}

TXQForm::TXQForm(TComponent *owner) : TForm(owner)
{
    registerXQFormResources();
    // Bound here rather than in the resource, so that a window class without a resource of its
    // own may install its own handlers in its constructor; one with a resource rebinds them there.
    setEventHandler(u"OnCreate", MethodAddress(u"FormCreate"));
    setEventHandler(u"OnShow", MethodAddress(u"FormShow"));
}

TCodeConverter *TXQForm::XqConverter() const
{
    return component<TCodeConverter>(u"XqConverter");
}

TXqLangController *TXQForm::LangController() const
{
    return component<TXqLangController>(u"LangController");
}

void TXQForm::FormCreate(QObject *)
{
    m_converted = false;
    m_loadLanguageOnShow = true;
    // The code page cannot change while the components are prepared: looked up once.
    const bool englishFonts = GetUICodePage() == QLatin1String("437");
    // The loop walks a copy of the list, so it is not disturbed if preparing changes the owned
    // components.
    const QVector<TComponent *> owned = components();
    for (TComponent *component : owned)
        prepareComponent(*component, englishFonts);
}

void TXQForm::prepareComponent(TComponent &component, bool englishFonts)
{
    // Glyph images do not depend on the IME and font rules; the early return below skips only
    // those rules.
    if (edition().shellDisabledGlyphs)
        addDisabledImages(component);
    if (!edition().shellImeAndFontRules)
        return;
    if (HasProperty(&component, QStringLiteral("ImeName")))
        SetStrPropByName(&component, QStringLiteral("ImeName"), QString());
    if (englishFonts && HasProperty(&component, QStringLiteral("Font"))) {
        // Under UI code page "437", each component with a Font gets charset kGB2312Charset and the
        // Tahoma face, set through nested property paths.
        SetOrdPropByName(&component, QStringLiteral("Font.Charset"), kGB2312Charset);
        SetStrPropByName(&component, QStringLiteral("Font.Name"), QStringLiteral("Tahoma"));
    }
}

void TXQForm::FormShow(QObject *)
{
    if (m_loadLanguageOnShow && edition().shellLanguageFiles)
        LoadLanguage(this, true);
}

void TXQForm::LoadLanguage(TComponent *target, bool wholeChain)
{
    applyLanguages(target, wholeChain, u"TForm");
}

void TXQForm::LoadOwnLanguage(TComponent *target, bool wholeChain)
{
    applyLanguages(target, wholeChain, u"TXQForm");
}

void TXQForm::applyLanguages(TComponent *target, bool wholeChain, QStringView stopBefore)
{
    if (!target || !LangController())
        return;
    QStringList chain;
    // Suppose the ancestry is TMyForm, TBaseForm, TXQForm, TForm. LoadLanguage then builds
    // TXQForm, TBaseForm, TMyForm, while LoadOwnLanguage stops at TXQForm and builds TBaseForm,
    // TMyForm.
    for (const QString &className : target->classInfo().ancestry()) {
        if (className == QLatin1String("TForm") || className == stopBefore)
            break;
        chain.prepend(className);
    }
    // Only the target's own class is kept when the whole chain is not wanted.
    if (!wholeChain && !chain.isEmpty())
        chain = QStringList{chain.last()};
    if (chain.isEmpty())
        return;
    // One look at the profile for the whole chain.
    const QString directory = LangDirectory::of(TDesignType(LangController()->DesignType()));
    // Base classes come first, so a later class's file can overwrite texts that its ancestors set.
    for (const QString &className : chain)
        applyLanguage(target, className, directory);
}

void TXQForm::applyLanguage(TComponent *target, const QString &className, const QString &directory)
{
    TXqLangController *controller = LangController();
    // A new name changes the file, which closes the previous document, so SetActive opens this
    // class's file. The same name keeps the open document.
    controller->SetLangPackageNameIn(className, directory);
    // A class without a .Lng file is skipped, but by now the name change has already closed the
    // controller.
    if (!QFileInfo(controller->FileName()).isFile())
        return;
    try {
        controller->SetActive(true);
        controller->Reader()->ReadComponent(target);
    } catch (const LanguageControllerError &e) {
        // A broken translation must not keep the window from opening: it shows its designed texts.
        qCWarning(shellLog).noquote() << QStringLiteral("language file %1 not applied: %2")
                                             .arg(controller->FileName(), QString::fromUtf8(e.what()));
    }
}

void TXQForm::ConvertUI()
{
    if (m_converted)
        return;
    if (TCodeConverter *converter = XqConverter())
        converter->ConvertForm(this, true);
    // The flag is set even without a converter, so every later call returns at once.
    m_converted = true;
}

int TXQForm::ConvMessageBox(const QString &text, TMsgDlgType type, const TMsgDlgButtons &buttons)
{
    TCodeConverter *converter = XqConverter();
    // Without a converter, a modal TMessageDialog owned by this form is shown instead.
    return converter ? converter->ShowMessageDlg(text, type, buttons) : TMessageDialog(text, type, buttons, this).exec();
}

QString TXQForm::GetSysCodePage() const
{
    // Without XqConverter these getters answer an empty string, or 0 for the mode.
    return XqConverter() ? XqConverter()->SysCodePage() : QString();
}

QString TXQForm::GetUICodePage() const
{
    return XqConverter() ? XqConverter()->UICodePage() : QString();
}

int TXQForm::GetUIConvertMode() const
{
    return XqConverter() ? XqConverter()->UIConvertMode() : 0;
}

void TXQForm::GetLangText(const QString &className, const QString &key, QString &text, bool convertDefault,
                          const QString &defaultText) const
{
    QString fallback = defaultText;
    // The fallback is what GetLangMessage returns when the file or the entry is missing. It is
    // converted only on request and only when a converter exists.
    if (convertDefault && XqConverter())
        fallback = XqConverter()->ConvertUIValue(Variant(defaultText)).toString();
    const TXqLangController *controller = LangController();
    // Without a controller, the client design type chooses the language directory.
    const TDesignType designType = controller ? TDesignType(controller->DesignType()) : dtClient;
    text = TLanguageController::GetLangMessage(designType, className, key, fallback);
}

} // namespace ravlinc
