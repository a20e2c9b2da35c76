num : type.
z : num. succ : num -> num.
unit : type.
red : unit.
mk : unit -> unit -> unit.
tree : type.
node : tree.   %% comment
g : unit -> num -> tree = [x] [y] node.
h : num -> num = [x] z.
k : num -> unit = [w] mk red (mk (mk red (mk red red)) (mk (mk red red) red)).
