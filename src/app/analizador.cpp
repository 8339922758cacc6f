#include "analizador.h"

#include "abre_resultados.h"
#include "cp1252.h"
#include "detalle.h"
#include "explica.h"
#include "plataforma.h"
#include "registro.h"
#include "stream_file.h"
#include "tiempo.h"
#include "visible.h"

namespace {

// The file is read in blocks of this size, straight into the stream's buffer.
constexpr std::int64_t kBuffer = 256 * 1024;
constexpr std::int64_t kLineaMaxima = 3000;
constexpr std::uint32_t kPasadasPorLectura = 32;

bool TresDigitos(std::string_view s) {
  return s.size() == 3 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9' && s[2] >= '0' &&
         s[2] <= '9';
}

}  // namespace

void TAnalizador::IniciaContadores() {
  nLinea = 0;
  nErroneas = 0;
  nPosicion_ = 0;
  nGuardadas_[1] = nGuardadas_[2] = 0;
  porCodigo_.Limpia();
  progreso_.resumen = TResumen{};
  progreso_.resumen.lAbierto = true;
  estado_.cCurpEnUso.clear();
  estado_.lValidador = lValidador;
  estado_.dHoy = dFechaProceso ? *dFechaProceso : Today();
}

std::string MotivoSinAbrir(int nError) {
  return nError == 0 ? std::string() : ": " + plataforma::ErrorText(nError);
}

std::string MensajeSinAbrir(std::string_view cArchivo, int nError) {
  return "No se pudo abrir el archivo " + NombreVisible(cArchivo) + MotivoSinAbrir(nError);
}

void TAnalizador::Falla(const FallaLectura& falla) {
  if (falla_.eMotivo == MotivoIncompleto::kNinguno) falla_ = falla;
  vista_.Informa(falla.Texto());
}

void TAnalizador::AnalizarArchivo2(const std::string& cArchivo) {
  // A stop asked for from here on counts, also while the file is opened and searched.
  lCancelar = false;
  falla_ = {};
  cRechazo_.clear();
  TStreamFile archivo;
  archivo.nMax = kBuffer;
  archivo.pCancelar = &lCancelar;
  archivo.alFallarLectura = [this](int error) {
    Falla({MotivoIncompleto::kErrorLectura, plataforma::ErrorText(error)});
  };
  // The name stays as it was given; the messages show it through `NombreVisible`.
  const std::string cNombre = lEntradaEstandar ? std::string(kEntradaEstandar) : cArchivo;
  if (!Abre(archivo, cArchivo, cNombre)) return;
  const std::int64_t nTamano = archivo.FileSize();
  progreso_ = TProgreso{};
  progreso_.nInicio = oReloj->HoraDelDia();
  nInicioMs_ = oReloj->Milisegundos();
  vista_.Progreso(progreso_);
  vista_.Reinicia();

  progreso_.cArchivo = cNombre;
  progreso_.resumen.lAbierto = true;
  vista_.Progreso(progreso_);

  ResultadosAbiertos abiertos = AbreResultados(
      archivo, nTamano, [this](const FallaLectura& f) { Falla(f); }, &lCancelar, lSegundoHilo);
  TStreamBase& lectura = *abiertos.lectura;

  aTodos.clear();
  vista_.Abierto();
  IniciaContadores();
  progreso_.fase = TProgreso::Fase::kLeyendo;
  progreso_.resumen.nBytesTotal = abiertos.nTotal;
  progreso_.resumen.cMiembro = abiertos.lComprimido ? abiertos.cMiembro : std::string();
  progreso_.resumen.lRevision = lRevisar;
  if (lRevisar) revisor_ = std::make_unique<TRevisor>(estado_.dHoy);
  Cronometra(abiertos.nTotal);
  vista_.Progreso(progreso_);
  lectura.nLineLength = kLineaMaxima;
  // The view shows the start of the reading at once, rather than after the first interval.
  vista_.Bombea();

  if (abiertos.lLeer) LeeLineas(lectura);
  Refresca();
  vista_.Bombea();
  Termina(abiertos, archivo);
  lectura.Close();
  archivo.Close();
}

// A file that cannot be opened changes nothing of what the last run left: its entries, its
// counters and the display stay as they were. Neither does a file in another format, nor an empty
// one where that is refused: nothing of it is read as lines.
bool TAnalizador::Abre(TStreamFile& archivo, const std::string& cArchivo,
                       const std::string& cNombre) {
  archivo.New(cArchivo, lEntradaEstandar ? 1 : 0);
  if (!archivo.IsActive()) {
    const int nError = archivo.nError;
    archivo.Close();
    progreso_.resumen.lAbierto = false;
    progreso_.resumen.nErrorApertura = nError;
    vista_.Informa(MensajeSinAbrir(cNombre, nError));
    return false;
  }
  cRechazo_ = cp1252::ToUtf8(RechazoDeFormato(archivo));
  // A file of nothing: the first fill brought no byte and the file ended (a pipe too, once its
  // writer closed it without writing).
  const bool vacio = archivo.Len() == 0 && !archivo.IsActive() && archivo.nError == 0;
  if (cRechazo_.empty() && lRechazaVacio && vacio)
    cRechazo_ = "El archivo " + NombreVisible(cNombre) +
                cp1252::ToUtf8(lRevisar ? " está vacío: no hay nada que revisar."_w
                                        : " está vacío: no hay nada que analizar."_w);
  if (cRechazo_.empty()) return true;
  archivo.Close();
  progreso_.resumen.lAbierto = false;
  vista_.Informa(cRechazo_);
  return false;
}

// Every line, until the stream ends or the run is stopped; the view is refreshed and pumped on a
// time budget.
void TAnalizador::LeeLineas(TStreamBase& lectura) {
  std::int64_t ultimoBombeo = oReloj->Milisegundos();
  std::uint32_t pasadas = 0;
  while (lectura.IsActive() && !lCancelar) {
    if (lectura.IsLine()) {
      ++nLinea;
      nPosicion_ = lectura.nPosition;
      if (lRevisar)
        Revisa(lectura.GetLine());
      else
        Clasifica(lectura.GetLine());
    } else if (!lectura.IsActive()) {
      break;  // the fill that looked for the next line found the end
    }
    // Reading the clock, through its call, costs more than classifying a line, so it is read every
    // few passes: a pump comes a few microseconds later at most.
    if ((++pasadas % kPasadasPorLectura == 0 || nBombeoMs == 0) &&
        oReloj->Milisegundos() - ultimoBombeo >= nBombeoMs) {
      Refresca();
      vista_.Bombea();
      ultimoBombeo = oReloj->Milisegundos();
    }
  }
}

// What the run says at its end, and how it ended: what a check found its file to be, a file cut
// while it was read, the counters and figures of the whole run.
void TAnalizador::Termina(const ResultadosAbiertos& abiertos, const TStreamFile& archivo) {
  TStreamBase& lectura = *abiertos.lectura;
  if (!abiertos.cAviso.empty()) vista_.Informa(cp1252::ToUtf8(abiertos.cAviso));
  // What a check says of its file: not a movement file at all, or one the validator has seen.
  std::string cAvisoRevision;
  if (lRevisar) {
    if (nLinea > 0 && progreso_.resumen.nReconocidas == 0)
      cAvisoRevision =
          "El archivo no es un archivo de movimientos: ninguna de sus líneas es de un tipo de registro conocido (01 a 06)."_w;
    else if (revisor_->TraeResultados())
      cAvisoRevision =
          "El archivo ya trae los resultados del validador; se revisó como archivo por enviar."_w;
    if (!cAvisoRevision.empty()) vista_.Informa(cp1252::ToUtf8(cAvisoRevision));
    revisor_.reset();
  }
  const bool lAgotado = !lectura.IsActive() && archivo.nError == 0;
  if (!lCancelar && abiertos.Acortado(lectura.nPosition, lAgotado))
    Falla({MotivoIncompleto::kAcortado,
           Agrupado(lectura.nPosition) + " de " + Agrupado(abiertos.nTotal)});
  TResumen& r = progreso_.resumen;
  r.nBytesLeidos = lectura.nPosition;
  const bool lIncompleto = falla_.eMotivo != MotivoIncompleto::kNinguno;
  r.eEstado = lIncompleto ? EstadoFinal::kIncompleto
              : lCancelar ? EstadoFinal::kCancelado
                          : EstadoFinal::kTerminado;
  r.falla = falla_;
  r.cAviso = abiertos.cAviso;
  if (!cAvisoRevision.empty()) r.cAviso += (r.cAviso.empty() ? "" : "\n") + cAvisoRevision;
  r.nBytesTotal = abiertos.TotalFinal(lectura.nPosition, lAgotado);
  progreso_.fase = TProgreso::Fase::kFinal;
  // A run that could not read everything is measured against the total it read towards: what it
  // read beyond a damaged member's stated size is not the file's size.
  Cronometra(lIncompleto ? abiertos.nTotal : r.nBytesTotal);
  vista_.Progreso(progreso_);
  vista_.Final(progreso_);
}

// The counters as they stand, the bytes before the line in progress once a line was read, and the
// times and the share read that they and the clock give.
void TAnalizador::Refresca() {
  TResumen& r = progreso_.resumen;
  r.nLineas = nLinea;
  r.nNoValidas = nErroneas;
  estado_.dHoy = dFechaProceso ? *dFechaProceso : Today();
  if (nLinea > 0) r.nBytesLeidos = nPosicion_;
  Cronometra(r.nBytesTotal);
  vista_.Progreso(progreso_);
}

void TAnalizador::Cronometra(std::int64_t nTotal) {
  const TResumen& r = progreso_.resumen;
  const bool lFinal = progreso_.fase == TProgreso::Fase::kFinal;
  static_cast<Estimacion&>(progreso_) =
      Estima({progreso_.nInicio, oReloj->Milisegundos() - nInicioMs_, r.nBytesLeidos, nTotal,
              lFinal, lFinal && r.eEstado == EstadoFinal::kTerminado});
}

void TAnalizador::Revisa(std::string_view cLinea) {
  TResumen& r = progreso_.resumen;
  r.nLineas = nLinea;
  const std::string_view cTipo = registro::Tipo(cLinea);
  if (TipoValido(cTipo)) ++r.nReconocidas;
  if (EsEmpleado(TipoDe(cTipo))) ++r.nEmpleados;
  const auto hallazgos = revisor_->Revisa(cLinea);
  if (hallazgos.empty()) return;
  ++r.nConHallazgos;
  for (Hallazgo& h : hallazgos) {
    ++r.nHallazgos;
    ++r.nCodigos;  // the entries of class 1, which the window's list counts
    TResultado& e = NuevaEntrada();
    e.nCodigo = h.aCodigos.empty() ? 0 : h.aCodigos.front();
    // The finding's texts and codes are taken, not copied: the check writes over them next.
    e.aCodigos.swap(h.aCodigos);
    e.nClase = kClaseRechazo;
    e.cTitulo.swap(h.cTitulo);
    e.cExplicacion.swap(h.cExplicacion);
    e.cTipo.assign(cTipo);
    e.cCurp.assign(registro::Curp(cLinea));
    e.nDesde = h.nDesde;
    e.nLargo = h.nLargo;
    e.nCitaDesde = h.nCitaDesde;
    e.nCitaLargo = h.nCitaLargo;
    Entrega(cLinea);
  }
}

void TAnalizador::Clasifica(std::string_view cLinea) {
  const std::string_view cTipo = registro::Tipo(cLinea);
  if (EsEmpleado(TipoDe(cTipo))) {
    estado_.cCurpEnUso.assign(registro::Curp(cLinea));
    ++progreso_.resumen.nEmpleados;
  }
  progreso_.resumen.nLineas = nLinea;
  const bool tipoValido = TipoValido(cTipo);
  if (tipoValido) ++progreso_.resumen.nReconocidas;
  if (cLinea.size() != registro::kLargo) {
    ReportaNoValida(cLinea, "Tamaño distinto a 700 bytes."_w);
    return;
  }
  if (!tipoValido) {
    ReportaNoValida(cLinea, "El tipo de registro no es válido."_w);
    return;
  }
  const std::string_view estado = registro::Estado(cLinea);
  const bool aceptada = SameText(estado, registro::kAceptado);
  const bool rechazada = SameText(estado, registro::kRechazado);
  if (aceptada || rechazada) ++progreso_.resumen.nConEstado;
  if (SameText(registro::Area(cLinea), registro::kSinAnalizar)) {
    ++progreso_.resumen.nNoAnalizadas;
  } else if (aceptada && registro::SinCodigos(cLinea)) {
    ++progreso_.resumen.nValidas;
    vista_.Registro(nLinea, cLinea, false);
  } else if (aceptada) {
    // Not a valid line, but a record the service accepted: a comparison counts it as sent again.
    ReportaNoValida(cLinea, "La línea es válida, pero contiene códigos de rechazo."_w);
    vista_.Registro(nLinea, cLinea, false);
  } else if (rechazada) {
    if (registro::SinCodigos(cLinea)) {
      ++progreso_.resumen.nValidas;
      vista_.Registro(nLinea, cLinea, false);
    } else {
      ReportaCodigos(cLinea);
      ++progreso_.resumen.nRechazadas;
      vista_.Registro(nLinea, cLinea, true);
    }
  } else {
    ReportaNoValida(cLinea, "No contiene un código de estado."_w);
  }
}

void TAnalizador::ReportaCodigos(std::string_view cLinea) {
  for (int i = 1; i <= 3; ++i) {
    const std::string_view slot = registro::Codigo(cLinea, i);
    // Three digits, the usual slot, say their code (none for "000") without the general rule.
    if (TresDigitos(slot)) {
      const int codigo = (slot[0] - '0') * 100 + (slot[1] - '0') * 10 + (slot[2] - '0');
      if (codigo > 0) ReportaRechazo(codigo, cLinea);
      continue;
    }
    const double codigo = TextToNumber(slot);
    if (SameText(ZeroPadded(codigo, 3), slot) && codigo > 0) {
      ReportaRechazo(static_cast<int>(codigo), cLinea);
    } else if (!SameText(slot, "000")) {
      ReportaRechazo(-i, cLinea);
    }
  }
}

void TAnalizador::ReportaRechazo(int nCodigo, std::string_view cLinea) {
  ExplicaRechazo(rechazo_, nCodigo, cLinea, estado_);
  ++progreso_.resumen.nCodigos;
  TResultado& e = NuevaEntrada();
  e.nCodigo = nCodigo;
  e.aCodigos.clear();
  e.nClase = kClaseRechazo;
  e.cTitulo.assign(rechazo_.cTitulo);
  e.cExplicacion.assign(rechazo_.cExplicacion);
  e.cTipo.assign(rechazo_.cTipo);
  e.cCurp.assign(rechazo_.cCurp);
  e.nDesde = rechazo_.nDesde;
  e.nLargo = rechazo_.nLargo;
  e.nCitaDesde = rechazo_.nCitaDesde;
  e.nCitaLargo = rechazo_.nCitaLargo;
  Entrega(cLinea);
}

void TAnalizador::ReportaNoValida(std::string_view cLinea, std::string_view cTitulo) {
  TResultado& e = NuevaEntrada();
  e.nCodigo = 0;
  e.aCodigos.clear();
  e.nClase = kClaseNoValida;
  e.cTitulo.assign(cTitulo);
  e.cExplicacion.clear();
  e.cTipo.assign(registro::Tipo(cLinea));
  e.cCurp.assign(registro::Curp(cLinea));
  e.nDesde = e.nLargo = 0;
  e.nCitaDesde = -1;
  e.nCitaLargo = 0;
  Entrega(cLinea);
  ++nErroneas;
  progreso_.resumen.nNoValidas = nErroneas;
}

void TAnalizador::AgregaGrid(const TResultado& entrada, std::string_view cLinea) {
  NuevaEntrada() = entrada;
  Entrega(cLinea);
}

TResultado& TAnalizador::NuevaEntrada() {
  if (!entrada_ || entrada_.use_count() != 1) entrada_ = std::make_shared<TResultado>();
  return *entrada_;
}

void TAnalizador::Entrega(std::string_view cLinea) {
  TResultado& e = *entrada_;
  e.nLinea = nLinea;
  std::int64_t& guardadas = nGuardadas_[e.nClase == kClaseNoValida ? 2 : 1];
  const bool guarda =
      (!alGuardar || alGuardar(e, cLinea)) && (nGuardaPorClase < 0 || guardadas < nGuardaPorClase);
  if (guarda) {
    e.cLinea.assign(cLinea);
  } else {
    e.cLinea.clear();
  }
  if (guarda) {
    aTodos.push_back(entrada_);
    ++guardadas;
  }
  porCodigo_.Cuenta(e);
  vista_.Agrega(entrada_);
}
