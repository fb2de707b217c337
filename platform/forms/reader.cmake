# sources are added here with target_sources(quillox_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/file.cpp ...)
