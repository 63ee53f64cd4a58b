# The physics module drives Box2D 2.4's contact manager itself (b2World::GetContactManager,
# b2ContactManager::FindNewContacts and Collide) instead of b2World::Step; Box2D 3 replaced that
# C++ API with another one, so any Box2D but 2.4 must stop the configure step, not the compiler.
# Reads box2d_VERSION and box2d_DIR, as find_package(box2d) leaves them (or as -D gives them).
if(NOT box2d_VERSION MATCHES "^2\\.4(\\.|$)")
  if(box2d_VERSION STREQUAL "")
    set(box2d_found_text "of an unknown version")
  else()
    set(box2d_found_text "${box2d_VERSION}")
  endif()
  message(FATAL_ERROR "Box2D ${box2d_found_text} was found (in ${box2d_DIR}), but Mokiri Plane needs Box2D 2.4 "
                      "(2.4.0 or a later 2.4.x). Install Box2D 2.4 (Debian and Ubuntu: libbox2d-dev 2.4) or point "
                      "box2d_DIR at a 2.4 build.")
endif()
