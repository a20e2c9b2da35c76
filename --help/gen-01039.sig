num : type.
nz : num.
succ : num -> num. sum : num -> num -> num -> type.   %% comment
sum_z : sum nz N N. sum/s : sum M N P -> sum (succ M) N (succ P).
der : sum (succ nz) (succ (succ nz)) (succ (succ (succ nz))) = sum/s sum_z.
one+one : sum (succ nz) (succ (succ (succ nz))) (succ (succ (succ (succ nz)))) = sum/s sum_z.
twice : num -> num -> type.
twice/i : sum N N M' -> twice N M'. dd : twice (succ nz) (succ (succ nz)) = twice/i (sum/s sum_z).   %% comment
stream : cotype. cons : num -> stream -> stream.
st : stream = odds. odds : stream = cons (succ (succ nz)) b.
b : stream = zeros.
zeros : stream = st.

b2 : stream = zeros2.
zeros2 : stream = cons (succ (succ nz)) (cons (succ nz) a).
a : stream = a2.
a2 : stream = cons (succ nz) b2.
evens : stream = cons nz (cons nz st2).
st2 : stream = ones.
ones : stream = cons (succ (succ nz)) evens.
