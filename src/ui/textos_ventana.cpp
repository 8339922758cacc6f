/*
 * Holds the window's fixed texts, each built anew and returned by value. The read-me opens with
 * the window title and ends by pointing to the link below it, whose caption and target come from
 * the last two functions. The texts name buttons and pages as the user sees them, so renaming one
 * of those in the window means editing it here too.
 */
#include "textos_ventana.h"

// Also the first line of the read-me, so a change here shows in both places.
std::string TituloVentana() {
  return std::string("Analizador de resultados de la validación");
}

// Neighbouring literals are joined by the compiler with nothing between them: each piece must
// carry its own space at the join, and only `\n` breaks a line in the window. A blank line between
// paragraphs is `\n\n`, while the list of pages uses a single `\n` for each item.
std::string TextoLeame() {
  return TituloVentana() +
         std::string(
             "\n\n"
             "Este programa explica el archivo de resultados que devuelve el servicio de "
             "validación de "
             "los archivos de movimientos, formados por líneas de 700 caracteres. Lee el archivo "
             "línea "
             "por línea, cuenta las líneas de cada clase y convierte cada código de rechazo en un "
             "título y, cuando la línea muestra la falla, en una explicación que señala el campo, "
             "sus "
             "posiciones y lo que tiene de incorrecto.\n\n"
             "Con Revisar, revisa un archivo de movimientos antes de enviarlo y señala las faltas "
             "que ya se ven en sus líneas.\n\n"
             "Lee archivos de texto (por lo general con extensión .txt, .acep o .rech) y archivos "
             "ZIP "
             "cuyo primer archivo es el de resultados.\n\n"
             "El programa no modifica el archivo analizado. Solo escribe lo que usted exporta y "
             "recuerda la carpeta del último archivo abierto.\n\n"
             "Páginas de la ventana:\n"
             "- Instrucciones: cómo analizar un archivo, paso a paso.\n"
             "- Análisis: los contadores de líneas y de empleados, los bytes leídos, los tiempos y "
             "la "
             "hora estimada de término.\n"
             "- Resultados: los rechazos y las líneas no válidas, con filtro y búsqueda, y el "
             "texto y la línea de la entrada elegida.\n"
             "- Resumen: los rechazos contados por código. Comparar con un análisis anterior… "
             "los compara con un archivo de resultados anterior del mismo envío: qué se corrigió, "
             "qué persiste y qué es nuevo.\n\n"
             "Cuando un rechazo se refiere a una CURP, puede comprobarla en el servicio oficial de "
             "consulta del Gobierno de México con la liga de abajo.");
}

// The steps are numbered by hand, so adding one in the middle means renumbering those after it.
// The limit of 1500 rows is also plain text, tied to no constant: if the list's limit changes,
// this sentence must change with it. Step 6 tells of the switch from an analysis to a check that
// `MensajeFinal` announces when `lSinResultados` is set.
std::string TextoInstrucciones() {
  return std::string(
      "1. Escriba en el cuadro Archivo la ruta completa del archivo de resultados, búsquelo con el "
      "botón \"...\" o arrástrelo sobre la ventana. Si el archivo existe, aparece en rojo la "
      "indicación \"Iniciar el análisis\".\n\n"
      "2. Pulse Analizar, o la tecla Intro en el cuadro Archivo. La página Análisis muestra el "
      "avance: las líneas contadas por clase, los bytes leídos, los tiempos y la hora estimada de "
      "término.\n\n"
      "3. Detener interrumpe el análisis; lo encontrado hasta ese momento se conserva.\n\n"
      "4. Al terminar se abre la página Resultados. Elija qué mostrar: Rechazados (un renglón por "
      "cada código de rechazo), Líneas no válidas (líneas sin la forma esperada) o Todos.\n\n"
      "5. Seleccione un renglón para leer en Observaciones su línea, tipo de registro, CURP, "
      "código y explicación completa; debajo, la línea con el campo marcado.\n\n"
      "6. Revisar revisa un archivo de movimientos antes de enviarlo: señala en cada línea las "
      "faltas que ya se ven en ella (una fecha que no es fecha, una CURP mal formada, una clave "
      "que no es numérica, un detalle que no sigue a su empleado, un empleado repetido), con los "
      "códigos con que el validador la rechazaría. Un archivo sin resultados del validador se "
      "revisa así aunque se pulse Analizar.\n\n"
      "7. Comparar con un análisis anterior… (en Resumen) compara estos resultados con un archivo "
      "de resultados anterior del mismo envío: muestra qué corrigió el reenvío, qué persiste y qué "
      "es nuevo.\n\n"
      "La lista muestra hasta 1500 renglones. Buscar filtra la lista; Intro busca en todo el "
      "archivo. Exportar… guarda todas las entradas en un archivo CSV; Guardar informe… (en "
      "Resumen), un informe para imprimir, que abre en el navegador. F1 abre esta página.");
}

// Only the caption the user reads; the target is kept apart in `LigaDireccion`, so both must be
// changed together if the service moves.
std::string LigaTexto() {
  return std::string("Consulte una CURP en gob.mx/curp");
}

// Carries the scheme, which the caption leaves out.
std::string LigaDireccion() {
  return std::string("https://www.gob.mx/curp/");
}
