-- a comment; not a statement
INSERT INTO t VALUES ('it''s; fine', "a""b");
;;
SELECT 1 -- trailing
;SELECT 'unterminated