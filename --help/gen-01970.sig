%% random signature, 11 declarations
peano : type.
zero : peano.
s : peano -> peano.
c : peano = zero.
inc : peano -> peano = [b] s b.
list : peano -> type.
nil : list zero.
vc : peano -> list Nx -> list (s Nx).
w : list (s (s (s c))) = vc (s (s zero)) (vc c (vc (s c) nil)).
push : {m : peano} list m -> list (s m) = [m] [v] vc (s (s c)) v.
gv : list (inc zero) = push zero nil. 