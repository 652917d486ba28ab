// Registration functions of editors that are not built yet: each is removed
// from here when its dialog arrives with its own.
