// Keeps the game library buildable while it has no sources of its own.
