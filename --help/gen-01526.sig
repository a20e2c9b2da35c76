peano : type.
o : peano.
ns : peano -> peano.
id : peano -> peano -> type

rf : {m : peano} id m m.   %% comment
q : id o o = rf o.
