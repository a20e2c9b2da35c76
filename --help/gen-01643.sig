%% random signature, 19 declarations
nn : type.
zero : nn.
s : nn -> nn.
c : nn = zero.
three : nn = s (s (s c)).
plus2 : nn -> nn = [w] s (s w).
inc : nn -> nn = [b : nn] s (s (s (plus2 b))).
stream : cotype.
scons : nn -> stream -> stream.   %% comment
st : stream = scons (s (s zero)) st.
color : type.
red : color.
ff : nn -> color -> color.
mk : color -> nn -> color.
unit : type.

tt : unit -> unit.
leaf : nn -> color -> unit.
leaf2 : nn -> color -> unit.
g : nn -> color = [a] ff (s zero) (ff (s (s zero)) red).
