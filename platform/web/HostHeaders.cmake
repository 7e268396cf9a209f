# The cross builds (WebAssembly, Windows) take the header-only stb library from the host, but
# must never see the rest of the host's /usr/include: its C library headers would shadow the
# target's. So the three stb headers are copied into a folder of their own.
set(_stb_host_dir /usr/include/stb)
set(_stb_headers stb_truetype.h stb_image.h stb_image_write.h)
foreach(_h IN LISTS _stb_headers)
  if(NOT EXISTS "${_stb_host_dir}/${_h}")
    message(FATAL_ERROR "Missing ${_stb_host_dir}/${_h}: install the Debian package libstb-dev")
  endif()
endforeach()
list(TRANSFORM _stb_headers PREPEND "${_stb_host_dir}/")
file(COPY ${_stb_headers} DESTINATION "${CMAKE_BINARY_DIR}/host-headers/stb")
set(STB_INCLUDE_DIR "${CMAKE_BINARY_DIR}/host-headers" CACHE PATH
    "Folder that holds stb/ for a cross build" FORCE)
