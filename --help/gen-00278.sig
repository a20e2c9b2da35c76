nat : type. nz : nat.
ns : nat -> nat. tag : nat -> type.
mk : {n} unknownname n.
chk : {m} tag m -> type.
ok1 : chk _ (mk (ns (ns (ns nz)))). unsolved : tag _.
