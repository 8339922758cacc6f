# What the Windows build takes from the build machine's Debian packages when it cross-compiles:
# the header-only libraries and the GoogleTest sources, built here with the cross compiler.
# Included from the top-level CMakeLists before any folder that needs these targets.

# CLI11 and nlohmann/json are only headers. Their Debian packages install them in
# /usr/include, which must not reach the cross compiler whole (it holds the build machine's C
# library), so a folder of the build tree exposes just these.
set(ANALIZADOR_CABECERAS ${CMAKE_BINARY_DIR}/cabeceras)
file(MAKE_DIRECTORY ${ANALIZADOR_CABECERAS})
foreach(carpeta CLI nlohmann)
  if(NOT EXISTS /usr/include/${carpeta})
    message(FATAL_ERROR "Falta /usr/include/${carpeta}: instale libcli11-dev y nlohmann-json3-dev")
  endif()
  file(CREATE_LINK /usr/include/${carpeta} ${ANALIZADOR_CABECERAS}/${carpeta} SYMBOLIC)
endforeach()
foreach(objetivo CLI11::CLI11 nlohmann_json::nlohmann_json)
  add_library(${objetivo} INTERFACE IMPORTED)
  set_target_properties(${objetivo} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${ANALIZADOR_CABECERAS}
                                               INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${ANALIZADOR_CABECERAS})
endforeach()

# GoogleTest and GoogleMock from the sources of Debian's googletest package. SYSTEM keeps our
# warning flags away from their headers, as for the installed ones on Linux.
if(ANALIZADOR_TESTS)
  if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
    message(FATAL_ERROR "Falta /usr/src/googletest: instale el paquete googletest")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
