%% random signature, 27 declarations
nn : type.

z : nn.
succ : nn -> nn.
m : nn = succ (succ (succ (succ z))).
m2 : nn = succ (succ (succ z)).
one : nn = m2.
sum : nn -> nn -> nn -> type.   %% comment
sum_z : sum z N' N'. sum_s : sum M N P -> sum (succ M) N (succ P).
pf : sum (succ (succ z)) (succ z) (succ (succ (succ z))) = sum_s (sum_s sum_z). one+one : sum m2 z (succ (succ (succ z))) = sum_s (sum_s (sum_s sum_z)).
d : sum (succ z) (succ z) (succ (succ z)) = sum_s sum_z.
str : cotype.
sc : nn -> str -> str. a : str = sc (succ z) st.
st : str = sc (succ (succ z)) (sc z a).

a2 : str = zeros.
zeros : str = sc (succ (succ z)) b.
b : str = zeros2.
zeros2 : str = a2. count : nn -> str = [x] sc x (count (succ x)).
all : str = count one.
eq : nn -> nn -> type.
eq/refl : eq N N.
e : eq m2 m2 = eq/refl.
e2 : eq (succ z) (succ z) = eq/refl.
pf2 : eq m (succ (succ (succ (succ z)))) = eq/refl.
