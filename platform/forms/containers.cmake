# The containers, buttons, menus, tab bars and pictures of the component model.
target_sources(quillox_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bit_btn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/explorer_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gradient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/size_border.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tab_set.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabbed_notebook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolbar.cpp
)
