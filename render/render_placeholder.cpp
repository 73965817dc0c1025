// Replaced as the renderer grows.
