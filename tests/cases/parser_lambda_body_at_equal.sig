%% An untyped lambda's body does not end at "=": the lambda stays unreduced and the parser
%% stops at the second "=" with its parts on the stack.
c : A = [x] x = y.
