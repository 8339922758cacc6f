// Qt's own texts in Spanish: the buttons of message boxes, the file dialogs, the context menus of
// text boxes. Qt ships them as translation files (`qtbase_es.qm`, Debian's
// qt6-translations-l10n) in its translations folder.
#pragma once

class QCoreApplication;

// Loads Qt's Spanish translation into `app` (which owns it), and over it the program's own words
// for a few of Qt's texts ("archivo", "carpeta"). False when the file is missing or cannot be
// read: Qt's texts then stay in English.
bool TraduceQtAlEspanol(QCoreApplication& app);
