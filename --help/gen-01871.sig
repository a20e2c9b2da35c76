%% random signature, 16 declarations
nat : type.
z : nat.
succ : nat -> nat.
stream : cotype.
sc : nat -> stream -> stream.
odds : stream = evens.
evens : stream = sc (succ (succ z)) (sc (succ (succ z)) odds).
iter : nat -> stream = [x] sc x (iter (succ x)).
all : stream = iter z.
inf : nat = succ inf.   %% comment
tree : type.
red : tree -> tree -> tree.
ff : tree.
unit : type. leaf : unit.
k : tree = red (red ff (red ff (red ff ff))) (red (red (red ff ff) ff) (red ff ff)).
