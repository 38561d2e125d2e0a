# The game's folders, one static library each, in one order from the bottom up: a folder may
# include the engine, itself and the folders below it, never one above. posegame_game is the
# top library (the controller and the boot) and so links them all.
#   publisher  the publisher layer, its adapter, the Western facade and the analytics sinks
#   shell      the foundation: levels, flags, input, utilities, generators, screens, sounds,
#              coins
#   gameplay   guide points, progress, cut scenes, hints, the HUD, the camera, the rigs
#   meta       packs, rewards, the store, the level-complete and game-over screens
#   authoring  the level-authoring kit
#   game       the game controller and the boot
set(POSEGAME_GAME_LAYERS publisher shell gameplay meta authoring game)

set(below posegame_engine)
set(layer_rules)
set(allowed engine)
foreach(folder IN LISTS POSEGAME_GAME_LAYERS)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(target posegame_${folder})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${below})
  set(below ${target})
  list(APPEND allowed ${folder})
  string(REPLACE ";" "," allowed_text "${allowed}")
  list(APPEND layer_rules "${folder}=${allowed_text}")
endforeach()

# A wrong-way include fails the build: every source of a folder is checked against the folders
# it may include, whenever a game or engine source changes.
file(GLOB_RECURSE layered_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/engine/*.h ${PROJECT_SOURCE_DIR}/engine/*.cpp)
foreach(folder IN LISTS POSEGAME_GAME_LAYERS)
  file(GLOB_RECURSE folder_files CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND layered_sources ${folder_files})
endforeach()
string(REPLACE ";" " " rules_text "engine=engine;${layer_rules}")
set(layer_stamp ${CMAKE_BINARY_DIR}/layers.checked)
add_custom_command(
  OUTPUT ${layer_stamp}
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} "-DRULES=${rules_text}"
          -DSTAMP=${layer_stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
  DEPENDS ${layered_sources} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMENT "Checking that every folder includes only the folders below it")
add_custom_target(posegame_layers ALL DEPENDS ${layer_stamp})
add_dependencies(posegame_game posegame_layers)

# The version the game reports (engine::Device::applicationVersion), set by the boot.
set_property(SOURCE ${PROJECT_SOURCE_DIR}/game/GameBoot.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             POSEGAME_VERSION="${PROJECT_VERSION}")
