%% random signature, 15 declarations
nn : type.
o : nn.
ns : nn -> nn.
k : nn = ns (ns (ns (ns o))).
c : nn = o.
plus2 : nn -> nn = [x] ns x.
list : nn -> type. vnil : list o.
vcons : nn -> list N -> list (ns N).
w : list (ns o) = vcons o vnil.
pair : list (ns (ns (ns o))) = vcons c (vcons (ns o) (vcons (ns c) vnil)).
cat : {i : nn} {n : nn} {p : nn} list i -> list n -> list p -> type.
an : cat o N N vnil V V.
cat/cons : cat M N P V W U -> cat (ns M) N (ns P) (vcons X V) W (vcons X U).
apd : cat _ _ _ vnil vnil vnil = an.
