# install_compressed(SOURCE DESTINATION NAME): installs SOURCE as DESTINATION/NAME, compressed
# as Debian wants manual pages and changelogs: gzip at its best, without the file's name and
# time, so that the same source always gives the same bytes.
function(install_compressed source destination name)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(OUTPUT ${compressed}
    COMMAND gzip -9n -c ${source} > ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
  string(MAKE_C_IDENTIFIER "compress_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()
