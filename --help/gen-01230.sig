peano : type.   %% comment
z : peano. succ : peano -> peano.
colist : cotype.
scons : peano -> colist -> colist.
evens : colist = scons (succ z) (scons (succ z) evens).
