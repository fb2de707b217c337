# The form reader: layout files, the class registry with the property tables of the class
# library's classes, published fields and handlers, and the resources embedded at build time.
find_package(yaml-cpp REQUIRED)
target_link_libraries(quillox_platform PRIVATE yaml-cpp)

target_sources(quillox_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/class_registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout_fields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/library_classes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/property_value.cpp
  ${CMAKE_CURRENT_LIST_DIR}/published.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/properties_buttons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/properties_choices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/properties_containers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/properties_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/properties_editors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/properties_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/properties_label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/properties_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/properties_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/properties_notebook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/properties_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/properties_size_border.cpp
  ${CMAKE_CURRENT_LIST_DIR}/properties_tab_set.cpp
  ${CMAKE_CURRENT_LIST_DIR}/properties_timer.cpp
)

# Every file of resources/ (layouts and pictures) is compiled into the program.
include(${PROJECT_SOURCE_DIR}/cmake/EmbedResources.cmake)
quillox_embed_resources(quillox_resources ${PROJECT_SOURCE_DIR}/resources)
target_link_libraries(quillox_platform PRIVATE quillox_resources)

# The layout step of the build (layout_fields.h): writes each window's component fields from
# its layout. It reads a layout with the form reader's own sources, so both read it alike.
add_executable(quillox_layout_fields
  ${CMAKE_CURRENT_LIST_DIR}/layout_fields_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout_fields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/property_value.cpp
  ${PROJECT_SOURCE_DIR}/platform/nls/cp850.cpp
)
target_include_directories(quillox_layout_fields PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(quillox_layout_fields PRIVATE yaml-cpp)
