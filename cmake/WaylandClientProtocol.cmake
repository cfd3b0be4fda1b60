# Client code for a Wayland protocol, generated from its description into the target's build
# folder: <name>-client-protocol.h to include and <name>-protocol.c compiled into the target.
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)
function(add_wayland_client_protocol target xml name)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(
    OUTPUT ${out}-client-protocol.h ${out}-protocol.c
    COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${out}-client-protocol.h
    COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${out}-protocol.c
    DEPENDS ${xml})
  target_sources(${target} PRIVATE ${out}-client-protocol.h ${out}-protocol.c)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
