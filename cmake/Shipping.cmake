# The game finds "data" and "fonts" beside its executable, in the build folder and once installed.

find_file(GORVANE_TEXT_FONT BIZUDPGothic-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/bizud-gothic REQUIRED)
find_file(GORVANE_HEADING_FONT BIZUDPMincho-Regular.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/bizud-mincho REQUIRED)
configure_file(${GORVANE_TEXT_FONT} ${PROJECT_BINARY_DIR}/fonts/text.ttf COPYONLY)
configure_file(${GORVANE_HEADING_FONT} ${PROJECT_BINARY_DIR}/fonts/heading.ttf COPYONLY)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data SYMBOLIC)

set(home lib/gorvane)
install(TARGETS gorvane DESTINATION ${home})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/fonts DESTINATION ${home})
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/launcher)
file(CREATE_LINK ../${home}/gorvane ${PROJECT_BINARY_DIR}/launcher/gorvane SYMBOLIC)
install(DIRECTORY ${PROJECT_BINARY_DIR}/launcher/ DESTINATION bin)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/gorvane.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/Images/UI/window_icon.png
        DESTINATION share/icons/hicolor/256x256/apps RENAME gorvane.png)
