#pragma once

// Which version manifest to read: the one of an update in progress (download folder) or the one of the
// files now in place (persistent data folder).
enum class VersionInfoType { DOING = 0, DONE = 1 };
