#The pages of the sounding analysis(diagram, hodograph, comparison) and the printed
#report; included by this folder's CMakeLists.txt.
target_link_libraries(vkt_ui PUBLIC Qt6::PrintSupport)
