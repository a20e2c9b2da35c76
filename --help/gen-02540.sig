num : type.
nz : num.
succ : num -> num.
c : num = nz.
c2 : num = succ (succ (succ c)). two : num = nz.
colist : cotype.
sc : num -> colist -> colist.
zeros : colist = sc nz zeros.

