// The window's own texts (UTF-8): its title, the read-me and instructions pages and the link under
// the read-me.
#pragma once

#include <string>

std::string TituloVentana();
std::string TextoLeame();
std::string TextoInstrucciones();
std::string LigaTexto();
std::string LigaDireccion();
