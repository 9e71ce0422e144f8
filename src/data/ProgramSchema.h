#pragma once

#include <QStringList>

class Database;

// What the database lacks of the tables and fields the program reads and
// writes, as made by the program's own schema script: "table LIGHTLINE" for
// a table not there, "field LIGHTHEAD.HINT" for a field missing from a table
// that is. Names match in any case; more tables or fields than the program
// knows are no lack. Empty when nothing is missing.
QStringList MissingFromSchema(Database &db);
