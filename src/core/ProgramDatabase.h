#pragma once

#include <QString>

// The program cannot run without its database. Opens the file once, waiting
// out another user's lock as every step does, and checks that it passes
// SQLite's quick check and holds every table and field the program uses;
// when it cannot be opened, is damaged or lacks any of them, one message
// names the file, says why and how to get a fresh database, and the answer
// is false. A lock error goes to the reporter under location; cancelled
// there, one message says the file is in use, and the answer is false too.
bool DatabaseOpens(const QString &location, const QString &path);
