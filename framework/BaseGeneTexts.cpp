/*
 * Holds one table row per BaseGeneText, giving its language-file key, its default text and an
 * optional fixed text, and chooses among them. When the edition has no shell language files, of()
 * returns the fixed text, or the default where a row has none. Otherwise it asks the window's
 * GetLangText under this class name, passing the default text.
 */
#include "framework/BaseGeneTexts.h"

#include "i18n/XQForm.h"
#include "support/Edition.h"

#include <array>

namespace ravlinc {

namespace {

// The section under which the keys are looked up in the language file.
const QString kClassName = QStringLiteral("TfrmBaseGene");

struct TextRow {
    BaseGeneText text;
    const char16_t *key;
    const char16_t *defaultText;
    // Editions without language files; none where they lack the text. The two developer errors
    // name the control types they take in the one text.
    const char16_t *fixedText;
};

// Indexed by BaseGeneText.
constexpr std::array<TextRow, 14> kTexts{{
    {BaseGeneText::Option, u"sOption", u"选择条件文字", u"選擇條件文字"},
    {BaseGeneText::OptionInf, u"sOptionInf", u"选择条件信息", u"選擇條件資料"},
    {BaseGeneText::EnvSetting, u"sEnvSetting", u"环境设置", u"環境設定"},
    {BaseGeneText::ExeVer, u"sExeVer", u"[您现在运行的是Exe版本!]", u"[您現在執行的是Exe版本!]"},
    {BaseGeneText::DatePramError, u"sDatePramError", u"判断日期的函数第一个参数错误, 只能传下列三种物件:",
     u"判斷日期的函數第一個參數錯誤, 只能傳下列三種物件:\rTSelectPanel, TMaskedit, TEdit"},
    {BaseGeneText::YMPramError, u"sYMPramError", u"判断年月的函数第一个参数错误, 只能传下列三种物件:",
     u"判斷年月的函數第一個參數錯誤, 只能傳下列三種物件:\rTSelectPanel, TMaskedit, TEdit"},
    {BaseGeneText::BBM, u"sBBM", u"同学, 你吗帮帮忙, 这个 Procedure 是专门给TSelectPanel元件用的!",
     u"同學, 你嗎幫幫忙, 這個 Procedure 是專門給TSelectPanel元件用的!"},
    {BaseGeneText::ProjectName, u"sProjectName", u"方案名称", nullptr},
    {BaseGeneText::CreateTime, u"sCreateTime", u"创建时间", nullptr},
    {BaseGeneText::DeleteProj, u"sDeleteProj", u"确实要删除此方案吗？", nullptr},
    {BaseGeneText::ProjNameEmpty, u"sProjNameEmpty", u"方案名不可空白!", nullptr},
    {BaseGeneText::ProjNameError, u"sProjNameError", u"方案名长度不可大于20!", nullptr},
    {BaseGeneText::ProjNameExist, u"sProjNameExist", u"此方案名称已经存在！", nullptr},
    {BaseGeneText::FailedRename, u"sFailedRename", u"更改方案名失败!", nullptr},
}};

const TextRow &rowOf(BaseGeneText text)
{
    // at() throws for an index outside the table, and the assert checks that each row sits at its
    // enum's position.
    const TextRow &row = kTexts.at(size_t(text));
    Q_ASSERT(row.text == text);
    return row;
}

QString fixedText(const TextRow &row)
{
    // Rows with a null fixed text fall back to their default text.
    return QString::fromUtf16(row.fixedText ? row.fixedText : row.defaultText);
}

} // namespace

QString BaseGeneTexts::key(BaseGeneText text)
{
    return QString::fromUtf16(rowOf(text).key);
}

QString BaseGeneTexts::defaultText(BaseGeneText text)
{
    return QString::fromUtf16(rowOf(text).defaultText);
}

QString BaseGeneTexts::of(const TXQForm &window, BaseGeneText text)
{
    const TextRow &row = rowOf(text);
    if (!edition().shellLanguageFiles)
        return fixedText(row);
    QString localised;
    window.GetLangText(kClassName, key(text), localised, true, defaultText(text));
    return localised;
}

} // namespace ravlinc
