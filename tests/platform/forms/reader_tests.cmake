# The form reader: the class registry, layout files, binding by name, the embedded layouts, and
# the component fields the layout step writes from a layout.
quillox_test(test_platform_reader
  ${CMAKE_CURRENT_LIST_DIR}/layout_fields_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reader_binding_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reader_errors_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reader_layouts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reader_registry_test.cpp
)
