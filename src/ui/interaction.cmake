# The about box's texts and picture, the chart export's SVG support and the desktop
# entry; included by this folder's CMakeLists.txt.
set(VKT_ABOUT_PRODUCT "Архив ЛОТ, 2026" CACHE STRING
    "Product line of the about box (the version from the project follows it)")
set(VKT_ABOUT_MAKER "Группа аэрологических программ" CACHE STRING "Maker's name in the about box")
set(VKT_ABOUT_EMAIL "vktarchive@example.org" CACHE STRING "Maker's e-mail address")
set(VKT_ABOUT_WEB "https://example.org/vktarchive" CACHE STRING "Maker's web page")
set(VKT_ABOUT_PICTURE "${CMAKE_CURRENT_SOURCE_DIR}/resources/about_picture.png"
    CACHE FILEPATH "Picture of the about box (shown at 92 x 118 pixels)")

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/about_box.qrc.in
               ${CMAKE_CURRENT_BINARY_DIR}/about_box.qrc @ONLY)
target_sources(vkt_ui PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/about_box.qrc)
set_target_properties(vkt_ui PROPERTIES AUTORCC ON)
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/about_box.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             VKT_ABOUT_PRODUCT="${VKT_ABOUT_PRODUCT}" VKT_ABOUT_MAKER="${VKT_ABOUT_MAKER}"
             VKT_ABOUT_EMAIL="${VKT_ABOUT_EMAIL}" VKT_ABOUT_WEB="${VKT_ABOUT_WEB}")

find_package(Qt6 REQUIRED COMPONENTS Svg)
target_link_libraries(vkt_ui PUBLIC Qt6::Svg)

# The viewer, its desktop entry and its icon (the about box's picture).
include(GNUInstallDirs)
install(TARGETS vktarchive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/vktarchive.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VKT_ABOUT_PICTURE} DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps RENAME vktarchive.png)

# The chart interaction's benchmark is made by the top-level benchmark loop after this
# folder is read; it needs the window library too.
function(vkt_link_chart_interaction_benchmark)
  if(TARGET bench_chart_interaction)
    target_link_libraries(bench_chart_interaction PRIVATE vkt_ui)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vkt_link_chart_interaction_benchmark)
