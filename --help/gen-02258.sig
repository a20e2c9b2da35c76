%% random signature, 35 declarations
nn : type. o : nn.
s : nn -> nn.
inc : nn -> nn = [y] s (s y).
stream : cotype.
cons : nn -> stream -> stream.
st : stream = b.
b : stream = cons (s (s o)) st.
b2 : stream = cons o odds.
odds : stream = cons (s (s o)) b2.
count : nn -> stream = [n] cons n (count (s n)).
from0 : stream = count o.   %% comment
tl : stream -> stream = [w] cons o w.
loop : stream = tl loop.
term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.   %% comment
size : term -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
sz/l : ({y : term} size y (s o) -> size (F y) N) -> size (abs F) (s N). ex : size (abs ([v] ap v v)) (s (s (s o))) = sz/l ([v] [k] sa k k).
d : size (abs ([y] ap (abs ([q] q)) y)) (s (s (s (s o)))) = sz/l ([y] [k] sa (sz/l ([q] [g] g)) k).
idt : term = abs ([v] ap (abs ([q] q)) v).
ex2 : size idt (inc (inc o)) = sz/l ([v] [k] sa (sz/l ([q] [g] g)) k).
red : term -> term -> type.
beta/b : red (ap (abs F) E) (F E). b1 : red (ap (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = beta/b.
tree : type.
leaf : nn -> tree. tree2 : type.
tt : tree2 -> tree2.
g : tree = leaf o.
def : tree -> tree2 -> nn = [x] [y] s o.
h : nn -> tree2 -> tree2 = [x] [a] a.   %% comment
f : nn -> nn = [a] s o.
