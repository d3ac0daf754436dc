# The ticket functions are the play model's: the shared library links the model, built position-independent,
# and exports none of the model's own symbols.
set_target_properties(karvo_base karvo_game karvo_play PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(karvo PRIVATE karvo_play)
target_link_options(karvo PRIVATE "LINKER:--exclude-libs,libkarvo_play.a:libkarvo_game.a:libkarvo_base.a")
