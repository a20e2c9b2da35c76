nn : type.
o : nn.
ns : nn -> nn.
three : nn = ns (ns (ns (ns o))).
inc : nn -> nn = [b] ns (ns (ns b)).
add : nn -> nn = [b] ns (ns (ns (inc b))).
list : nn -> type.

nil : list o.
vcons : nn -> list N -> list (ns N). xs : list o = nil.
ys : list (ns (ns o)) = vcons o (vcons o nil).
append : list M -> list N -> list P -> type.
cat/n : append nil V V.
cat/c : append V W U -> append (vcons X V) W (vcons X U).
cat1 : append unknownname nil nil = cat/n.
grow : {m : nn} list m -> list (ns m) = [m] [w] vcons (ns o) w.
p1 : list (ns o) = grow o nil.
colist : cotype.
scons : nn -> colist -> colist.
a : colist = scons (ns o) zeros.
zeros : colist = a.
ones : colist = a2.
a2 : colist = a3.   %% comment
a3 : colist = scons (ns (ns o)) ones2.

ones2 : colist = ones.
b : colist = evens.

evens : colist = scons (ns (ns o)) (scons o b).
