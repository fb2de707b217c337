# The component fields of the windows, generated from their layouts at build time
# (platform/forms/layout_fields.h):
#
#   quillox_layout_fields(<target> <layout>...)
#
# writes, for each named layout of resources/, the header
#   <build>/layouts/generated/<folder>/<layout>_components.h
# where <folder> is the folder of the target's CMakeLists.txt, whenever the layout or the
# generator changed; the target and everything that links it include it as
# "generated/<folder>/<layout>_components.h". The header is replaced only when its text
# changed, so a layout edit that leaves the components as they are recompiles nothing.

function(quillox_layout_fields target)
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(root "${PROJECT_BINARY_DIR}/layouts")
  file(MAKE_DIRECTORY "${root}/generated/${folder}")
  set(headers "")
  foreach(layout IN LISTS ARGN)
    get_filename_component(stem "${layout}" NAME_WE)
    set(header "${root}/generated/${folder}/${stem}_components.h")
    add_custom_command(
      OUTPUT "${header}"
      COMMAND quillox_layout_fields "${PROJECT_SOURCE_DIR}/resources/${layout}" "${header}"
              quillox "resources/${layout}"
      DEPENDS "${PROJECT_SOURCE_DIR}/resources/${layout}" quillox_layout_fields
      COMMENT "Component fields of resources/${layout}"
      VERBATIM)
    list(APPEND headers "${header}")
  endforeach()
  target_sources(${target} PRIVATE ${headers})
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
