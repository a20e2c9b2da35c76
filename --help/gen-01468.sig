num : type. nz : num.
suc : num -> num.
three : num = suc (suc nz).
c : num = suc (suc nz). vec : num -> type.
nil : vec nz.   %% comment
vcons : num -> vec N -> vec (suc N).
xs : vec nz = nil.
app : vec Mx -> vec N -> vec P -> type.   %% comment
an : app nil V V.
ac : app V W U -> app (vcons X V) W (vcons X U).
ap : app (vcons (suc nz) (vcons (suc (suc nz)) nil)) nil (vcons (suc nz) (vcons (suc (suc nz)) nil)) = ac (ac an).
tag : num -> type.
mk : {x : num} tag x.
chk : {m} tag m -> type. used : chk _ (mk (suc three)).
unsolved : tag _.
