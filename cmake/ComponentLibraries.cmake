# Libraries whose components register themselves at start-up (engine::Register). Nothing calls a
# registration, so a linker drops it unless the whole library is linked: a program that loads
# content links every one of them whole, all from this one list, with mokiri_link_components.
#
# At the end of the configure step every static library whose sources register a component must
# be in the list: a new module cannot be forgotten, the configure step fails and says which.
set(MOKIRI_COMPONENT_LIBRARIES engine_physics engine_anim engine_audio engine_render engine_ui game app_demo)

# Deferred to the end of the configure step, when every library exists (or, in a build narrowed
# with MOKIRI_ONLY, is known not to).
function(mokiri_link_components target)
  # A deferred call reads its arguments when it runs: the name is written into it now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL mokiri_link_components_now [[${target}]])")
endfunction()

# Every target `lib` links, directly or through others.
function(_mokiri_link_closure lib out)
  set(seen "")
  set(queue ${lib})
  while(queue)
    list(POP_FRONT queue t)
    get_target_property(deps ${t} INTERFACE_LINK_LIBRARIES)
    if(NOT deps)
      continue()
    endif()
    foreach(d ${deps})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" d "${d}")
      if(TARGET ${d} AND NOT d IN_LIST seen)
        list(APPEND seen ${d})
        list(APPEND queue ${d})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Every occurrence of a component library in the link is taken whole; those that do not arrive
# through another one's dependencies are linked directly. A library linked both ways would be
# taken whole twice, and its symbols defined twice.
function(mokiri_link_components_now target)
  set(present "")
  set(arriving "")
  foreach(lib ${MOKIRI_COMPONENT_LIBRARIES})
    if(TARGET ${lib})
      list(APPEND present ${lib})
      _mokiri_link_closure(${lib} deps)
      list(APPEND arriving ${deps})
    endif()
  endforeach()
  foreach(lib ${present})
    mokiri_take_whole(${target} ${lib})
    if(NOT lib IN_LIST arriving)
      target_link_libraries(${target} PRIVATE ${lib})
    endif()
  endforeach()
endfunction()

function(_mokiri_static_libraries dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(found "")
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND found ${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _mokiri_static_libraries(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Fails the configure step for a library that registers components but is not in the list.
function(mokiri_check_component_libraries)
  _mokiri_static_libraries(${CMAKE_SOURCE_DIR} libraries)
  foreach(lib ${libraries})
    if(lib IN_LIST MOKIRI_COMPONENT_LIBRARIES)
      continue()
    endif()
    get_target_property(sources ${lib} SOURCES)
    get_target_property(dir ${lib} SOURCE_DIR)
    foreach(src ${sources})
      if(NOT src MATCHES "\\.cpp$")
        continue()
      endif()
      if(NOT IS_ABSOLUTE ${src})
        set(src ${dir}/${src})
      endif()
      file(STRINGS ${src} hits REGEX "Register<[A-Za-z0-9_:<>, ]+>[ \t]*\\(")
      if(hits)
        message(FATAL_ERROR "${lib} registers components (${src}) but is not in "
                            "MOKIRI_COMPONENT_LIBRARIES (cmake/ComponentLibraries.cmake): add it there, or "
                            "programs that load content lose its types")
      endif()
    endforeach()
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL mokiri_check_component_libraries)
