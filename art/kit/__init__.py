"""What the art families share. Everything but `kit.family` needs Blender's Python."""
