%% A lookup that passes a checked declaration named _ reports the signature from that entry on.
a : type.
_ : type.
b : type.
c : b.
