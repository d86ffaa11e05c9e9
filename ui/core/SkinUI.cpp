// SkinUI library anchor.
