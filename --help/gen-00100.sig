peano : type.
z : peano.
s : peano -> peano. str : cotype.
cons : peano -> str -> str. st : str = cons z odds.
odds : str = cons (s z) (cons (s (s z)) b). b : str = cons (s (s z)) st.   %% comment
evens : str = cons (s (s z)) evens.
wrap : str -> str = [a] cons z a. hh : str = wrap hh.
eq : peano -> peano -> type.
eq/refl : {n : peano} eq n n.
eq1 : eq (s (s (s (s z)))) (s (s (s (s z)))) = eq/refl _.
