peano : type.
o : peano.   %% comment
s : peano -> peano.
c : peano = o.
m : peano = s (s (s o)).

three : peano = s (s (s (s o))).
dbl : peano -> peano = [y] s (s (s y)).
unit : type.
node : peano -> peano -> unit.
f : peano -> peano -> unit = [x] [y] node y x.
