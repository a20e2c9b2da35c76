%% random signature, 9 declarations
nn : type.
zero : nn.
ns : nn -> nn.

two : nn = ns (ns (ns zero)).
mark : nn -> type.
lbl : {n : nn} mark n.
holds : {m} mark m -> type.
ok1 : holds _ (lbl (ns (ns zero))).
hx : mark _.
