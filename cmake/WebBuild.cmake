# The browser build (configured with emscripten's toolchain by scripts/web): the game's libraries
# without the SDL host and libcurl, the browser host and its program, and the assets the native
# build generates packed beside it. Everything lands in build/web: our page, game.js, game.wasm
# and game.data.

set(GLIMORA_WEB_ASSETS "" CACHE PATH "The native build's assets folder (sprites and sounds generated)")
set(GLIMORA_WEB_OUTPUT "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page and the bundle go")
if(NOT IS_DIRECTORY "${GLIMORA_WEB_ASSETS}/sprites" OR NOT IS_DIRECTORY "${GLIMORA_WEB_ASSETS}/audio")
  message(FATAL_ERROR "GLIMORA_WEB_ASSETS must name a native build's assets folder with its sprites and audio")
endif()

# Emscripten's sysroot hides /usr/include: the two header-only libraries come in through links.
set(web_include "${CMAKE_BINARY_DIR}/system-include")
file(MAKE_DIRECTORY "${web_include}")
foreach(library stb nlohmann)
  file(CREATE_LINK "/usr/include/${library}" "${web_include}/${library}" SYMBOLIC)
endforeach()

# JavaScript-based exceptions: the game catches what a part throws, and emscripten ships these
# libraries prebuilt.
set(web_flags -fexceptions -Wno-deprecated-experimental-coroutine)
add_compile_options(${web_flags})
include_directories(SYSTEM "${web_include}" "${web_include}/stb")

file(GLOB_RECURSE web_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/platform/*.cpp ${PROJECT_SOURCE_DIR}/src/kestrum/*.cpp
  ${PROJECT_SOURCE_DIR}/src/corvanta/*.cpp ${PROJECT_SOURCE_DIR}/src/glimora/*.cpp
  ${PROJECT_SOURCE_DIR}/src/app/*.cpp)
# The desktop's hosts and program, and the HTTP client over libcurl, stay out; the browser's
# HTTP client goes through fetch.
list(FILTER web_sources EXCLUDE REGEX ".*/platform/host/sdl/.*")
list(FILTER web_sources EXCLUDE REGEX ".*/platform/net/HttpClient\\.cpp$")
list(FILTER web_sources EXCLUDE REGEX ".*/app/(main|Application)\\.cpp$")

file(READ ${PROJECT_SOURCE_DIR}/assets/settings.json GLIMORA_BUILT_IN_SETTINGS)
configure_file(${PROJECT_SOURCE_DIR}/src/app/BuiltInSettings.cpp.in ${CMAKE_BINARY_DIR}/generated/BuiltInSettings.cpp @ONLY)

add_executable(game ${web_sources} ${CMAKE_BINARY_DIR}/generated/BuiltInSettings.cpp)
target_include_directories(game PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(game PRIVATE GLIMORA_VERSION="${PROJECT_VERSION}")
set_target_properties(game PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${GLIMORA_WEB_OUTPUT}" SUFFIX ".js")

# The bundle: the shipped and generated assets (not the sample catalogue of the promo server, nor
# the desktop's icons: the page has its own) and the fonts text is drawn with.
set(web_fonts /usr/share/fonts/truetype/dejavu)
target_link_options(game PRIVATE ${web_flags}
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
  -sMAX_WEBGL_VERSION=1 -sFETCH=1 -lGL -lopenal -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  "--preload-file=${GLIMORA_WEB_ASSETS}@/assets" "--exclude-file=${GLIMORA_WEB_ASSETS}/promo"
  "--exclude-file=${GLIMORA_WEB_ASSETS}/icons"
  "--preload-file=${web_fonts}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "--preload-file=${web_fonts}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
# Packed files do not make the link run again by themselves; these change whenever they do.
set_property(TARGET game APPEND PROPERTY LINK_DEPENDS
  ${GLIMORA_WEB_ASSETS}/sprites/manifest.json ${GLIMORA_WEB_ASSETS}/audio/sounds.json ${GLIMORA_WEB_ASSETS}/settings.json
  ${GLIMORA_WEB_ASSETS}/text/stagedata.json ${GLIMORA_WEB_ASSETS}/text/dailydata.json
  ${GLIMORA_WEB_ASSETS}/text/dictionary_en.txt ${GLIMORA_WEB_ASSETS}/text/meanings_en.txt)

# Our own page, beside the bundle.
add_custom_command(OUTPUT "${GLIMORA_WEB_OUTPUT}/index.html"
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/src/app/web/index.html "${GLIMORA_WEB_OUTPUT}/index.html"
  DEPENDS ${PROJECT_SOURCE_DIR}/src/app/web/index.html)
# The page's icon is the game's, as the art drew it for the desktop.
add_custom_command(OUTPUT "${GLIMORA_WEB_OUTPUT}/icon.png"
  COMMAND ${CMAKE_COMMAND} -E copy ${GLIMORA_WEB_ASSETS}/icons/glimora-word-128.png "${GLIMORA_WEB_OUTPUT}/icon.png"
  DEPENDS ${GLIMORA_WEB_ASSETS}/icons/glimora-word-128.png)
add_custom_target(web_page ALL DEPENDS "${GLIMORA_WEB_OUTPUT}/index.html" "${GLIMORA_WEB_OUTPUT}/icon.png")
