#pragma once
// The kind of a collected item, the first element of the ALBUM_UPDATE_REDPOINT payload [kind, id].
enum class PhotoType : int { Album = 0, Character = 1, Story = 2 };
