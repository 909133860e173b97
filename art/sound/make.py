"""Renders the clips into assets/Audio. The last name, "check", measures what is there."""
from kit.family import selected
from sound import check, clips, levels

clips.FOLDER.mkdir(parents=True, exist_ok=True)
for name in selected([*clips.CLIPS, "check"]):
    if name == "check":
        check.main()
    else:
        clip = clips.CLIPS[name]
        levels.write(clips.path(name), clip.render(), clip.quality)
