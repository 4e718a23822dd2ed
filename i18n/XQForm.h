#pragma once
// TXQForm: the window shell every window of the plug-in derives from. It owns the window's
// code-page converter (XqConverter) and language controller (LangController), both created by
// its form resource ":/forms/TXQForm.form"; a derived class's own resource adds to it.
// On creation it clears input-method names, gives English systems a usable font and gives
// one-image button glyphs a disabled image; on every show it applies the language files of the
// window's class chain, base-most first.

#include "i18n/CodeConverter.h"
#include "platform/widgets/Form.h"

namespace ravlinc {

class TXqLangController;

class TXQForm : public TForm {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit TXQForm(TComponent *owner = nullptr);

    TCodeConverter *XqConverter() const;
    TXqLangController *LangController() const;

    // Applies the language files of Target's class and its ancestors below TForm, base-most
    // first; without WholeChain only Target's own class.
    virtual void LoadLanguage(TComponent *target, bool wholeChain);
    // The same, stopping also before TXQForm.
    virtual void LoadOwnLanguage(TComponent *target, bool wholeChain);

    void FormCreate(QObject *sender);
    void FormShow(QObject *sender);

    // Converts every text of the window once; later calls do nothing.
    void ConvertUI();
    bool Converted() const { return m_converted; }
    int ConvMessageBox(const QString &text, TMsgDlgType type, const TMsgDlgButtons &buttons);
    QString GetSysCodePage() const;
    QString GetUICodePage() const;
    int GetUIConvertMode() const;
    // The localised text of (className, key); the default (converted to the interface's script
    // when convertDefault) when there is none.
    void GetLangText(const QString &className, const QString &key, QString &text, bool convertDefault,
                     const QString &defaultText) const;

protected:
    bool LoadLanguageOnShow() const { return m_loadLanguageOnShow; }

private:
    void applyLanguages(TComponent *target, bool wholeChain, QStringView stopBefore);
    void applyLanguage(TComponent *target, const QString &className, const QString &directory);
    // englishFonts: the interface's code page is the English one (437).
    void prepareComponent(TComponent &component, bool englishFonts);

    bool m_converted = false;
    bool m_loadLanguageOnShow = true;
};

} // namespace ravlinc
