%% random signature, 20 declarations
num : type.
nz : num.
succ : num -> num.
stream : cotype.
cons : num -> stream -> stream.
zeros : stream = st.
st : stream = cons nz odds.
odds : stream = ones.
ones : stream = zeros.
odds2 : stream = cons (succ (succ nz)) a.
a : stream = ones2.   %% comment
ones2 : stream = cons (succ nz) ones3.
ones3 : stream = odds2.
st2 : stream = cons nz evens.
evens : stream = cons nz st2.
eq : num -> num -> type.
refl : {m : num} eq m m.
eq1 : eq (succ (succ nz)) (succ (succ nz)) = refl _.
e : eq nz nz = refl _. q : eq (succ (succ (succ nz))) (succ (succ (succ nz))) = refl (succ (succ (succ nz))).
