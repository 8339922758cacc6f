// The C library's error numbers (`errno`) in Spanish, on every platform: POSIX calls set them, and
// so does the C runtime of Windows for the writes of the batch command. The system's own texts
// would be in the system's language, English on most servers, in the middle of Spanish messages.
#include <cerrno>
#include <string>

#include "plataforma.h"

namespace plataforma {

std::string ErrnoText(int error) {
  switch (error) {
    case ENOENT:
      return "no existe";
    case ENOTDIR:
      return "una parte de la ruta no es una carpeta";
    case EISDIR:
      return "es una carpeta";
    case EACCES:
      return "sin permiso";
    case EPERM:
      return "operación no permitida";
    case ENOSPC:
      return "no queda espacio en el disco";
    case EIO:
      return "error de entrada o salida del dispositivo";
    case EROFS:
      return "el sistema de archivos es de solo lectura";
    case EMFILE:
      return "demasiados archivos abiertos en este programa";
    case ENFILE:
      return "demasiados archivos abiertos en el sistema";
    case ENAMETOOLONG:
      return "el nombre es demasiado largo";
#ifdef ELOOP
    case ELOOP:
      return "demasiados enlaces simbólicos en la ruta";
#endif
    case EPIPE:
      return "quien leía la salida la ha cerrado";
    case EBADF:
      return "el archivo no está abierto";
    case EFBIG:
      return "el archivo es demasiado grande";
    case EINVAL:
      return "argumento no válido";
    case ENOMEM:
      return "no hay memoria suficiente";
    case EBUSY:
      return "el recurso está ocupado";
    case ENXIO:
    case ENODEV:
      return "el dispositivo no existe";
    case EAGAIN:
      return "el recurso no está disponible por ahora";
    case EINTR:
      return "la llamada fue interrumpida";
#ifdef ETXTBSY
    case ETXTBSY:
      return "el archivo está en uso";
#endif
#ifdef EDQUOT
    case EDQUOT:
      return "se ha superado la cuota de disco";
#endif
#ifdef ESTALE
    case ESTALE:
      return "el archivo de red ya no es válido";
#endif
    default:
      break;
  }
  return "error del sistema número " + std::to_string(error);
}

}  // namespace plataforma
