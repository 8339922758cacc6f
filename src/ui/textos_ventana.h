// The window's own texts: its title, the read-me and instructions pages and the link under the
// read-me.
#pragma once

#include <QString>

QString TituloVentana();
QString TextoLeame();
QString TextoInstrucciones();
QString LigaTexto();
QString LigaDireccion();
