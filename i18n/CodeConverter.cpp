/*
 * Implements TCodeConverter. Each text conversion comes from conversionOf, which picks, for a
 * mode, either the host's automation object or the loaded translator library, preferring the host.
 * ConvertForm converts the window caption directly, then hands the rest to a ConversionPass that
 * QueueFormConversion fills. ConvertValue walks Variant arrays and converts each text scalar. The
 * class registers itself with ComponentClasses during static initialisation.
 */
#include "CodeConverter.h"

#include "ConversionPass.h"
#include "FontPolicy.h"
#include "FormConversion.h"
#include "HostTranslation.h"
#include "ValueConverters.h"

#include "platform/widgets/ComponentClasses.h"
#include "platform/widgets/Font.h"
#include "platform/widgets/PropertyAccess.h"
#include "support/Edition.h"
#include "support/QuorvelIniC.h"

#include <QWidget>

namespace ravlinc {

namespace {

const QString kCaption = QStringLiteral("Caption");
constexpr int kBig5ToGbMode = 1;
constexpr int kGbToBig5Mode = 2;

// The modes that convert texts, with the direction in the library and in the host's object.
struct ModeConversion {
    int mode;
    QString (TTranslator::*library)(const QString &) const;
    QString (*host)(AutomationObject &, const QString &);
};
// Only modes 1 and 2 have an entry; any other mode yields no conversion.
constexpr ModeConversion kModeConversions[] = {
    {kBig5ToGbMode, &TTranslator::Big5ToGB, HostBig5ToGB},
    {kGbToBig5Mode, &TTranslator::GBToBig5, HostGBToBig5},
};

// The opposite direction; modes that convert nothing stay.
int oppositeMode(int mode)
{
    // For example, 1 gives 2, 2 gives 1 and 0 gives 0.
    return mode == kBig5ToGbMode ? kGbToBig5Mode : mode == kGbToBig5Mode ? kBig5ToGbMode : mode;
}

// A scalar's text: byte texts decode with their own code page (U+FFFD where they are not valid).
QString textOf(const Variant &value)
{
    return value.type() == Variant::Type::AnsiString ? AnsiToWideCP(value.ansiBytes(), value.codePage())
                                                      : value.toString();
}

Variant convertVariant(const Variant &value, const std::function<QString(const QString &)> &convert)
{
    // Arrays are copied and their items converted one by one, recursing into nested arrays of any
    // depth.
    if (value.isArray()) {
        Variant result = value;
        for (Variant &item : result.items())
            item = convertVariant(item, convert);
        return result;
    }
    // Blank values and dispatch objects pass through; every other scalar, a number too, comes back
    // as converted text.
    if (value.isBlank() || value.type() == Variant::Type::Dispatch)
        return value;
    return Variant(convert(textOf(value)));
}

const bool registered = [] {
    ComponentClasses::add<TCodeConverter>();
    return true;
}();

} // namespace

ConverterProfile ConverterProfile::of(const TQuorvelIni &profile)
{
    return {profile.SysCodePage(), profile.UICodePage(), profile.DBCodePage(), profile.UIConvertMode(),
            profile.DBConvertMode()};
}

ConverterSetup ConverterSetup::fromClientProfile()
{
    ConverterSetup setup;
    setup.profile = ConverterProfile::of(TQuorvelIniC());
    return setup;
}

const ClassInfo &TCodeConverter::staticClassInfo()
{
    static const ClassInfo info(
        QStringLiteral("TCodeConverter"), &TComponent::staticClassInfo(),
        {prop::enumeration<TDesignType>(QStringLiteral("DesignType"), &TCodeConverter::DesignType, &TCodeConverter::SetDesignType)});
    return info;
}

TCodeConverter::TCodeConverter(TComponent *owner) : TCodeConverter(owner, ConverterSetup::fromClientProfile()) {}

TCodeConverter::TCodeConverter(TComponent *owner, const ConverterSetup &setup)
    : TNonVisualComponent(owner), m_profile(setup.profile)
{
    (void)registered;
    // The library is loaded only for a nonzero interface mode and an edition without a host
    // translator; otherwise only SetHostTranslator can make conversions available.
    if (m_profile.uiConvertMode != 0 && !edition().hostTranslator)
        m_translator = std::make_unique<TTranslator>(setup.translatorDirs, setup.translatorName);
}

TCodeConverter::~TCodeConverter() = default;

TCodeConverter::TextConversion TCodeConverter::conversionOf(int mode) const
{
    for (const ModeConversion &c : kModeConversions) {
        if (c.mode != mode)
            continue;
        // A host object set after construction takes precedence over a loaded library.
        if (m_host)
            return [host = m_host, convert = c.host](const QString &text) { return convert(*host, text); };
        if (m_translator)
            return [translator = m_translator.get(), convert = c.library](const QString &text) {
                return (translator->*convert)(text);
            };
    }
    return {};
}

void TCodeConverter::ConvertForm(TComponent *window, bool includeGrids)
{
    // HasTranslator guarantees that conversionOf finds a converter for modes 1 and 2, which
    // convertCaption calls without checking.
    if (!HasTranslator() || !window)
        return;
    // The caption is handled before the pass, with a fixed direction rather than the interface
    // mode.
    convertCaption(*window);
    ConversionPass pass(window, conversionOf(UIConvertMode()), [this](TFont &font) { ApplyFontPolicy(font); });
    QueueFormConversion(pass, includeGrids);
    pass.run();
}

// A Big5 system draws window captions in its own code page: the caption goes to Big5 whatever
// the interface's mode.
void TCodeConverter::convertCaption(TComponent &window) const
{
    // Only on system code page 950, and only for a window with a Caption property.
    if (SysCodePage() != QLatin1String("950") || !HasProperty(&window, kCaption))
        return;
    SetStrPropByName(&window, kCaption, conversionOf(kGbToBig5Mode)(GetStrPropByName(&window, kCaption)));
}

Variant TCodeConverter::ConvertValue(int mode, const Variant &value) const
{
    const TextConversion convert = conversionOf(mode);
    // An unknown mode or a blank value returns the input unchanged, without walking it.
    if (!convert || value.isBlank())
        return value;
    return convertVariant(value, convert);
}

Variant TCodeConverter::RevertValue(int mode, const Variant &value) const
{
    // Any std::exception from the conversion is swallowed and the original value returned;
    // ConvertValue itself lets it through.
    try {
        return ConvertValue(oppositeMode(mode), value);
    } catch (const std::exception &) {
        return value;
    }
}

QString TCodeConverter::Big5ToGB(const QString &text) const
{
    const TextConversion convert = conversionOf(kBig5ToGbMode);
    return convert ? convert(text) : text;
}

QString TCodeConverter::GBToBig5(const QString &text) const
{
    const TextConversion convert = conversionOf(kGbToBig5Mode);
    return convert ? convert(text) : text;
}

void TCodeConverter::ApplyFontPolicy(TFont &font) const
{
    ravlinc::ApplyFontPolicy(UIConvertMode(), SysCodePage(), font);
}

int TCodeConverter::ShowMessageDlg(const QString &text, TMsgDlgType type, const TMsgDlgButtons &buttons)
{
    auto *window = Owner() ? qobject_cast<QWidget *>(Owner()->object()) : nullptr;
    // A minimized owner is restored so the dialog has a visible parent.
    if (window && window->isMinimized())
        window->showNormal();
    // On GB systems the suite's message boxes end their text with six blanks.
    const bool gbInterface = UICodePage() == QLatin1String("936") || SysCodePage() == QLatin1String("936");
    // With either code page at 936, six spaces are appended after conversion, so the spaces take
    // no part in it.
    const QString shown = ConvertUIValue(text).toString() + (gbInterface ? QStringLiteral("      ") : QString());
    TMessageDialog dialog(shown, type, buttons, window);
    if (Owner())
        dialog.setCaption(GetStrPropByName(Owner(), kCaption));
    // Button captions are read from the dialog and converted in the interface mode one by one.
    for (TMsgDlgBtn button : buttons)
        dialog.setButtonCaption(button, ConvertUIValue(dialog.buttonCaption(button)).toString());
    TFont font;
    // The dialog gets the same font policy as the converted window.
    ApplyFontPolicy(font);
    dialog.setFont(font.font());
    return dialog.exec();
}

} // namespace ravlinc
