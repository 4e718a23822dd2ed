#include "QueryCatalogue.h"

#include <span>

namespace ravlinc::workcenter {

namespace {

const LocalText kNoCaptions = {"", "", ""};

const LocalText kSupplierCaptions = {"供应商编号|简称|全名|联系人|电话|地址", "廠商代號|簡稱|全名|聯絡人|電話|地址",
                                     "Supplier|Short name|Full name|Contact|Telephone|Address"};

const QueryDefinition kRecordQueries[] = {
    // Programs: 0 name, 4 "Y" wants a log, 7 English name.
    {"ADMMB", "01", "SELECT MB002, MB001, MB003, MB004, MB005, MB006, MB007, MB008 FROM ADMMB WHERE MB001 = ?", false, kNoCaptions},
    // Programs: 3 "Y" disables the direct query.
    {"ADMMB", "11", "SELECT MB001, MB002, MB003, MB006, MB005, MB008 FROM ADMMB WHERE MB001 = ?", false, kNoCaptions},
    // Footer and sign-off defaults: 0 footer ID, 1 changeable, 3-5 lines, 6 sign-off ID, 7 changeable, 9-11 lines.
    {"CMSMT", "01", "SELECT MT002, MT003, MT004, MT005, MT006, MT007, MT008, MT009, MT010, MT011, MT012, MT013 "
                    "FROM CMSMT WHERE MT001 = ?", false, kNoCaptions},
    // Footer or sign-off text by (type, ID): 0 ID, 1-3 lines.
    {"CMSMS", "01", "SELECT MS002, MS003, MS004, MS005, MS006 FROM CMSMS WHERE MS001 = ? AND MS002 = ?", false, kNoCaptions},
    // The web report site: 0 its address.
    {"CMSMA", "02", "SELECT MA002, MA003 FROM CMSMA WHERE MA001 = 'WebReport'", false, kNoCaptions},
    // Condition schemes as the application server stores them, by (name, user, program).
    {"GENES", "01", "SELECT NCONDITION, CREATOR, PROGRAMME, CREATE_DATE FROM CONSAVE "
                    "WHERE NCONDITION = ? AND CREATOR = ? COLLATE NOCASE AND PROGRAMME = ? COLLATE NOCASE", false, kNoCaptions},
    {"PURMA", "01", "SELECT MA001, MA002, MA003, MA004, MA005, MA006 FROM PURMA WHERE MA001 = ?", true, kNoCaptions},
    // The company database's version: 0 the version text, 1 its date.
    {"DBVERSION", "01", "SELECT DV002, DV003 FROM DBVERSION WHERE DV001 = 'COMPANY'", false, kNoCaptions},
    {"XQTMA", "04", "SELECT MA001, MA002, MA003, MA004 FROM XQTMA WHERE MA001 = ?", false, kNoCaptions},
};

const QueryDefinition kLookupQueries[] = {
    {"PURMA", "01", "SELECT MA001, MA002, MA003, MA004, MA005, MA006 FROM PURMA ORDER BY MA001", true, kSupplierCaptions},
    // Footer or sign-off texts of one type: 0 ID, 1 description, 2-4 lines.
    {"CMSMS", "01", "SELECT MS002, MS006, MS003, MS004, MS005 FROM CMSMS WHERE MS001 = ? ORDER BY MS002", false,
     {"代号|说明|第一行|第二行|第三行", "代號|說明|第一行|第二行|第三行", "ID|Description|Line 1|Line 2|Line 3"}},
    // Users: code, name, mobile, mail.
    {"XQTMA", "04", "SELECT MA001, MA002, MA003, MA004 FROM XQTMA ORDER BY MA001", false,
     {"用户代号|姓名|手机|邮件", "使用者代號|姓名|手機|郵件", "User|Name|Mobile|Mail"}},
    {"XQTINTMA", "01", "SELECT MA001, MA002, MA003 FROM XQTINTMA ORDER BY MA001", false,
     {"项目|说明|设定值", "項目|說明|設定值", "Item|Description|Value"}},
    {"ADMMB", "01", "SELECT MB001, MB002, MB008 FROM ADMMB ORDER BY MB001", false,
     {"程序代号|名称|英文名称", "程式代號|名稱|英文名稱", "Program|Name|English name"}},
};

bool sameName(const char *name, const QString &wanted)
{
    return wanted.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

const QueryDefinition *find(std::span<const QueryDefinition> table, const QString &name, const QString &number)
{
    for (const QueryDefinition &definition : table) {
        if (sameName(definition.table, name) && sameName(definition.number, number))
            return &definition;
    }
    return nullptr;
}

const QueryDefinition *firstOfTable(std::span<const QueryDefinition> table, const QString &name)
{
    for (const QueryDefinition &definition : table) {
        if (sameName(definition.table, name))
            return &definition;
    }
    return nullptr;
}

} // namespace

int QueryDefinition::keyCount() const
{
    return int(QString::fromLatin1(sql).count(u'?'));
}

const QueryDefinition *recordQuery(const QString &table, const QString &number)
{
    return find(kRecordQueries, table, number);
}

const QueryDefinition *lookupQuery(const QString &table, const QString &number)
{
    const QueryDefinition *exact = find(kLookupQueries, table, number);
    return exact ? exact : firstOfTable(kLookupQueries, table);
}

} // namespace ravlinc::workcenter
