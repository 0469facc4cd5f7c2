# The pages of the sounding analysis (diagram, hodograph, comparison) and the printed
# report; included by this folder's CMakeLists.txt.
target_link_libraries(vkt_ui PUBLIC Qt6::PrintSupport)

# The diagram's benchmark is made by the top-level benchmark loop after this folder is
# read; it draws with the window library.
function(vkt_link_diagram_benchmark)
  if(TARGET bench_diagram)
    target_link_libraries(bench_diagram PRIVATE vkt_ui)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vkt_link_diagram_benchmark)

# The window tests run the viewer's report from the command line.
function(vkt_window_tests_need_viewer)
  if(TARGET test_ui)
    add_dependencies(test_ui vktarchive)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vkt_window_tests_need_viewer)
