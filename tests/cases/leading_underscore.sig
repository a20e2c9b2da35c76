%% A file must begin with an identifier.
_ : a.