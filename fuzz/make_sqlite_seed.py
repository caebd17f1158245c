#!/usr/bin/env python3
"""Writes corpus/SqliteFile/small.db, the seed of the SQLite file fuzz target:
a table of rows, a view and a trigger (which the program never runs), in
pages of 512 bytes so that the mutations reach every part of a short file."""
import pathlib
import sqlite3

path = pathlib.Path(__file__).parent / "corpus" / "SqliteFile" / "small.db"
path.unlink(missing_ok=True)
db = sqlite3.connect(path)
db.executescript("""
PRAGMA page_size = 512;
CREATE TABLE goods (ID INTEGER PRIMARY KEY, Code TEXT, Name TEXT, Price REAL);
INSERT INTO goods VALUES (1, '9787020000005', '边城', 26.0), (2, '9787020024759', '围城', 39.0);
CREATE VIEW dear AS SELECT * FROM goods WHERE Price > 30;
CREATE TRIGGER noted AFTER INSERT ON goods BEGIN UPDATE goods SET Price = 0; END;
""")
db.commit()
db.close()
