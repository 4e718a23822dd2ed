-- Suppliers and their acceptance lines; running it again changes nothing.
CREATE TABLE IF NOT EXISTS PURMA (
  MA001 VARCHAR(10) NOT NULL PRIMARY KEY COLLATE NOCASE,
  MA002 VARCHAR(60) NOT NULL -- short name; the full one follows
);
INSERT OR IGNORE INTO PURMA VALUES ('S0123', '华东精密'), ('S0456', 'O''Neil "Tools"; Ltd');
CREATE INDEX IF NOT EXISTS PURMA_NAME ON PURMA (MA002);
