#include "editor/document/editor_places.h"

#include <cstdlib>

namespace quarrion {
namespace {

std::filesystem::path DataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg == '/') return xdg;  // a relative value is to be ignored
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share";
  return std::filesystem::temp_directory_path();
}

}  // namespace

EditorPlaces PlacesFor(const std::filesystem::path& editorFolder) {
  return {editorFolder, DataHome() / "quarrion"};
}

}  // namespace quarrion
