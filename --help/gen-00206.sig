nn : type.
z : nn. s : nn -> nn.
k : nn = s (s z). two : nn = s z.
three : nn = z.
inc : nn -> nn = [w] s w.
add : nn -> nn = [y] s y. id : nn -> nn -> type.
refl : {n : nn} id n n. eq1 : id (s (s (s (s z)))) (s (s (s two))) = refl _.
pf : id two (inc z) = refl _.
q : id (s (s (s three))) (s (s (s z))) = refl _.
