/*
 * Holds the message catalogue as a fixed table that is searched in order. Every lookup goes
 * through findEntry, which normalises the type and number the same way. As a result
 * messageTemplate, hasMessage and messageArgumentLimit agree on which entry a pair names.
 * Templates come back in the requested language through LocalText. An unknown pair gets a fallback
 * text that holds no format places.
 */
#include "MessageCatalogue.h"

#include "LocalText.h"

namespace ravlinc::workcenter {

namespace {

// One message: its type letter, its six-digit number as text, its argument budget and its three
// texts.
struct CatalogueEntry {
    char type;
    const char *number;
    int arguments; // the most arguments a window passes with this message
    LocalText text;
};

// Texts fetched only to be passed as arguments of other messages have no places at all.
const CatalogueEntry kCatalogue[] = {
    {'E', "000001", 1, {"数据检查不通过: %s", "資料檢查不通過: %s", "The value failed the check: %s"}},
    {'E', "000005", 2, {"日期或年月格式不正确。%s%s", "日期或年月格式不正確。%s%s", "The date or year-month is not valid. %s%s"}},
    {'E', "000006", 0, {"无法连接应用服务器!", "無法連線應用伺服器!", "Cannot connect to the application server!"}},
    {'E', "000013", 1, {"作业提交失败: %s", "作業提交失敗: %s", "The job was not accepted: %s"}},
    {'E', "000015", 0, {"读取注册表失败, 请重新安装客户端!", "讀取登錄檔失敗, 請重新安裝用戶端!", "Cannot read the registry; please reinstall the client!"}},
    {'E', "000016", 0, {"客户端配置文件未设定应用服务器!", "用戶端設定檔未設定應用伺服器!", "The client profile names no application server!"}},
    {'E', "000030", 1, {"打印日期取值错误。%s", "列印日期取值錯誤。%s", "Cannot read the print date. %s"}},
    {'E', "000036", 0, {"窗体名称与程序代号不符!", "視窗名稱與程式代號不符!", "The window name does not match the program code!"}},
    {'E', "000037", 0, {"必要条件不可空白!", "必要條件不可空白!", "A required condition is empty!"}},
    {'E', "000038", 0, {"传入参数不足, 无法开启报表!", "傳入參數不足, 無法開啟報表!", "Too few parameters to open the report!"}},
    {'E', "000438", 1, {"数据库版本过旧, 需要版本 %s 以上!", "資料庫版本過舊, 需要版本 %s 以上!", "The database is too old; version %s or later is needed!"}},
    {'E', "100082", 2, {"%s不可早于%s!", "%s不可早於%s!", "%s cannot be earlier than %s!"}},
    {'I', "000003", 1, {"没有可收集的条件!", "沒有可收集的條件!", "There are no conditions to collect!"}},
    {'I', "000004", 1, {"作业已提交, 作业编号: %s", "作業已送出, 作業編號: %s", "The job was submitted as %s"}},
    {'I', "000005", 1, {"请至少选择一种输出方式!", "請至少選擇一種輸出方式!", "Choose at least one kind of output!"}},
    {'I', "000008", 0, {"资料不存在!", "資料不存在!", "No such record!"}},
    {'I', "000009", 0, {"请检查日期", "請檢查日期", "Please check the date"}},
    {'I', "000010", 0, {"及时间!", "及時間!", " and time!"}},
    {'I', "000011", 0, {"打印日期", "列印日期", "Print date"}},
    {'W', "000002", 3, {"%s数组长度不符: 应为 %s, 实际上界 %s", "%s陣列長度不符: 應為 %s, 實際上界 %s", "%s has the wrong length: %s expected, high bound %s"}},
    {'W', "000003", 3, {"%s有空白项目 (共 %s 项, 第 %s 项)", "%s有空白項目 (共 %s 項, 第 %s 項)", "%s has an empty item (%s items, item %s)"}},
    {'W', "000004", 1, {"%s", "%s", "%s"}},
    {'W', "000014", 0, {"传入的条件与画面元件不符!", "傳入的條件與畫面元件不符!", "A passed condition names no suitable control!"}},
    {'R', "100235", 0, {"注脚代号不存在!", "註腳代號不存在!", "No such footer ID!"}},
    {'R', "100236", 0, {"签核代号不存在!", "簽核代號不存在!", "No such sign-off ID!"}},
    {'R', "200235", 0, {"方案内容与画面不符, 套用失败!", "方案內容與畫面不符, 套用失敗!", "The scheme does not fit this window and was not applied!"}},
};

// Uses Qt's %1 and %2 places, which messageTemplate fills itself, unlike the "%s" places the
// caller fills.
const LocalText kUnknownMessage = {"未定义的讯息 (类别 %1, 编号 %2)", "未定義的訊息 (類別 %1, 編號 %2)",
                                   "Undefined message (type %1, number %2)"};

// "-4", "000004", " 4" all name message "000004"; a non-number stays as it is.
QString normalisedNumber(const QString &number)
{
    QString digits = number.trimmed();
    if (digits.startsWith(u'-'))
        digits.remove(0, 1);
    // toLongLong only checks the digits and its value is discarded. "42" is padded to "000042",
    // "12a" fails and stays "12a", and "1234567" is not cut, so it matches no entry.
    bool numeric = false;
    digits.toLongLong(&numeric);
    return numeric ? digits.rightJustified(6, u'0') : digits;
}

const CatalogueEntry *findEntry(const QString &type, const QString &number)
{
    // Trimmed and upper-cased, so " e" finds type 'E'. A text of two or more letters never equals
    // the single-character entry type.
    const QString wantedType = type.trimmed().toUpper();
    const QString wantedNumber = normalisedNumber(number);
    // Type and number together name an entry: "E" "000005" and "I" "000005" are different
    // messages.
    for (const CatalogueEntry &entry : kCatalogue) {
        if (wantedType == QLatin1Char(entry.type) && wantedNumber == QLatin1String(entry.number))
            return &entry;
    }
    return nullptr;
}

} // namespace

QString messageTemplate(const QString &type, const QString &number, HostLanguage language)
{
    if (const CatalogueEntry *entry = findEntry(type, number))
        return entry->text.in(language);
    // The caller formats the answer with its arguments: the fallback must hold no place.
    const auto withoutPlaces = [](QString text) { return text.remove(u'%').trimmed(); };
    return kUnknownMessage.in(language).arg(withoutPlaces(type), withoutPlaces(number));
}

bool hasMessage(const QString &type, const QString &number)
{
    return findEntry(type, number) != nullptr;
}

int messageArgumentLimit(const QString &type, const QString &number)
{
    const CatalogueEntry *entry = findEntry(type, number);
    // An unknown message allows no arguments.
    return entry ? entry->arguments : 0;
}

} // namespace ravlinc::workcenter
