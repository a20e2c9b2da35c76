nn : type.
z : nn. s : nn -> nn.
plus : nn -> nn -> nn -> type.
pz : plus z N N.   %% comment
plus_s : plus M N Px -> plus (s M) N (s Px).
sum : plus (s (s (s z))) (s (s z)) (s (s (s (s (s z))))) = plus_s (plus_s (plus_s pz)).
der : plus (s (s z)) z (s (s z)) = plus_s (plus_s pz).
d : plus (s (s z)) (s (s z)) (s (s (s (s z)))) = plus_s (plus_s pz).
seq : cotype.   %% comment
sc : nn -> seq -> seq.
zeros : seq = sc (s (s z)) (sc (s z) zeros).
st : seq = sc z st2.
st2 : seq = st.
