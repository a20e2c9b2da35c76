nn : type.
nz : nn.
ns : nn -> nn.   %% comment
c : nn = ns (ns (ns nz)).
three : nn = ns nz.
two : nn = ns (ns (ns three)).
add : nn -> nn = [x] ns x.
inc : nn -> nn = [a] ns (add a). v : nn -> type.
nil : v nz.
cons : {m} nn -> v m -> v (ns m).
w : v three = cons _ nz nil.
xs : v (ns (ns three)) = cons _ (ns three) (cons _ (ns nz) (cons nz (ns three) nil)).   %% comment
append : {m : nn} {j : nn} {p : nn} v m -> v j -> v p -> type.
cat/n : append _ _ _ nil V V.
append/cons : append _ _ _ V W U -> append _ _ _ (cons _ X V) W (cons _ X U).
apd : append (add three) nz (ns three) (cons _ nz (cons _ (ns (ns nz)) nil)) nil (cons _ nz (cons _ (ns (ns nz)) nil)) = append/cons (append/cons cat/n).
push : {n : nn} v n -> v n = [n] [y1] cons _ (ns three) y1.
p1 : v three = push nz nil.
