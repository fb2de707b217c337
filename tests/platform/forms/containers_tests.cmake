quillox_test(test_platform_containers
  ${CMAKE_CURRENT_LIST_DIR}/layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/containers_controls_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/containers_menu_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/containers_size_border_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/containers_tab_set_test.cpp
)
