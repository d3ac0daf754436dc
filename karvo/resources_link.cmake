# Qt for the resource side of libkarvo.so. Widgets and UiTools are public: the interface hands out icons,
# pointers and widgets and takes the caller's QUiLoader.
target_link_libraries(karvo PUBLIC Qt6::Widgets Qt6::UiTools PRIVATE Qt6::Svg)

# One file, libkarvo.so, which is also its soname (no version links): it is copied beside the program,
# which finds it through its own $ORIGIN run path. The library itself needs only system libraries.
set_target_properties(karvo PROPERTIES OUTPUT_NAME karvo)
