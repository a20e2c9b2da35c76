%% random signature, 16 declarations
num : type.
z : num.
succ : num -> unknownname.
lab : num -> type.
lbl : {x} lab x.
holds : {y} lab y -> type.
used : holds _ (lbl z).
unit : type.
ff : unit.
leaf : num -> unit.
color : type.
mk : unit -> color -> color.
mk2 : unit -> color -> color. h : color -> color = [y] mk2 (leaf z) (mk2 (leaf (succ z)) y).
def : num = z.
f : unit -> num = [b] z.
