// Every QtGui header includes this one first. The physics and number libraries
// put this folder ahead of Qt's on their include path, so a QtGui include
// there stops the build here.
#error "physics and number code must not use QtGui: move this code to the windows"
