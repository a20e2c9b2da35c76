%% random signature, 8 declarations
nn : type.
o : nn.
succ : nn -> nn.
stream : cotype. scons : nn -> stream -> stream.
st : stream = scons (succ o) st.
iter : nn -> stream = [n] scons n (iter (succ n)). nats : stream = iter o.
