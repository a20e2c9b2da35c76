%% random signature, 10 declarations
num : type.
z : num.
s : num -> num.
v : [x] num -> type.
vn : v z.
cons : num -> v N -> v (s N).
pair : v (s z) = cons z vn.
def : num -> num = [a] z.
f : num -> num = [x] s z.
def2 : num -> num -> num = [x] [a] s x.
