#include "analizador.h"

#include <chrono>

#include "tiempo.h"
#include "cp1252.h"
#include "abre_resultados.h"
#include "plataforma.h"
#include "stream_file.h"

namespace {

constexpr std::string_view kContador = "999,999";
constexpr std::string_view kBytes = "####,###,###";
// The file is read in blocks of this size, straight into the stream's buffer.
constexpr std::int64_t kBuffer = 256 * 1024;
constexpr std::int64_t kLineaMaxima = 3000;
constexpr std::size_t kLargoLinea = 700;
constexpr std::uint32_t kPasadasPorLectura = 16;

std::string Bytes(std::int64_t n) { return std::string(TrimLeft(GroupedNumber(n, kBytes))); }

// Exactly the six record types "01" to "06": the two characters must read back as the same
// two-digit number and lie between "01" and "06".
bool TipoValido(std::string_view cTipo) {
  // The six valid texts pass the rule below; this spares formatting a number for nearly every line.
  if (cTipo.size() == 2 && cTipo[0] == '0' && cTipo[1] >= '1' && cTipo[1] <= '6') return true;
  if (CompareText(ZeroPadded(TextToNumber(cTipo), 2), cTipo) != Order::kEqual) return false;
  return CompareText(cTipo, "01") != Order::kLess && CompareText(cTipo, "06") != Order::kGreater;
}

bool TresDigitos(std::string_view s) {
  return s.size() == 3 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9' && s[2] >= '0' && s[2] <= '9';
}

}  // namespace

void TAnalizador::IniciaContadores() {
  nLinea = 0;
  nErroneas = 0;
  nPosicion_ = 0;
  nGuardadas_[1] = nGuardadas_[2] = 0;
  resumen_ = TResumen{};
  resumen_.lAbierto = true;
  estado_.cCurpEnUso.clear();
  estado_.lValidador = lValidador;
  estado_.dHoy = dFechaProceso ? *dFechaProceso : Today();
}

void TAnalizador::Falla(std::string_view cMotivo) {
  if (!lIncompleto_) cMotivo_ = cMotivo;
  lIncompleto_ = true;
  vista_.Informa(cMotivo);
}

void TAnalizador::AnalizarArchivo2(const std::string& cArchivo) {
  // A stop asked for from here on counts, also while the file is opened and searched.
  lCancelar = false;
  lIncompleto_ = false;
  cMotivo_.clear();
  for (const char* contador : {"Validas", "Rechazadas", "NoAnalizadas", "Erroneas", "Total", "Empleados"})
    vista_.Muestra(contador, "0");
  nInicio_ = XSECONDS(true);
  nUltimoMostrado_ = 0;
  vista_.Muestra("Inicio", XHORA(nInicio_));
  vista_.Muestra("Tiempo", "00:00:00");
  for (const char* etiqueta : {"Faltante", "Final", "Bytes_Actual", "Bytes_Total", "L_Archivo1", "L_Archivo2"})
    vista_.Muestra(etiqueta, "");
  vista_.Medidor(0, 0);
  vista_.Reinicia();
  resumen_ = TResumen{};

  TStreamFile archivo;
  archivo.nMax = kBuffer;
  archivo.pCancelar = &lCancelar;
  archivo.alFallarLectura = [this](int error) {
    Falla("Error al leer el archivo: " + cp1252::FromUtf8(plataforma::ErrorText(error)));
  };
  archivo.New(cArchivo, lEntradaEstandar ? 1 : 0);
  const std::string cNombre = cp1252::FromUtf8(cArchivo);
  if (!archivo.IsActive()) {
    archivo.Close();
    vista_.Informa(std::string("No se pudo abrir el archivo ") + cNombre);
    return;
  }
  const std::int64_t nTamano = archivo.FileSize();
  vista_.Muestra("L_Archivo1", "Archivo: " + cNombre);

  ResultadosAbiertos abiertos = AbreResultados(
      cArchivo, archivo, nTamano, [this](std::string_view m) { Falla(m); }, &lCancelar);
  if (abiertos.lComprimido) vista_.Muestra("L_Archivo2", "Comprimido: " + abiertos.cMiembro);
  TStreamBase& lectura = *abiertos.lectura;

  aTodos.clear();
  vista_.Abierto();
  IniciaContadores();
  resumen_.nBytesTotal = abiertos.nTotal;
  resumen_.cMiembro = abiertos.cMiembro;
  vista_.Muestra("Bytes_Total", "Total de bytes: " + Bytes(abiertos.nTotal));
  vista_.Medidor(0, abiertos.nTotal);
  lectura.nLineLenght = kLineaMaxima;

  using Clock = std::chrono::steady_clock;
  const auto intervalo = std::chrono::milliseconds(nBombeoMs);
  auto ultimoBombeo = Clock::now();
  std::uint32_t pasadas = 0;
  while (abiertos.lLeer && lectura.IsActive() && !lCancelar) {
    if (lectura.IsLine()) {
      ++nLinea;
      nPosicion_ = lectura.nPosition;
      Clasifica(lectura.GetLine());
    } else if (!lectura.IsActive()) {
      break;  // the fill that looked for the next line found the end
    }
    // Reading the clock costs as much as classifying a line, so it is read every few passes.
    if ((++pasadas % kPasadasPorLectura == 0 || nBombeoMs == 0) && Clock::now() - ultimoBombeo >= intervalo) {
      Refresca();
      vista_.Bombea();
      ultimoBombeo = Clock::now();
    }
  }
  Refresca();
  vista_.Bombea();

  resumen_.nBytesLeidos = lectura.nPosition;
  resumen_.lCancelado = lCancelar;
  resumen_.eEstado = lIncompleto_ ? EstadoFinal::kIncompleto
                     : lCancelar  ? EstadoFinal::kCancelado
                                  : EstadoFinal::kTerminado;
  resumen_.cMotivo = cMotivo_;
  resumen_.nBytesTotal = abiertos.TotalFinal(lectura.nPosition, !lectura.IsActive() && archivo.nError == 0);
  if (resumen_.nBytesTotal != abiertos.nTotal)
    vista_.Muestra("Bytes_Total", "Total de bytes: " + Bytes(resumen_.nBytesTotal));
  if (lCancelar) {
    vista_.Muestra("Bytes_Actual",
                   std::string("Análisis cancelado con "_w) + Bytes(lectura.nPosition) + std::string(" bytes leídos"_w));
    vista_.Muestra("Faltante", "");
    vista_.Muestra("Final", "");
    vista_.Final("¡¡¡ Análisis cancelado !!!"_w, true);
  } else {
    vista_.Medidor(resumen_.nBytesTotal, resumen_.nBytesTotal);
    vista_.Muestra("Bytes_Actual", "Análisis terminado."_w);
    const std::int64_t transcurrido = XSECONDS() - nInicio_;
    vista_.Muestra("Tiempo", XHORA(transcurrido));
    vista_.Muestra("Faltante", "00:00:00");
    vista_.Muestra("Final", XHORA(nInicio_ + transcurrido, true));
    vista_.Final("Análisis terminado."_w, false);
  }
  lectura.Close();
  archivo.Close();
}

void TAnalizador::Refresca() {
  vista_.Muestra("Total", GroupedNumber(nLinea, kContador));
  vista_.Muestra("Empleados", GroupedNumber(resumen_.nEmpleados, kContador));
  vista_.Muestra("Validas", GroupedNumber(resumen_.nValidas, kContador));
  vista_.Muestra("Rechazadas", GroupedNumber(resumen_.nRechazadas, kContador));
  vista_.Muestra("NoAnalizadas", GroupedNumber(resumen_.nNoAnalizadas, kContador));
  vista_.Muestra("Erroneas", GroupedNumber(nErroneas, kContador));
  estado_.dHoy = dFechaProceso ? *dFechaProceso : Today();
  if (nLinea == 0) return;
  vista_.Medidor(nPosicion_, resumen_.nBytesTotal);
  vista_.Muestra("Bytes_Actual", Bytes(nPosicion_) + std::string(" bytes leídos"_w));

  const std::int64_t transcurrido = XSECONDS() - nInicio_;
  if (transcurrido == nUltimoMostrado_) return;
  nUltimoMostrado_ = transcurrido;
  vista_.Muestra("Tiempo", XHORA(transcurrido));
  const std::int64_t estimado =
      nPosicion_ == 0 ? 0
                      : Truncate(static_cast<double>(transcurrido) * static_cast<double>(resumen_.nBytesTotal) /
                                 static_cast<double>(nPosicion_));
  vista_.Muestra("Faltante", XHORA(Larger<std::int64_t>(estimado - transcurrido, 0)));
  vista_.Muestra("Final", XHORA(nInicio_ + estimado, true));
}

void TAnalizador::Clasifica(std::string_view cLinea) {
  const std::string_view cTipo = LeftText(cLinea, 2);
  if (IsOneOf(cTipo, {"02", "04", "06"})) {
    estado_.cCurpEnUso.assign(SubText(cLinea, 3, 18));
    ++resumen_.nEmpleados;
  }
  resumen_.nLineas = nLinea;
  if (cLinea.size() != kLargoLinea) {
    ReportaNoValida(cLinea, "Tamaño distinto a 700 bytes."_w);
    return;
  }
  if (!TipoValido(cTipo)) {
    ReportaNoValida(cLinea, "El tipo de registro no es válido."_w);
    return;
  }
  const std::string_view estado = SubText(cLinea, 690, 11);
  if (SameText(estado, "           ")) {
    ++resumen_.nNoAnalizadas;
  } else if (SameText(estado, "01000000000")) {
    ++resumen_.nValidas;
  } else if (SameText(LeftText(estado, 2), "01")) {
    ReportaNoValida(cLinea, "La línea es válida, pero contiene códigos de rechazo."_w);
  } else if (SameText(LeftText(estado, 2), "02")) {
    if (SameText(SubText(estado, 3), "000000000")) {
      ++resumen_.nValidas;
    } else {
      ReportaCodigos(cLinea);
      ++resumen_.nRechazadas;
    }
  } else {
    ReportaNoValida(cLinea, "No contiene un código de estado."_w);
  }
}

void TAnalizador::ReportaCodigos(std::string_view cLinea) {
  for (int i = 1; i <= 3; ++i) {
    const std::string_view slot = SubText(cLinea, 689 + 3 * i, 3);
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
  AgregaGrid(nCodigo, kClaseRechazo, rechazo_.cTipo, rechazo_.cCurp, rechazo_.cTitulo, rechazo_.cExplicacion);
}

void TAnalizador::ReportaNoValida(std::string_view cLinea, std::string_view cTitulo) {
  AgregaGrid(0, kClaseNoValida, LeftText(cLinea, 2), SubText(cLinea, 3, 18), cTitulo, "");
  ++nErroneas;
  resumen_.nNoValidas = nErroneas;
}

void TAnalizador::AgregaGrid(int nCodigo, int nClase, std::string_view cTipo, std::string_view cCurp,
                             std::string_view cTitulo, std::string_view cExplicacion) {
  if (!entrada_ || entrada_.use_count() != 1) entrada_ = std::make_shared<const TResultado>();
  // Made above as a mutable object, and held by no one else now.
  auto& e = const_cast<TResultado&>(*entrada_);
  e.nLinea = nLinea;
  e.nCodigo = nCodigo;
  e.nClase = nClase;
  e.cTitulo.assign(cTitulo);
  e.cExplicacion.assign(cExplicacion);
  e.cTipo.assign(cTipo);
  e.cCurp.assign(cCurp);
  std::int64_t& guardadas = nGuardadas_[nClase == kClaseNoValida ? 2 : 1];
  if (nGuardaPorClase < 0 || guardadas < nGuardaPorClase) {
    aTodos.push_back(entrada_);
    ++guardadas;
  }
  vista_.Agrega(entrada_);
}
