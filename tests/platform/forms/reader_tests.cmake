# tests are added here with quillox_test(name ${CMAKE_CURRENT_LIST_DIR}/file_test.cpp ...)
