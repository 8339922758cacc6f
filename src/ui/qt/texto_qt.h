// Texts at the edge between the window layer and Qt: the layer speaks UTF-8, Qt speaks UTF-16.
// File names are the platform's own bytes (UTF-8 on Linux, turned into UTF-16 by the core's
// platform layer on Windows), so a name typed, chosen or dropped in the window reaches the run
// intact whatever letters it holds.
#pragma once

#include <QString>
#include <string>
#include <string_view>

// UTF-8 as a QString.
QString DesdeUtf8(std::string_view texto);

// A QString as UTF-8.
std::string AUtf8(const QString& texto);

// A file name as the bytes the core's platform layer opens.
std::string NombreNativo(const QString& nombre);
