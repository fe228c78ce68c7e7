# The layers of the code, lowest first: the folders of src/. Each layer's
# core is one static library that links only the layers before it, and
# cmake/check_layers.cmake refuses an include that runs upward.
set(ZANDREL_LAYERS platform rendering templates menus project web app)
