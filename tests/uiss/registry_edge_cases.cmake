# The registry edge cases, written once against the store interface and run
# on the store the platform builds: SQLite in the native tests, the registry
# itself in the Windows build that runs under Wine. Both builds take this
# one list.
set(registry_edge_case_sources ${CMAKE_CURRENT_LIST_DIR}/registry_edge_cases_test.cpp)
if(WIN32)
  list(APPEND registry_edge_case_sources ${CMAKE_CURRENT_LIST_DIR}/windows/windows_store_under_test.cpp)
else()
  list(APPEND registry_edge_case_sources ${CMAKE_CURRENT_LIST_DIR}/sqlite_store_under_test.cpp)
endif()
