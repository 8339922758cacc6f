# What the programs install and the bundles cpack makes from it: on Linux a .deb with both
# programs, a menu entry with its icon and the batch command's manual page; on Windows a ZIP with
# both .exe files and a short LÉAME.txt. Included last from the top-level CMakeLists, when every
# target exists.
if(WIN32)
  set(ANALIZADOR_DESTINO_PROGRAMAS .)
else()
  include(GNUInstallDirs)
  set(ANALIZADOR_DESTINO_PROGRAMAS ${CMAKE_INSTALL_BINDIR})
endif()

foreach(programa analizador analizador-cli)
  if(TARGET ${programa})
    install(TARGETS ${programa} RUNTIME DESTINATION ${ANALIZADOR_DESTINO_PROGRAMAS})
  endif()
endforeach()

set(ANALIZADOR_EMPAQUE ${PROJECT_SOURCE_DIR}/empaque)
if(WIN32)
  install(FILES ${ANALIZADOR_EMPAQUE}/LEAME.txt DESTINATION . RENAME "LÉAME.txt")
else()
  configure_file(${ANALIZADOR_EMPAQUE}/analizador-cli.1 ${CMAKE_BINARY_DIR}/empaque/analizador-cli.1 @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/empaque/analizador-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  if(TARGET analizador)
    install(FILES ${ANALIZADOR_EMPAQUE}/analizador.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${ANALIZADOR_EMPAQUE}/analizador.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  endif()
endif()

set(CPACK_PACKAGE_NAME analizador)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Analizador de resultados")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Explica los rechazos de un archivo de resultados de la validación")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/paquetes)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME analizador-${PROJECT_VERSION}-win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Equipo del analizador <analizador@localhost>")
  string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
         "Lee el archivo de resultados (texto o ZIP) línea por línea, cuenta las líneas de cada\n"
         "clase y convierte cada código de rechazo en un título y una explicación. Trae la\n"
         "ventana (analizador) y la orden para la terminal (analizador-cli).")
  # The libraries the programs link (Qt, zlib, the C++ runtime) become the package's dependencies.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
