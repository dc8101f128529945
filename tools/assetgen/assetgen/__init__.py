"""Generator for the Tidy Rooms asset pack: pictures, particle systems and sounds."""
