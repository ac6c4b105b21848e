# Empties a folder, or creates it: cmake -D folder=PATH -P FreshFolder.cmake
file(REMOVE_RECURSE ${folder})
file(MAKE_DIRECTORY ${folder})
