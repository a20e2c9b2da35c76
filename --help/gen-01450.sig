num : type. zero : num.
ns : num -> num.
k : num = ns (ns zero).
m : num = zero. f : num -> num = [y] ns (ns y).
colist : cotype.
scons : num -> colist -> colist.
zeros : colist = scons (ns (ns zero)) b.
b : colist = zeros.
