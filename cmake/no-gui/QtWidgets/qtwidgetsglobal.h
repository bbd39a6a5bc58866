// Every QtWidgets header includes this one first. The physics and number libraries
// put this folder ahead of Qt's on their include path, so a QtWidgets include
// there stops the build here.
#error "physics and number code must not use QtWidgets: move this code to the windows"
