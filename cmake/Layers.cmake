# The layers, lowest first (docs/architecture.md). A layer may include and
# call the layers below it, never one above.
set(SUNVALE_ENGINE_LAYERS core assets audio physics render platform input ui anim app)
set(SUNVALE_GAME_LAYERS services frame ads progress menus games scenes)

# Edges up the layers allowed for a while, as LOW:HIGH pairs, each with the
# reason it is still there; both checks read them. None now.
set(SUNVALE_LAYER_EXCEPTIONS "")

# The libraries each engine module uses itself; the modules above get them
# through it.
set(SUNVALE_LAYER_LIBS_assets PUBLIC PkgConfig::SDL2)
set(SUNVALE_LAYER_LIBS_platform PRIVATE CURL::libcurl pugixml::pugixml)
set(SUNVALE_LAYER_LIBS_physics PRIVATE box2d::box2d)

# One library per engine module, each linked to the one below it (so to all
# below). An include of a higher module compiles, but its calls do not link:
# each module's check program takes the whole of the module's archive and only
# the modules below, so any use of a higher one is an undefined reference in
# the default build.
set(previous "")
foreach(module IN LISTS SUNVALE_ENGINE_LAYERS)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/${module}/*.cpp)
  set(target sunvale_engine_${module})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${previous} PRIVATE sunvale_warnings)
  if(SUNVALE_LAYER_LIBS_${module})
    target_link_libraries(${target} ${SUNVALE_LAYER_LIBS_${module}})
  endif()
  # What the module's check links besides the module: the layers below, and
  # the libraries the module's own code calls.
  set(SUNVALE_LAYER_CHECK_LINKS_${module} ${previous} ${SUNVALE_LAYER_LIBS_${module}})
  list(REMOVE_ITEM SUNVALE_LAYER_CHECK_LINKS_${module} PUBLIC PRIVATE)
  set(previous ${target})
endforeach()
foreach(edge IN LISTS SUNVALE_LAYER_EXCEPTIONS)
  string(REPLACE ":" ";" pair ${edge})
  list(GET pair 0 low)
  list(GET pair 1 high)
  target_link_libraries(sunvale_engine_${low} PUBLIC sunvale_engine_${high})
  list(APPEND SUNVALE_LAYER_CHECK_LINKS_${low} sunvale_engine_${high})
endforeach()

foreach(module IN LISTS SUNVALE_ENGINE_LAYERS)
  set(check sunvale_layer_check_${module})
  add_executable(${check} ${CMAKE_SOURCE_DIR}/cmake/LayerCheck.cpp)
  target_link_options(${check} PRIVATE "LINKER:--whole-archive" "$<TARGET_FILE:sunvale_engine_${module}>"
                      "LINKER:--no-whole-archive")
  target_link_libraries(${check} PRIVATE ${SUNVALE_LAYER_CHECK_LINKS_${module}} sunvale_warnings)
  add_dependencies(${check} sunvale_engine_${module})
  # The archive is a link option, not a library, so say that a changed archive
  # relinks the check: an incremental build must catch a new call up as well.
  set_property(TARGET ${check} APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:sunvale_engine_${module}>)
endforeach()

# What the game and the tools link: the whole engine.
add_library(sunvale_engine INTERFACE)
target_link_libraries(sunvale_engine INTERFACE ${previous})
