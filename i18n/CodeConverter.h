#pragma once
// TCodeConverter: the component every window owns as "XqConverter". It takes the code pages and
// conversion modes from the client profile, converts all texts of its window once into the
// interface's script and fonts, and converts values exchanged with the database side. Texts are
// Unicode throughout: a conversion turns simplified characters into traditional ones (mode 2)
// or back (mode 1) through the translator library.

#include "support/Translator.h"

#include "platform/widgets/Component.h"
#include "platform/widgets/MessageDialog.h"
#include "ravlinc/Automation.h"
#include "ravlinc/Variant.h"

#include <memory>

namespace ravlinc {

class TFont;
class TQuorvelIni;

// Published enumerations: their keys are the value names resources and language files use.
namespace CodeConverterTypes {
Q_NAMESPACE

enum TDesignType { dtClient, dtServer };
Q_ENUM_NS(TDesignType)

} // namespace CodeConverterTypes
using namespace CodeConverterTypes;

// The code pages ("936", "950", "437") and modes a converter works with.
struct ConverterProfile {
    QString sysCodePage = QStringLiteral("936");
    QString uiCodePage = QStringLiteral("936");
    QString dbCodePage = QStringLiteral("936");
    int uiConvertMode = 0;
    int dbConvertMode = 0;

    static ConverterProfile of(const TQuorvelIni &profile);
};

struct ConverterSetup {
    ConverterProfile profile;
    QStringList translatorDirs;  // searched first for the translator library
    QString translatorName = QLatin1String(TTranslator::kLibraryName);

    // The client profile of this machine and user.
    static ConverterSetup fromClientProfile();
};

class TCodeConverter : public TNonVisualComponent {
    Q_OBJECT
    RAVLINC_CLASS
public:
    // Reads the client profile. With an interface conversion mode the translator is loaded:
    // a missing library raises TranslatorError ("Load Library Zudozizuve.dll Error!").
    explicit TCodeConverter(TComponent *owner = nullptr);
    TCodeConverter(TComponent *owner, const ConverterSetup &setup);
    ~TCodeConverter() override;

    // Streamed with the window; the profile has been read already and is not read again.
    TDesignType DesignType() const { return m_designType; }
    void SetDesignType(TDesignType type) { m_designType = type; }

    QString SysCodePage() const { return m_profile.sysCodePage; }
    QString UICodePage() const { return m_profile.uiCodePage; }
    QString DBCodePage() const { return m_profile.dbCodePage; }
    int UIConvertMode() const { return m_profile.uiConvertMode; }
    int DBConvertMode() const { return m_profile.dbConvertMode; }
    bool HasTranslator() const { return m_translator || m_host; }
    // The traditional build's translator: the host's work-center object, handed over by the
    // window. Without it nothing is converted there.
    void SetHostTranslator(AutomationPtr host) { m_host = std::move(host); }

    // Converts every text of the window and sets its fonts for the interface; grid cells only
    // with `includeGrids`. The window guards that this happens once.
    void ConvertForm(TComponent *window, bool includeGrids = true);

    // Texts in the value (arrays of any shape walked) converted with `mode`: 1 Big5 to GB,
    // 2 GB to Big5; a converted scalar is always a text. Other modes, no translator, empty or
    // null values: the value as it is.
    Variant ConvertValue(int mode, const Variant &value) const;
    Variant ConvertUIValue(const Variant &value) const { return ConvertValue(UIConvertMode(), value); }
    Variant ConvertDBValue(const Variant &value) const { return ConvertValue(DBConvertMode(), value); }
    // The opposite direction of the mode; on any failure the value as it is.
    Variant RevertUIValue(const Variant &value) const { return RevertValue(UIConvertMode(), value); }
    Variant RevertDBValue(const Variant &value) const { return RevertValue(DBConvertMode(), value); }

    // Without a translator the text as it is.
    QString Big5ToGB(const QString &text) const;
    QString GBToBig5(const QString &text) const;

    // A message dialog over the owning window, its text in the interface's script and fonts.
    int ShowMessageDlg(const QString &text, TMsgDlgType type, const TMsgDlgButtons &buttons);

    // The fonts of the interface conversion mode.
    void ApplyFontPolicy(TFont &font) const;

private:
    using TextConversion = std::function<QString(const QString &)>;
    // Nothing for a mode that converts no texts.
    TextConversion conversionOf(int mode) const;
    Variant RevertValue(int mode, const Variant &value) const;
    void convertCaption(TComponent &window) const;

    TDesignType m_designType = dtClient;
    ConverterProfile m_profile;
    std::unique_ptr<TTranslator> m_translator;
    AutomationPtr m_host;
};

} // namespace ravlinc
