#include "resultados.h"

#include "cp1252.h"
#include "detalle.h"

namespace {

constexpr int kTodos = 3;

// The base letter, in upper case, of each letter of the code page's upper half (0xC0..0xFF);
// '.' keeps the character (the signs × and ÷, thorn and sharp s).
constexpr std::string_view kBase =
    "AAAAAAACEEEEIIIIDNOOOOO.OUUUUY.."   // C0..DF
    "AAAAAAACEEEEIIIIDNOOOOO.OUUUUY.Y";  // E0..FF

char Pliega(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 'a' + 'A');
  if (b >= 0xC0) return kBase[b - 0xC0] == '.' ? c : kBase[b - 0xC0];
  switch (b) {
    case 0x8A:  // Š
    case 0x9A:  // š
      return 'S';
    case 0x8E:  // Ž
    case 0x9E:  // ž
      return 'Z';
    case 0x9F:  // Ÿ
      return 'Y';
    case 0x8C:  // Œ
    case 0x9C:  // œ
      return 'O';
    default:
      return c;
  }
}

bool Contiene(std::string_view campo, const std::string& buscado) {
  return PliegaBusqueda(campo).find(buscado) != std::string::npos;
}

}  // namespace

std::string ReglaDePosiciones(std::size_t nLargo) {
  std::string regla(nLargo, '.');
  for (std::size_t p = 5; p <= nLargo; p += 5) regla[p - 1] = '+';
  for (std::size_t p = 10; p <= nLargo; p += 10) {
    const std::string numero = std::to_string(p);
    regla.replace(p - numero.size(), numero.size(), numero);
  }
  return regla;
}

std::string LineaVisible(std::string_view cLinea) {
  std::string visible;
  visible.reserve(cLinea.size() + 16);
  for (const char c : cLinea) {
    const auto b = static_cast<unsigned char>(c);
    visible += (b < 0x20 || b == 0x7F) ? std::string("·") : cp1252::ToUtf8(std::string_view(&c, 1));
  }
  return visible;
}

std::string PliegaBusqueda(std::string_view cTexto) {
  std::string s(cTexto);
  for (char& c : s) c = Pliega(c);
  return s;
}

TControl& TListaResultados::Rejilla() {
  if (!rejilla_) rejilla_ = ventana_.Control("Resultados");
  return *rejilla_;
}

int TListaResultados::Filtro() {
  if (!mostrar_) mostrar_ = ventana_.Control("Mostrar");
  return mostrar_->Valor();
}

bool TListaResultados::Pasa(const TResultado& e) {
  const int filtro = Filtro();
  if (filtro != kTodos && filtro != e.nClase) return false;
  if (codigo_ &&
      (e.nClase != kClaseRechazo || e.nCodigo != codigo_->nCodigo || e.cTipo != codigo_->cTipo))
    return false;
  if (cBusqueda_.empty()) return true;
  // What the grid and the detail show: the CURP, the code as listed, the line number with or
  // without its separators, the title.
  return Contiene(e.cCurp, cBusqueda_) || Contiene(e.cTitulo, cBusqueda_) ||
         (e.nCodigo > 0 && ZeroPadded(e.nCodigo, 3).find(cBusqueda_) != std::string::npos) ||
         std::to_string(e.nLinea).find(cBusqueda_) != std::string::npos ||
         Agrupado(e.nLinea).find(cBusqueda_) != std::string::npos;
}

// When the selected row is the one before the last, the last row takes the selection (and with
// it the detail box); the user selecting any other row stops this until the last row is selected.
void TListaResultados::Sigue() {
  TControl& rejilla = Rejilla();
  const int filas = rejilla.ItemCount();
  if (rejilla.Valor() == filas - 1) rejilla.SetValor(filas);
}

void TListaResultados::Ofrece(const std::shared_ptr<const TResultado>& entrada) {
  if (Rejilla().ItemCount() >= kFilasMaximas) return;
  if (aTodos_.empty() || aTodos_.back() != entrada || !Pasa(*entrada)) return;
  aPantalla.push_back(entrada);
  AgregaLineaResultado(*entrada);
  lDiferir_ = true;
  Sigue();
  lDiferir_ = false;
}

void TListaResultados::MuestraPendiente() {
  if (nPendiente_ < 0) return;
  const int n = nPendiente_;
  nPendiente_ = -1;
  MuestraAyuda(n);
}

void TListaResultados::AjustaResultados() {
  TControl& rejilla = Rejilla();
  rejilla.DeleteAllItems();
  aPantalla.clear();
  for (const auto& entrada : aTodos_) {
    if (rejilla.ItemCount() >= kFilasMaximas) break;
    if (!Pasa(*entrada)) continue;
    aPantalla.push_back(entrada);
    AgregaLineaResultado(*entrada);
  }
  Sigue();
  ActualizaAviso();
}

void TListaResultados::Busca(const std::string& cTexto) {
  std::string buscado = PliegaBusqueda(cp1252::FromUtf8(cTexto));
  const auto inicio = buscado.find_first_not_of(' ');
  buscado = inicio == std::string::npos
                ? std::string()
                : buscado.substr(inicio, buscado.find_last_not_of(' ') - inicio + 1);
  if (buscado == cBusqueda_) return;
  cBusqueda_ = std::move(buscado);
  AjustaResultados();
}

void TListaResultados::FiltraCodigo(const std::string& cTipo, int nCodigo) {
  codigo_ = FiltroCodigo{cTipo, nCodigo};
  AjustaResultados();
}

void TListaResultados::QuitaFiltroCodigo() {
  if (!codigo_) return;
  codigo_.reset();
  AjustaResultados();
}

void TListaResultados::ActualizaAviso() {
  TControl aviso = ventana_.Control("Aviso");
  std::string texto;
  if (codigo_) {
    texto = "Se muestran solo los rechazos con el código " + ZeroPadded(codigo_->nCodigo, 3) +
            " en líneas de tipo " + cp1252::ToUtf8(codigo_->cTipo) +
            ". Elija otra opción de Mostrar para ver todo.";
  }
  const int filtro = Filtro();
  const std::int64_t total = filtro == kClaseRechazo    ? resumen_.nCodigos
                             : filtro == kClaseNoValida ? resumen_.nNoValidas
                                                        : resumen_.nCodigos + resumen_.nNoValidas;
  if (total > kFilasMaximas) {
    if (!texto.empty()) texto += " ";
    texto += "Se muestran las primeras " + cp1252::ToUtf8(Agrupado(kFilasMaximas)) + " de " +
             cp1252::ToUtf8(Agrupado(total)) +
             " entradas. Para tenerlas todas, use Exportar… o la orden analizador-cli.";
  }
  if (aviso.Texto() != texto) aviso.SetTexto(texto);
}

void TListaResultados::AgregaLineaResultado(const TResultado& entrada) {
  const auto celdas = CeldasResultado(entrada);
  std::vector<std::string> fila;
  fila.reserve(celdas.size());
  for (const std::string& celda : celdas) fila.push_back(cp1252::ToUtf8(celda));
  Rejilla().AddItem(std::move(fila));
}

std::string TListaResultados::TextoFilas(bool lTodas) {
  TControl& rejilla = Rejilla();
  std::vector<int> filas;
  if (lTodas) {
    for (int n = 1; n <= rejilla.ItemCount(); ++n) filas.push_back(n);
  } else {
    filas = rejilla.FilasElegidas();
  }
  std::string texto;
  for (const int n : filas) {
    for (std::size_t c = 0; c < 5; ++c) {
      if (c > 0) texto += '\t';
      texto += rejilla.Celda(n, static_cast<int>(c) + 1);
    }
    texto += '\n';
  }
  return texto;
}

void TListaResultados::MuestraAyuda(int n) {
  if (lDiferir_) {
    nPendiente_ = n;
    return;
  }
  nPendiente_ = -1;
  TControl comentario = ventana_.Control("Comentario");
  TControl linea = ventana_.Control("Linea");
  if (n < 1 || static_cast<std::size_t>(n) > aPantalla.size()) {
    comentario.SetTexto({});
    linea.SetTexto({});
    return;
  }
  const TResultado& e = *aPantalla[static_cast<std::size_t>(n - 1)];
  comentario.SetTexto(cp1252::ToUtf8(TextoDetalle(e)));
  if (e.cLinea.empty()) {
    linea.SetTexto({});
    return;
  }
  const std::string regla = ReglaDePosiciones(e.cLinea.size());
  linea.SetTexto(regla + "\r\n" + LineaVisible(e.cLinea));
  // Positions count characters: the ruler's, one line break, then one per byte of the line.
  if (e.TieneCampo()) linea.Selecciona(static_cast<int>(regla.size()) + 1 + e.nDesde - 1, e.nLargo);
}
