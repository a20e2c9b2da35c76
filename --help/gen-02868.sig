%% random signature, 17 declarations
num : type.
zero : num.
succ : num -> num.   %% comment
stream : cotype.
cons : num -> stream -> stream.
zeros : stream = a.
a : stream = cons (succ (succ zero)) zeros.
ones : stream = cons (succ zero) odds.

odds : stream = ones. odds2 : stream = cons (succ (succ zero)) (cons (succ (succ zero)) zeros2).
zeros2 : stream = cons zero odds2.   %% comment
up : num -> stream = [m] cons m (up (succ m)).
nats : stream = up zero.
lab : num -> type.
lbl : {x : num} lab x.
chk : {y} lab y -> type.
hd : chk _ (lbl (succ (succ zero))).
