// Texts at the window's edge. The analysis speaks Windows-1252 bytes; Qt speaks UTF-16. File
// names are neither: they are the platform's own (UTF-8 bytes on Linux, converted to UTF-16 by
// the platform layer on Windows), so a name typed or dropped in the window reaches the run intact
// whatever letters it holds.
#pragma once

#include <QString>
#include <string>
#include <string_view>

// Windows-1252 bytes as a QString.
QString Desde1252(std::string_view texto);

// A file name as the bytes the core's platform layer opens.
std::string NombreNativo(const QString& nombre);
