-- The demo company database: the tables the host services read for the report windows.
-- Running it again changes nothing (tables are created when missing, rows added when missing).

-- Report programs: name, log wanted (MB005), direct query disabled (MB006), English name.
CREATE TABLE IF NOT EXISTS ADMMB (
  MB001 VARCHAR(20) NOT NULL PRIMARY KEY COLLATE NOCASE,
  MB002 VARCHAR(60) NOT NULL,
  MB003 VARCHAR(10) NOT NULL,
  MB004 VARCHAR(20) NOT NULL,
  MB005 CHAR(1) NOT NULL,
  MB006 CHAR(1) NOT NULL,
  MB007 VARCHAR(60) NOT NULL,
  MB008 VARCHAR(60) NOT NULL);
INSERT OR IGNORE INTO ADMMB VALUES
  ('RAVLIN', '委外验收报表', 'MOC', '880730', 'Y', 'N', '', 'Outsourced Acceptance Report'),
  ('RAVLOG', '委外验收报表(记录)', 'MOC', '880730', 'Y', 'Y', '', 'Outsourced Acceptance Report (logged)'),
  ('PURR01', '采购单明细表', 'PUR', '880101', 'N', 'N', '', 'Purchase Order Details');

-- Footer and sign-off defaults per report program.
CREATE TABLE IF NOT EXISTS CMSMT (
  MT001 VARCHAR(20) NOT NULL PRIMARY KEY COLLATE NOCASE,
  MT002 VARCHAR(10) NOT NULL, MT003 CHAR(1) NOT NULL, MT004 VARCHAR(10) NOT NULL,
  MT005 VARCHAR(80) NOT NULL, MT006 VARCHAR(80) NOT NULL, MT007 VARCHAR(80) NOT NULL,
  MT008 VARCHAR(10) NOT NULL, MT009 CHAR(1) NOT NULL, MT010 VARCHAR(10) NOT NULL,
  MT011 VARCHAR(80) NOT NULL, MT012 VARCHAR(80) NOT NULL, MT013 VARCHAR(80) NOT NULL);
INSERT OR IGNORE INTO CMSMT VALUES
  ('RAVLIN', 'F01', 'Y', '', '本报表仅供内部使用', '如有疑问请洽资材部', '', 'S01', 'Y', '', '制表:', '审核:', '核准:'),
  ('RAVLOG', 'F02', 'N', '', '机密文件', '', '', 'S02', 'N', '', '经办:', '主管:', '');

-- Footer (type 1) and sign-off (type 2) texts by ID.
CREATE TABLE IF NOT EXISTS CMSMS (
  MS001 CHAR(1) NOT NULL, MS002 VARCHAR(10) NOT NULL COLLATE NOCASE,
  MS003 VARCHAR(80) NOT NULL, MS004 VARCHAR(80) NOT NULL, MS005 VARCHAR(80) NOT NULL,
  MS006 VARCHAR(40) NOT NULL,
  PRIMARY KEY (MS001, MS002));
INSERT OR IGNORE INTO CMSMS VALUES
  ('1', 'F01', '本报表仅供内部使用', '如有疑问请洽资材部', '', '内部使用'),
  ('1', 'F02', '机密文件', '', '', '机密'),
  ('1', 'F03', '请于三日内回复', '逾期视同确认', '谢谢合作', '回复期限'),
  ('2', 'S01', '制表:', '审核:', '核准:', '三级签核'),
  ('2', 'S02', '经办:', '主管:', '', '二级签核'),
  ('2', 'S03', '承办:', '', '', '一级签核');

-- Report site settings; query "02" answers the web report site.
CREATE TABLE IF NOT EXISTS CMSMA (
  MA001 VARCHAR(20) NOT NULL PRIMARY KEY,
  MA002 VARCHAR(200) NOT NULL,
  MA003 VARCHAR(60) NOT NULL);
INSERT OR IGNORE INTO CMSMA VALUES
  ('WebReport', 'http://127.0.0.1:8080/ReportWeb', '网页报表站点');

-- Suppliers: code, short name, full name, contact, telephone, address.
CREATE TABLE IF NOT EXISTS PURMA (
  MA001 VARCHAR(10) NOT NULL PRIMARY KEY COLLATE NOCASE,
  MA002 VARCHAR(40) NOT NULL,
  MA003 VARCHAR(80) NOT NULL,
  MA004 VARCHAR(20) NOT NULL,
  MA005 VARCHAR(20) NOT NULL,
  MA006 VARCHAR(120) NOT NULL);
INSERT OR IGNORE INTO PURMA
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 320),
  city(k, name) AS (VALUES (0, '苏州'), (1, '昆山'), (2, '宁波'), (3, '东莞'), (4, '无锡'),
                           (5, '佛山'), (6, '厦门'), (7, '常州')),
  trade(k, name) AS (VALUES (0, '精密机械'), (1, '电子'), (2, '五金'), (3, '塑胶'), (4, '电镀'),
                            (5, '模具'), (6, '包装'), (7, '涂装'), (8, '铸造'), (9, '热处理')),
  family(k, name) AS (VALUES (0, '王'), (1, '李'), (2, '张'), (3, '刘'), (4, '陈'), (5, '杨'),
                             (6, '黄'), (7, '赵'), (8, '吴'), (9, '周'), (10, '徐')),
  given(k, name) AS (VALUES (0, '伟'), (1, '芳'), (2, '静'), (3, '强'), (4, '磊'), (5, '军'), (6, '洋'))
  SELECT printf('S%04d', i),
         city.name || trade.name,
         city.name || '市' || trade.name || '有限公司' || CASE WHEN i > 80 THEN printf('(%d厂)', i % 7 + 1) ELSE '' END,
         family.name || given.name,
         printf('0512-%04d%04d', (i * 37) % 10000, (i * 91) % 10000),
         city.name || '市工业园区' || printf('%d号', i * 3 % 500 + 1)
  FROM n
  JOIN city ON city.k = i % 8
  JOIN trade ON trade.k = (i / 8) % 10
  JOIN family ON family.k = i % 11
  JOIN given ON given.k = i % 7;

-- Portal users for notification: code, name, mobile, mail.
CREATE TABLE IF NOT EXISTS XQTMA (
  MA001 VARCHAR(20) NOT NULL PRIMARY KEY COLLATE NOCASE,
  MA002 VARCHAR(40) NOT NULL,
  MA003 VARCHAR(20) NOT NULL,
  MA004 VARCHAR(80) NOT NULL);
INSERT OR IGNORE INTO XQTMA VALUES
  ('ADMIN', '系统管理员', '13800000001', 'admin@demo.example'),
  ('DS', '演示用户', '13800000002', 'ds@demo.example'),
  ('LIMING', '李明', '13800000003', 'liming@demo.example'),
  ('WANGFANG', '王芳', '13800000004', 'wangfang@demo.example'),
  ('ZHANGWEI', '张伟', '13800000005', 'zhangwei@demo.example');

-- Integration settings: the portal switch and its web service.
CREATE TABLE IF NOT EXISTS XQTINTMA (
  MA001 VARCHAR(40) NOT NULL PRIMARY KEY,
  MA002 VARCHAR(60) NOT NULL,
  MA003 VARCHAR(200) NOT NULL);
INSERT OR IGNORE INTO XQTINTMA VALUES
  ('StartupPortal', '启用门户', 'N'),
  ('Portal WS', '门户服务地址', '');

-- Phrases offered by the phrase picker; user '*' is everyone's.
CREATE TABLE IF NOT EXISTS XQTPH (
  PH001 VARCHAR(20) NOT NULL COLLATE NOCASE,
  PH002 INTEGER NOT NULL,
  PH003 VARCHAR(200) NOT NULL,
  PRIMARY KEY (PH001, PH002));
INSERT OR IGNORE INTO XQTPH VALUES
  ('*', 1, '请尽快处理'),
  ('*', 2, '已与供应商确认'),
  ('*', 3, '本月结算'),
  ('DS', 1, '演示用语');

-- Company settings answered by GetSysInfo; company '*' holds the defaults of every company.
CREATE TABLE IF NOT EXISTS SYSINFO (
  COMPANY VARCHAR(20) NOT NULL COLLATE NOCASE,
  NAME VARCHAR(20) NOT NULL COLLATE NOCASE,
  VALUE VARCHAR(200) NOT NULL,
  PRIMARY KEY (COMPANY, NAME));
INSERT OR IGNORE INTO SYSINFO VALUES
  ('*', 'Sys001', '1'),
  ('*', 'Sys002', '/'),
  ('*', 'XQT002', '演示公司'),
  ('*', 'SYS026', 'Y'),
  ('*', 'SYS181', 'Y'),
  ('*', 'SYS007', '商品分类一'),
  ('*', 'SYS008', '商品分类二'),
  ('*', 'SYS009', '商品分类三'),
  ('*', 'SYS010', '');

-- File manifests for the automatic update of server libraries.
CREATE TABLE IF NOT EXISTS FILELIST (
  FL001 VARCHAR(80) NOT NULL PRIMARY KEY COLLATE NOCASE,
  FL002 VARCHAR(20) NOT NULL,
  FL003 VARCHAR(200) NOT NULL);
INSERT OR IGNORE INTO FILELIST VALUES
  ('ravlins.dll', '20261201120000', '\\demo-server\update\ravlins.zip');

-- User-defined condition sets of the 7.2 edition; the value array is kept as JSON.
CREATE TABLE IF NOT EXISTS USERDEF (
  UD001 VARCHAR(20) NOT NULL COLLATE NOCASE,
  UD002 VARCHAR(20) NOT NULL COLLATE NOCASE,
  UD003 VARCHAR(20) NOT NULL,
  UD004 VARCHAR(20) NOT NULL COLLATE NOCASE,
  UD005 VARCHAR(30) NOT NULL,
  UD006 CHAR(1) NOT NULL,
  UD007 TEXT NOT NULL,
  PRIMARY KEY (UD001, UD002, UD003, UD004));

-- Outsourced-processing acceptance documents the report lists.
CREATE TABLE IF NOT EXISTS MOCTH (
  TH001 VARCHAR(20) NOT NULL PRIMARY KEY,
  TH002 CHAR(8) NOT NULL,
  TH003 VARCHAR(10) NOT NULL,
  TH004 CHAR(1) NOT NULL,
  TH005 INTEGER NOT NULL,
  TH006 NUMERIC NOT NULL);
INSERT OR IGNORE INTO MOCTH
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 240)
  SELECT printf('AC2026%05d', i),
         strftime('%Y%m%d', '2026-01-01', printf('+%d days', i)),
         printf('S%04d', (i * 7) % 320 + 1),
         substr('YNV', i % 3 + 1, 1),
         (i * 13) % 500 + 10,
         round(((i * 29) % 1000) * 1.25, 2)
  FROM n;

-- The company database's version, which the 7.2 edition's windows compare with the one they need.
CREATE TABLE IF NOT EXISTS DBVERSION (
  DV001 VARCHAR(20) NOT NULL PRIMARY KEY,
  DV002 VARCHAR(20) NOT NULL,
  DV003 CHAR(8) NOT NULL);
INSERT OR IGNORE INTO DBVERSION VALUES ('COMPANY', '7.2.0', '20261201');
