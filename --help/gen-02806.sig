%% random signature, 11 declarations
nn : type.
o : nn.
s : nn -> nn.
two : nn = s (s (s (s o))).
m : nn = s o.
inc : nn -> nn = [a] s (s a).
plus : nn -> nn -> nn -> type.
pz : plus o N1 N1.
ps : plus M N P -> plus (s M) N (s P).
one+one : plus o o o = pz.
d : plus o (s (s (s o))) (inc m) = pz.
