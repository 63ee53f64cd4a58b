# Installs BUILD into PREFIX and runs the installed binary's content check from there, with
# nothing pointing it at the source tree.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install into ${PREFIX} failed (${rc})")
endif()
foreach(f bin/mokiri share/mokiri/content/build.json share/applications/io.mokiri.Plane.desktop
          share/metainfo/io.mokiri.Plane.metainfo.xml share/icons/hicolor/scalable/apps/mokiri.svg
          share/icons/hicolor/48x48/apps/mokiri.png share/man/man6/mokiri.6)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
unset(ENV{MOKIRI_CONTENT})
execute_process(COMMAND ${PREFIX}/bin/mokiri --validate WORKING_DIRECTORY ${PREFIX} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "content OK")
  file(REMOVE_RECURSE ${PREFIX})
  message(FATAL_ERROR "the installed mokiri --validate failed (${rc}): ${out}")
endif()
# The binary would fall back on the source tree's content: a broken installed copy must show.
file(WRITE ${PREFIX}/share/mokiri/content/layers.json "{")
execute_process(COMMAND ${PREFIX}/bin/mokiri --validate RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
file(REMOVE_RECURSE ${PREFIX})
if(rc EQUAL 0)
  message(FATAL_ERROR "the installed mokiri did not read the installed content")
endif()
