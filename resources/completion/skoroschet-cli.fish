# fish completion for skoroschet-cli: the program's own script, asked for
# when first needed, so that its descriptions are in the user's language.
command skoroschet-cli completion fish 2>/dev/null | source
