# The editors and lists of the component model, on the headless back end.
quillox_test(test_platform_editors
  ${CMAKE_CURRENT_LIST_DIR}/editors_strings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editors_text_store_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editors_list_box_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editors_edit_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editors_memo_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editors_choice_test.cpp
)
