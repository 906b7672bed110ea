# The picture checks load SVG and PNG through SDL2_image, the game's own renderer, and read SVG as XML.
target_link_libraries(test_${name} PRIVATE PkgConfig::SDL2 pugixml::pugixml)
