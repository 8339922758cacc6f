// Long names in a label of fixed width: shortened in the middle, their end (the file's name) kept.
#pragma once

#include <functional>
#include <string>

// `cTexto` (UTF-8) shortened in the middle with "…" until `mide` finds it no wider than `nAncho`,
// keeping its end (a file's name) whole as long as it can: "/home/ana/…/resultados.txt".
std::string AbreviaEnMedio(const std::string& cTexto, int nAncho,
                           const std::function<int(const std::string&)>& mide);
