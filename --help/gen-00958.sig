%% random signature, 13 declarations
nn : type.
z : nn. suc : nn -> nn.
colist : cotype.
cons : nn -> colist -> colist.
odds : colist = b.
b : colist = cons (suc z) odds. st : colist = cons (suc z) (cons (suc (suc z)) st).
inf : nn = suc inf.
mark : nn -> type.

lbl : {x : nn} mark x.
holds : {y} mark y -> type.
hd : holds _ (lbl (suc (suc z))).
