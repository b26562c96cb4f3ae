# Layers made, coloured, frozen and made current with LAYER; the saved drawing keeps them.
LAYER
Make
Plan
Color
green

New
Walls,Doors
Freeze
Walls
Set
Walls
Ltype
DASHED

Doors
?

