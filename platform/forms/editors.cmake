# The editors and lists of the component model: entry fields, memo, list boxes, combo box,
# check box, radio group, spinner, and the item list they share.
target_sources(quillox_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bitmap_list_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/check_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/combo_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/custom_edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_changes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/list_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radio_group.cpp
  ${CMAKE_CURRENT_LIST_DIR}/strings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_buffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_order.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/up_down.cpp
)
