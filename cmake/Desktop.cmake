# The desktop window: SDL2 for the window, input and audio (SDL2_mixer), OpenGL 3.3
# core for drawing, SDL2_ttf for text (screenshots go through the platform's libpng).
# The sources (platform/backend/desktop, platform/audio/MixerAudioBackend) make the
# platform_desktop library; programs that open no window leave it out.

find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(OpenGL REQUIRED)

file(GLOB desktop_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/backend/desktop/*.cpp)
add_library(platform_desktop STATIC ${desktop_sources} ${CMAKE_SOURCE_DIR}/platform/audio/MixerAudioBackend.cpp)
target_link_libraries(platform_desktop PUBLIC game SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer OpenGL::GL)
# OpenGL 3.3 entry points come straight from the system's libGL.
target_compile_definitions(platform_desktop PRIVATE GL_GLEXT_PROTOTYPES)

# The screenshot tool plays the game in the window with the scripted player until a
# named moment and writes the frame to a PNG file. The scripted player's library is
# made later in the top-level file, so the tool is added once that file is read.
function(sniper_add_screenshot_tool)
  if(TARGET scripted_player)
    add_executable(screenshots ${CMAKE_SOURCE_DIR}/tools/screenshots/main.cpp)
    target_link_libraries(screenshots PRIVATE scripted_player platform_desktop)
  endif()
endfunction()
cmake_language(DEFER CALL sniper_add_screenshot_tool)
